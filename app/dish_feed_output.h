// The dish's feed, surface and focus figures as `antcalc dish` writes them:
// German lines after the dialogue's text, columns appended to each CSV row,
// the objects "feed", "surface" and "focus" after the JSON's other keys. A
// figure without a finite value is a phrase in the text, an empty CSV field
// and null in JSON.
#pragma once

#include <string>

#include "parabola/dish_feed.h"
#include "parabola/parabola_data.h"

namespace antcalc {

void PrintFeedText(const ParabolaData& data, const FeedRequest& request, const DishFeed& feed);

// The header's and each row's appended columns, each with its leading comma.
std::string FeedCsvHeader();
std::string FeedCsvFields(const DishFeed& feed);

// The three objects as members of the JSON's top object, each preceded by
// ",\n": they go after the last existing member, before the closing brace.
std::string FeedJsonMembers(const DishFeed& feed);

}  // namespace antcalc
