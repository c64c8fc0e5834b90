#include "yagi/yagi_optimizer_deck.h"

#include "nec/nec_cards.h"
#include "yagi/yagi_tuning_math.h"

namespace antcalc {

namespace {

// The pattern requests of the tuned deck and of the rear grid.
constexpr const char* kAlongBoomCard = "RP 0 1 2 1000 90 0 0 180\n";
constexpr const char* kRearGridCard = "RP 0 13 13 1000 0 0 15 15\n";

// `deck` with its first comment line replaced by `title` and the pattern
// request by the one `directions` asks for.
std::string Retitled(std::string deck, const std::string& title, DeckDirections directions) {
  deck.replace(0, deck.find('\n') + 1, "CM antcalc: " + title + "\n");
  if (directions == DeckDirections::RearGrid) {
    const std::size_t pattern = deck.rfind(kAlongBoomCard);
    deck.replace(pattern, std::string(kAlongBoomCard).size(), kRearGridCard);
  }
  return deck;
}

std::string Title(const YagiData& antenna, const std::string& feed) {
  return std::to_string(antenna.ElementCount) + "-Element-Yagi mit NEC-2 optimiert, " + feed;
}

}  // namespace

double WavelengthCmOf(const YagiData& antenna) {
  return 29979.2458 / antenna.Frequency;
}

std::string OptimizerNecDeck(const YagiData& antenna, double diameterMm, int mostSegments,
                             double lowMhz, double stepMhz, int steps, DeckDirections directions) {
  return Retitled(TunedNecDeck(antenna, diameterMm, nullptr, lowMhz, stepMhz, steps, mostSegments),
                  Title(antenna, "direkt mit 50 Ohm gespeist"), directions);
}

std::string OptimizerDk7zbNecDeck(const YagiData& antenna, double diameterMm, const Dk7zbFeed& feed,
                                  int mostSegments, double lowMhz, double stepMhz, int steps,
                                  DeckDirections directions) {
  std::string deck =
      Retitled(Dk7zbNecDeck(antenna, diameterMm, feed, lowMhz, stepMhz, steps, mostSegments),
               Title(antenna, "DK7ZB-Speisung"), directions);
  deck.insert(deck.find('\n') + 1,
              "CM " + std::to_string(feed.coaxCount) + " x " + CardNumber(feed.coaxOhms) +
                  " Ohm Koax parallel, lambda/4 = " + CardNumber(feed.lineOhms) + " Ohm, VF " +
                  CardNumber(feed.velocityFactor) + ", je " + CardNumber(feed.lengthMm) +
                  " mm lang\n");
  return deck;
}

}  // namespace antcalc
