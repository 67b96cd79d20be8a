// Macro names: UTF-8 text to the 32-byte field of UTF-16 units, high byte
// first, and back.
#include <gtest/gtest.h>

#include <vector>

#include "core/macros/MacroName.h"

namespace orva {
namespace {

// Copies the bytes to the front of a zeroed field; the rest stays zero, which reads as the end of
// the name.
MacroName field(std::initializer_list<std::uint8_t> bytes) {
  MacroName name{};
  std::copy(bytes.begin(), bytes.end(), name.begin());
  return name;
}

TEST(MacroName, TextToFieldAndBack) {
  struct Row {
    const char* label;
    std::string text;
    MacroName bytes;
  } rows[] = {
      {"Latin", "Ab", field({0x00, 'A', 0x00, 'b'})},
      {"Cyrillic", "Пуск", field({0x04, 0x1F, 0x04, 0x43, 0x04, 0x41, 0x04, 0x3A})},
      {"CJK", "宏一", field({0x5B, 0x8F, 0x4E, 0x00})},
      {"beyond the BMP: a surrogate pair", "\xF0\x9F\x8E\xAE", field({0xD8, 0x3C, 0xDF, 0xAE})},
      {"the printable edges of the control ranges", " ~\xC2\xA0", field({0x00, ' ', 0x00, '~', 0x00, 0xA0})},
      {"16 units fill the field", "0123456789abcdef",
       field({0, '0', 0, '1', 0, '2', 0, '3', 0, '4', 0, '5', 0, '6', 0, '7', 0, '8', 0, '9', 0, 'a', 0, 'b', 0, 'c',
              0, 'd', 0, 'e', 0, 'f'})},
  };
  // Each row is checked both ways: encoding the text gives exactly the field, every UTF-16 unit
  // high byte first, and reading the field gives the text back; 宏一, for one, becomes units 0x5B8F
  // and 0x4E00.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const auto stored = MacroNameStrToUnicode(row.text);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, row.bytes);
    EXPECT_EQ(macroNameText(*stored), row.text);
    // Each name here has a non-zero first unit, so it counts as in use.
    EXPECT_TRUE(macroNameInUse(*stored));
  }
}

TEST(MacroName, RefusesWhatCannotBeStored) {
  const std::vector<std::string> refused = {
      "",                                    // no name
      "0123456789abcdefg",                   // 17 units
      "012345678901234\xF0\x9F\x8E\xAE",     // 15 + a pair = 17 units
      "bad \xC3",                            // cut-short UTF-8
      "\xC0\xAF",                            // overlong form
      "\xED\xA0\x80",                        // an encoded surrogate
      std::string("a\0b", 3),                // a zero would end the name
      "two\nlines",                          // control characters: C0,
      "tab\there",
      "\x1F",
      "del\x7F",                             // DEL
      "next\xC2\x85line",                     // and C1
      "\xC2\x9F",
  };
  // Each text here yields no field at all, not a shortened one.
  for (const std::string& text : refused) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(MacroNameStrToUnicode(text).has_value());
  }
}

TEST(MacroName, ReadingEndsAtTheFirstZeroUnitAndReplacesLoneSurrogates) {
  // Reading stops at the zero second unit, so the B in the third unit is never reached.
  EXPECT_EQ(macroNameText(field({0x00, 'A', 0x00, 0x00, 0x00, 'B'})), "A");
  // A unit that cannot be read becomes U+FFFD, bytes EF BF BD in UTF-8: here a high surrogate
  // followed by x, and below a low surrogate with nothing before it.
  EXPECT_EQ(macroNameText(field({0xD8, 0x3C, 0x00, 'x'})), "\xEF\xBF\xBDx");
  EXPECT_EQ(macroNameText(field({0xDC, 0x00})), "\xEF\xBF\xBD");
  // A high surrogate in the last unit has no partner.
  MacroName last{};
  // Bytes 30 and 31 are the 16th and last unit, here 0xD800.
  last[30] = 0xD8;
  last[0] = 0x00, last[1] = 'z';
  // Odd bytes 3 to 29 set units 1 to 14 to y, so no unit is left after the high surrogate.
  for (int i = 2; i < 30; i += 2) last[i + 1] = 'y';
  EXPECT_EQ(macroNameText(last), "z" + std::string(14, 'y') + "\xEF\xBF\xBD");
}

TEST(MacroName, AStoredNameIsWellFormedUtf16OrEmpty) {
  MacroName pairAtTheEnd{};
  // Odd bytes 1 to 27 make units 0 to 13 x, and bytes 28 to 31 put a whole pair in units 14 and
  // 15, using all 16 units.
  for (int i = 1; i < 28; i += 2) pairAtTheEnd[i] = 'x';
  pairAtTheEnd[28] = 0xD8, pairAtTheEnd[29] = 0x3C, pairAtTheEnd[30] = 0xDF, pairAtTheEnd[31] = 0xAE;
  MacroName highAtTheEnd{};
  highAtTheEnd[1] = 'x';
  highAtTheEnd[30] = 0xD8;
  // Unit 0 is x and units 1 to 14 are y, so the high surrogate in unit 15 has no unit after it.
  for (int i = 3; i < 30; i += 2) highAtTheEnd[i] = 'y';
  struct Row {
    const char* label;
    MacroName name;
    bool wellFormed;
  } rows[] = {
      {"empty", MacroName{}, true},
      {"text then zeros", field({0x00, 'A', 0x04, 0x1F}), true},
      {"a surrogate pair", field({0xD8, 0x3C, 0xDF, 0xAE, 0x00, 'x'}), true},
      {"a pair in the last two units", pairAtTheEnd, true},
      {"a unit after the first zero", field({0x00, 'A', 0x00, 0x00, 0x00, 'B'}), false},
      {"only a late unit", field({0x00, 0x00, 0x00, 0x00, 0x00, 'B'}), false},
      {"a high surrogate before a letter", field({0xD8, 0x3C, 0x00, 'x'}), false},
      {"a high surrogate before the end of the name", field({0x00, 'x', 0xD8, 0x3C}), false},
      {"a high surrogate in the last unit", highAtTheEnd, false},
      {"a low surrogate alone", field({0xDC, 0x00}), false},
      {"a pair the wrong way round", field({0xDF, 0xAE, 0xD8, 0x3C}), false},
      // What a typed name may not hold, a stored one may not either.
      {"an escape", field({0x00, 'x', 0x00, 0x1B}), false},
      {"a C1 control", field({0x00, 0x85}), false},
      {"U+FFFF from 0xFF bytes", field({0xFF, 0xFF, 0xFF, 0xFF}), false},
      {"the noncharacter U+FDD0", field({0xFD, 0xD0}), false},
      {"a plane's last code point, U+1FFFF", field({0xD8, 0x3F, 0xDF, 0xFF}), false},
      {"U+FFFD, the replacement character", field({0xFF, 0xFD}), true},
  };
  // By these rows, well-formed means the units up to the first zero decode with no lone or
  // reversed surrogate, nothing follows that zero, and no control character or noncharacter such
  // as U+FFFF, U+FDD0 or U+1FFFF appears, while U+FFFD passes.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(macroNameWellFormed(row.name), row.wellFormed);
  }
}

TEST(MacroName, InUseWhenTheFirstUnitIsNotZero) {
  EXPECT_FALSE(macroNameInUse(MacroName{}));
  // Both bytes of unit 0 count, so 0x0100 and 0x0001 are in use, while a name whose first unit is
  // zero is not, whatever follows it.
  EXPECT_TRUE(macroNameInUse(field({0x01, 0x00})));
  EXPECT_TRUE(macroNameInUse(field({0x00, 0x01})));
  EXPECT_FALSE(macroNameInUse(field({0x00, 0x00, 0x00, 'A'})));
}

}  // namespace
}  // namespace orva
