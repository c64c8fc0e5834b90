#include "cli/json_writer.h"

#include <cmath>

#include "text/number_text.h"

namespace antcalc {

namespace {

// What goes before a value or a key: the comma after the one before, and
// the line break and indentation, or the blank, of the container's layout.
void Separate(JsonWriter& json) {
  if (json.open.empty()) return;
  JsonWriter::Open& container = json.open.back();
  if (!container.empty) json.text += ',';
  if (container.layout == JsonLayout::Lines)
    json.text += '\n' + std::string(2 * json.open.size(), ' ');
  else if (!container.empty)
    json.text += ' ';
  container.empty = false;
}

// A value: after its key, or as an element in its own place.
void BeginValue(JsonWriter& json) {
  if (json.keyWritten)
    json.keyWritten = false;
  else
    Separate(json);
}

void Key(JsonWriter& json, std::string_view key) {
  Separate(json);
  json.text += JsonQuoted(key) + ": ";
  json.keyWritten = true;
}

void Scalar(JsonWriter& json, std::string_view text) {
  BeginValue(json);
  json.text += text;
}

void Begin(JsonWriter& json, char bracket, JsonLayout layout) {
  BeginValue(json);
  json.text += bracket;
  // Within a line, everything nested stays on it.
  if (!json.open.empty() && json.open.back().layout == JsonLayout::OneLine)
    layout = JsonLayout::OneLine;
  json.open.push_back({layout});
}

void End(JsonWriter& json, char bracket) {
  const JsonLayout layout = json.open.back().layout;
  json.open.pop_back();
  if (layout == JsonLayout::Lines) json.text += '\n' + std::string(2 * json.open.size(), ' ');
  json.text += bracket;
  if (json.open.empty()) json.text += '\n';
}

}  // namespace

void JsonBeginObject(JsonWriter& json, JsonLayout layout) {
  Begin(json, '{', layout);
}

void JsonBeginObject(JsonWriter& json, std::string_view key, JsonLayout layout) {
  Key(json, key);
  Begin(json, '{', layout);
}

void JsonEndObject(JsonWriter& json) {
  End(json, '}');
}

void JsonBeginArray(JsonWriter& json, JsonLayout layout) {
  Begin(json, '[', layout);
}

void JsonBeginArray(JsonWriter& json, std::string_view key, JsonLayout layout) {
  Key(json, key);
  Begin(json, '[', layout);
}

void JsonEndArray(JsonWriter& json) {
  End(json, ']');
}

void JsonString(JsonWriter& json, std::string_view utf8) {
  Scalar(json, JsonQuoted(utf8));
}

void JsonString(JsonWriter& json, std::string_view key, std::string_view utf8) {
  Key(json, key);
  JsonString(json, utf8);
}

void JsonFixed(JsonWriter& json, double value, int decimals) {
  Scalar(json, std::isfinite(value) ? FormatDecimals(value, decimals) : "null");
}

void JsonFixed(JsonWriter& json, std::string_view key, double value, int decimals) {
  Key(json, key);
  JsonFixed(json, value, decimals);
}

void JsonFixed(JsonWriter& json, std::string_view key, std::optional<double> value, int decimals) {
  JsonFixed(json, key, value.value_or(NAN), decimals);
}

void JsonShortest(JsonWriter& json, std::string_view key, double value) {
  Key(json, key);
  Scalar(json, std::isfinite(value) ? FormatShortest(value) : "null");
}

void JsonShortest(JsonWriter& json, std::string_view key, std::optional<double> value) {
  JsonShortest(json, key, value.value_or(NAN));
}

void JsonInteger(JsonWriter& json, std::string_view key, long long value) {
  Key(json, key);
  Scalar(json, std::to_string(value));
}

void JsonInteger(JsonWriter& json, std::string_view key, std::optional<long long> value) {
  if (value)
    JsonInteger(json, key, *value);
  else
    JsonNull(json, key);
}

void JsonBool(JsonWriter& json, std::string_view key, bool value) {
  Key(json, key);
  Scalar(json, value ? "true" : "false");
}

void JsonNull(JsonWriter& json, std::string_view key) {
  Key(json, key);
  Scalar(json, "null");
}

std::string JsonQuoted(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "\"";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      quoted += "\\u00";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xf];
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

}  // namespace antcalc
