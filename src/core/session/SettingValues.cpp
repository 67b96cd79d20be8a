/*
 * Converts setting values between text and values. Numbers go through from_chars, with the whole
 * text required and the range checked; switches accept on/off or 1/0; DPI values are looked up in
 * kDpiValues; colours accept two syntaxes; LED modes are a comma list. The printers write forms
 * the readers accept back: dpiText writes a list value that readDpi maps to its index, colourText
 * writes #rrggbb, and modesText writes an ascending list or "none".
 */
#include "core/session/SettingValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <vector>

namespace orva {

namespace {

constexpr std::string_view kNone = "none";
constexpr int kColourLevels = 255;

// Empty parts are kept: "1,,2" gives three parts with an empty middle one, and an empty text gives
// one empty part. readNumber then refuses the empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t next = text.find(separator, at);
    parts.push_back(text.substr(at, next - at));
    if (next == std::string_view::npos) return parts;
    at = next + 1;
  }
}

std::optional<int> readHexByte(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // Refused unless every character is a base-16 digit the parse consumed.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> readNumber(std::string_view text, int low, int high) {
  int value = 0;
  // from_chars takes a leading minus; only a range below 0 wants one.
  if (text.empty() || (text.front() == '-' && low >= 0)) return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text such as "12x" stops the parse short of the end and is refused. Overflow sets ec
  // and is refused as well.
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<bool> readSwitch(std::string_view text) {
  if (text == "on" || text == "1") return true;
  if (text == "off" || text == "0") return false;
  return std::nullopt;
}

std::string switchText(bool on) { return on ? "on" : "off"; }

std::optional<int> readDpi(std::string_view text) {
  if (const auto value = readNumber(text, 0, kDpiValues.back())) {
    // A value in the list gives its index. Otherwise, a number below kDpiValueItems is taken as
    // the index itself.
    const auto found = std::ranges::find(kDpiValues, *value);
    if (found != kDpiValues.end()) return static_cast<int>(found - kDpiValues.begin());
    if (*value < kDpiValueItems) return *value;
  }
  return std::nullopt;
}

std::string dpiText(ComboIndex index) {
  if (!index || *index < 0 || *index >= kDpiValueItems) return std::string(kNone);
  return std::to_string(kDpiValues[*index]);
}

std::optional<Rgb> readColour(std::string_view text) {
  Rgb colour{};
  if (text.size() == 7 && text.front() == '#') {
    for (int c = 0; c < 3; ++c) {
      const auto part = text.substr(1 + 2 * c, 2);
      // from_chars would take a sign; colour digits are hex digits only.
      if (!std::ranges::all_of(part, [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); })) {
        return std::nullopt;
      }
      // Two hex digits always parse, so the dereference holds.
      colour[c] = *readHexByte(part);
    }
    return colour;
  }
  // Otherwise there must be exactly three comma parts, each 0..255.
  const auto parts = split(text, ',');
  if (parts.size() != colour.size()) return std::nullopt;
  for (std::size_t c = 0; c < colour.size(); ++c) {
    const auto value = readNumber(parts[c], 0, kColourLevels);
    if (!value) return std::nullopt;
    colour[c] = *value;
  }
  return colour;
}

std::string colourText(const Rgb& colour) {
  char text[8];
  // Masking with 0xFF keeps each component to two digits. The buffer holds '#', six digits and the
  // terminator.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour[0] & 0xFF, colour[1] & 0xFF, colour[2] & 0xFF);
  return text;
}

std::optional<LedModes> readModes(std::string_view text) {
  LedModes modes{};
  // "none" gives every mode off, while an empty text gives one empty part and is refused. A
  // repeated mode is simply set twice.
  if (text == kNone) return modes;
  for (std::string_view part : split(text, ',')) {
    const auto mode = readNumber(part, 1, kLedModeItems);
    if (!mode) return std::nullopt;
    modes[*mode - 1] = true;
  }
  return modes;
}

std::string modesText(const LedModes& modes) {
  std::string text;
  for (int k = 0; k < kLedModeItems; ++k) {
    if (modes[k]) text += (text.empty() ? "" : ",") + std::to_string(k + 1);
  }
  return text.empty() ? std::string(kNone) : text;
}

}  // namespace orva
