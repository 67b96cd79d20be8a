/*
 * Turns one event line of a macro into what the editor's event list shows for it: an icon index
 * and a text. entryText picks the text by the line's leading kind digit. A delay shows the line's
 * text after the kind prefix with the ms word appended. A press or release shows a mouse button's
 * word, or else the name cut from between the kind prefix and the code suffix. A movement shows
 * the axis word and its signed operand, and a repetition start shows its count.
 */
#include "core/macros/editor/EntryText.h"

#include <algorithm>
#include <cstdint>

#include "core/macros/MacroEventLine.h"

namespace orva {

namespace {

constexpr std::size_t kKindPrefixLength = 2;  // "1 "
constexpr std::size_t kCodeSuffixLength = 10;  // " CODE:8204"
constexpr int kMaxIcon = 8;

// The operand byte of a movement or repetition line.
std::optional<std::uint8_t> operand(std::string_view line) {
  const auto bytes = eventLineBytes(line);
  if (!bytes || bytes->size() != 2) return std::nullopt;
  return (*bytes)[1];
}

std::string axisText(const std::string& axis, std::string_view line) {
  const auto value = operand(line);
  if (!value) return {};
  // The operand is read as a signed byte, so an operand of 0xFB shows as "X-Axis  -5".
  return axis + "  " + std::to_string(static_cast<std::int8_t>(*value));
}

// The name of a press or release line: a mouse button's in the words given,
// where they have one, else the line's own.
std::string keyText(std::string_view line, const EntryWords& words) {
  const auto bytes = eventLineBytes(line);
  // Only a one-byte line whose bits 5 and 6 equal kMouseButtonFlag is a mouse button, and its low
  // five bits choose which one.
  if (bytes && bytes->size() == 1 && ((*bytes)[0] & 0x60) == kMouseButtonFlag) {
    const std::string* name = nullptr;
    switch (static_cast<MouseButton>((*bytes)[0] & 0x1F)) {
      case MouseButton::Left: name = &words.left; break;
      case MouseButton::Right: name = &words.right; break;
      case MouseButton::Middle: name = &words.middle; break;
      case MouseButton::Forward: name = &words.forward; break;
      case MouseButton::Backward: name = &words.backward; break;
    }
    // A low-bit value with no case, or an empty word, falls through to the name the line carries.
    if (name != nullptr && !name->empty()) return *name;
  }
  return lineKeyName(line);
}

}  // namespace

std::string lineKeyName(std::string_view line) {
  // For example, "1 A CODE:0004" is 13 characters, and dropping 2 in front and 10 behind leaves
  // "A".
  if (line.size() < kKindPrefixLength + kCodeSuffixLength) return {};
  return std::string(line.substr(kKindPrefixLength, line.size() - kKindPrefixLength - kCodeSuffixLength));
}

std::optional<int> entryIcon(std::string_view line) {
  // Only the digits '0' to '8' have an icon, so any other first character gives nothing.
  if (line.empty() || line.front() < '0' || line.front() > '0' + kMaxIcon) return std::nullopt;
  return line.front() - '0';
}

std::string entryText(std::string_view line, const EntryWords& words) {
  if (line.empty()) return {};
  switch (line.front()) {
    case '0': return std::string(line.substr(std::min(line.size(), kKindPrefixLength))) + " " + words.ms;
    case '1': case '2': return keyText(line, words);
    case '3': case '4': return axisText(words.xAxis, line);
    case '5': case '6': return axisText(words.yAxis, line);
    case '7': {
      const auto count = operand(line);
      // The count byte holds passes - 1, so a byte of 4 shows as "Rep-Start  5".
      return count ? words.repeatStart + "  " + std::to_string(*count + 1) : std::string();
    }
    case '8': return words.repeatStop;
    default: return {};
  }
}

}  // namespace orva
