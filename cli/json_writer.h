// JSON as the command line writes it. An object or array is laid out either
// a member to a line, indented two blanks for each level it is nested in, or
// all on one line ("{"a": 1, "b": 2}", which it then keeps for what is nested
// in it); the text ends with a newline once the outermost value is closed.
// Strings are escaped as JSON requires and UTF-8 passes through; numbers are
// written as the text and CSV write them, in every locale, and a number
// without a finite value is null.
//
// Each value is written with its key as a member of the open object, or
// without one as an element of the open array (or as the whole text).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace antcalc {

enum class JsonLayout { Lines, OneLine };

struct JsonWriter {
  struct Open {
    JsonLayout layout;
    bool empty = true;
  };
  std::string text;
  std::vector<Open> open;   // the objects and arrays not yet closed, outermost first
  bool keyWritten = false;  // a member's key stands written; its value comes next
};

void JsonBeginObject(JsonWriter& json, JsonLayout layout);
void JsonBeginObject(JsonWriter& json, std::string_view key, JsonLayout layout);
void JsonEndObject(JsonWriter& json);
void JsonBeginArray(JsonWriter& json, JsonLayout layout);
void JsonBeginArray(JsonWriter& json, std::string_view key, JsonLayout layout);
void JsonEndArray(JsonWriter& json);

void JsonString(JsonWriter& json, std::string_view utf8);
void JsonString(JsonWriter& json, std::string_view key, std::string_view utf8);
// With `decimals` decimals, as FormatDecimals writes it; null where absent.
void JsonFixed(JsonWriter& json, double value, int decimals);
void JsonFixed(JsonWriter& json, std::string_view key, double value, int decimals);
void JsonFixed(JsonWriter& json, std::string_view key, std::optional<double> value, int decimals);
// The shortest text that reads back as the value (a value as it was given).
void JsonShortest(JsonWriter& json, std::string_view key, double value);
void JsonShortest(JsonWriter& json, std::string_view key, std::optional<double> value);
void JsonInteger(JsonWriter& json, std::string_view key, long long value);
void JsonInteger(JsonWriter& json, std::string_view key, std::optional<long long> value);
void JsonBool(JsonWriter& json, std::string_view key, bool value);
void JsonNull(JsonWriter& json, std::string_view key);

// `utf8` between quotes: quote and backslash escaped, control characters
// as \u00XX, every other byte as it is.
std::string JsonQuoted(std::string_view utf8);

}  // namespace antcalc
