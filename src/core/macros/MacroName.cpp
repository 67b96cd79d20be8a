/*
 * Converts macro names between the program's UTF-8 strings and the 32-byte field of 16 big-endian
 * UTF-16 units, and checks stored fields. MacroNameStrToUnicode decodes UTF-8 to code points,
 * refuses control characters, splits supplementary points into surrogate pairs and packs the
 * units. macroNameText walks the units back, joining pairs and replacing lone surrogates, and
 * macroNameWellFormed applies the typed-name rules to a field read from a file.
 */
#include "core/macros/MacroName.h"

#include <vector>

namespace orva {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isSurrogate(char32_t c) { return c >= kSurrogateFirst && c <= kSurrogateLast; }
bool isHighSurrogate(char32_t c) { return c >= kSurrogateFirst && c < kLowSurrogateFirst; }
bool isLowSurrogate(char32_t c) { return c >= kLowSurrogateFirst && c <= kSurrogateLast; }
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The noncharacters: U+FDD0..U+FDEF and the last two code points of every
// plane (a field of 0xFF bytes reads as U+FFFF sixteen times).
bool isNoncharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

// Code points of a UTF-8 text; nothing when it is malformed (overlong forms,
// surrogates and values past U+10FFFF included).
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;           // continuation bytes
    char32_t c = lead;
    char32_t smallest = 0;   // below it the form is overlong
    if (lead >= 0x80) {
      if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
        smallest = 0x80;
      } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
        smallest = 0x800;
      } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
        smallest = 0x10000;
      } else {
        // A lone continuation byte (0x80..0xBF) or a lead of 0xF8 and up starts no sequence.
        return std::nullopt;
      }
    }
    // Example: a lead of 0xE2 as the last but one byte leaves 2 bytes for a sequence of 3, so the
    // text is refused.
    if (text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;  // cut short
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Example: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = U+00E9.
      c = (c << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below its smallest 0x80, and is refused as overlong; ED A0 80 gives
    // U+D800, a surrogate; F4 90 80 80 gives 0x110000, past the last code point.
    if (c < smallest || isSurrogate(c) || c > kLastCodePoint) return std::nullopt;
    points.push_back(c);
    i += 1 + extra;
  }
  return points;
}

// The only caller passes a 16-bit unit, U+FFFD or a joined pair of at most U+10FFFF, so four bytes
// always suffice.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char16_t unitAt(std::span<const std::uint8_t, kMacroNameSize> name, int i) {
  return static_cast<char16_t>((name[2 * i] << 8) | name[2 * i + 1]);
}

}  // namespace

std::optional<MacroName> MacroNameStrToUnicode(std::string_view utf8) {
  const auto points = decodeUtf8(utf8);
  // Malformed UTF-8 and the empty text are both refused.
  if (!points || points->empty()) return std::nullopt;
  std::vector<char16_t> units;
  for (char32_t c : *points) {
    if (isControl(c)) return std::nullopt;  // U+0000 among them: it would end the name early
    if (c < 0x10000) {
      units.push_back(static_cast<char16_t>(c));
    } else {
      // Example: U+1F600 gives v = 0xF600, so D800 + 0x3D = D83D and DC00 + 0x200 = DE00; such a
      // point takes two of the 16 units.
      const char32_t v = c - 0x10000;
      units.push_back(static_cast<char16_t>(kSurrogateFirst + (v >> 10)));
      units.push_back(static_cast<char16_t>(kLowSurrogateFirst + (v & 0x3FF)));
    }
  }
  // Counted in UTF-16 units, not code points: 16 Latin letters fit, but only 8 points past U+FFFF.
  if (units.size() > static_cast<std::size_t>(kMacroNameUnits)) return std::nullopt;
  MacroName name{};
  for (std::size_t i = 0; i < units.size(); ++i) {
    name[2 * i] = static_cast<std::uint8_t>(units[i] >> 8);
    name[2 * i + 1] = static_cast<std::uint8_t>(units[i] & 0xFF);
  }
  return name;
}

std::string macroNameText(std::span<const std::uint8_t, kMacroNameSize> name) {
  std::string text;
  for (int i = 0; i < kMacroNameUnits; ++i) {
    const char16_t unit = unitAt(name, i);
    if (unit == 0) break;
    // A high surrogate in the last unit has no room for a partner and falls through to the
    // replacement.
    if (isHighSurrogate(unit) && i + 1 < kMacroNameUnits) {
      const char16_t low = unitAt(name, i + 1);
      if (isLowSurrogate(low)) {
        appendUtf8(text, 0x10000 + ((char32_t(unit) - kSurrogateFirst) << 10) + (low - kLowSurrogateFirst));
        ++i;
        continue;
      }
    }
    appendUtf8(text, isSurrogate(unit) ? kReplacement : unit);
  }
  return text;
}

bool macroNameWellFormed(std::span<const std::uint8_t, kMacroNameSize> name) {
  int i = 0;
  // Stops at the first zero unit; i then indexes it, or is 16 when the name fills the field.
  for (; i < kMacroNameUnits && unitAt(name, i) != 0; ++i) {
    const char16_t unit = unitAt(name, i);
    if (isLowSurrogate(unit)) return false;
    char32_t c = unit;
    if (isHighSurrogate(unit)) {
      // A high surrogate needs a low one right after it; the pair counts as one code point and its
      // low unit is skipped.
      if (i + 1 == kMacroNameUnits || !isLowSurrogate(unitAt(name, i + 1))) return false;
      c = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (unitAt(name, i + 1) - 0xDC00);
      ++i;
    }
    // The rules a typed name keeps hold for a stored one: no control
    // character (a raw escape would reach every list), and text only.
    if (isControl(c) || isNoncharacter(c)) return false;
  }
  // Any nonzero unit after the first zero one fails; an all-zero field passes as the empty name.
  for (; i < kMacroNameUnits; ++i) {
    if (unitAt(name, i) != 0) return false;
  }
  return true;
}

// Both bytes are tested, since a unit such as U+0041 has a zero high byte.
bool macroNameInUse(std::span<const std::uint8_t, kMacroNameSize> name) { return name[0] != 0 || name[1] != 0; }

}  // namespace orva
