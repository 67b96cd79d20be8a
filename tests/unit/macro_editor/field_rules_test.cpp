// Input rules of the macro page's number fields and of the small dialogs.
#include <gtest/gtest.h>

#include <string>

#include "core/macros/editor/FieldRules.h"

namespace orva {
namespace {

// field labels the failure message, rule is the field's rule, typed is the input, and shown is the
// expected corrected text.
struct CorrectionRow {
  const char* field;
  NumberFieldRule rule;
  const char* typed;
  const char* shown;
};

// correctField applies the full correction. Empty text gives the rule's minimum, and values are
// clamped to the range, with overlong digit strings clamped to the maximum. Leading zeros and
// non-digits are dropped. A minus sign is kept only at the front and only for rules that allow
// negatives, and a lone "-" survives only for the movement and repeat-count rules.
TEST(FieldRules, CorrectionsWhileTyping) {
  const CorrectionRow rows[] = {
      {"delay", kDelayFieldRule, "", "0"},  // Clear leaves 0
      {"delay", kDelayFieldRule, "3000", "2040"},
      {"delay", kDelayFieldRule, "2041", "2040"},
      {"delay", kDelayFieldRule, "2040", "2040"},
      {"delay", kDelayFieldRule, "032", "32"},
      {"delay", kDelayFieldRule, "-5", "0"},  // pasted: below 0
      {"delay", kDelayFieldRule, "-", "0"},
      {"delay", kDelayFieldRule, "1x2", "12"},
      {"delay", kDelayFieldRule, "99999999999999999999", "2040"},
      {"circle times", kRepeatTimesFieldRule, "", "1"},
      {"circle times", kRepeatTimesFieldRule, "0", "1"},
      {"circle times", kRepeatTimesFieldRule, "-3", "1"},
      {"circle times", kRepeatTimesFieldRule, "8", "8"},
      {"circle times", kRepeatTimesFieldRule, "255", "255"},
      {"circle times", kRepeatTimesFieldRule, "256", "255"},
      {"movement", kMoveFieldRule, "-", "-"},
      {"movement", kMoveFieldRule, "", "0"},
      {"movement", kMoveFieldRule, "127", "127"},
      {"movement", kMoveFieldRule, "128", "127"},
      {"movement", kMoveFieldRule, "-128", "-128"},
      {"movement", kMoveFieldRule, "-129", "-128"},
      {"movement", kMoveFieldRule, "-200", "-128"},
      {"movement", kMoveFieldRule, "-05", "-5"},
      {"movement", kMoveFieldRule, "5-", "5"},
      {"movement", kMoveFieldRule, "--5", "-5"},
      {"repeat count", kRepeatCountFieldRule, "-", "-"},
      {"repeat count", kRepeatCountFieldRule, "", "0"},
      {"repeat count", kRepeatCountFieldRule, "300", "255"},
      {"repeat count", kRepeatCountFieldRule, "-5", "0"},
      {"repeat count", kRepeatCountFieldRule, "0", "0"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(correctField(row.rule, row.typed), row.shown) << row.field << " typed \"" << row.typed << '"';
  }
}

// The macro page's fields: typing may leave the field empty, "-" or below
// the minimum; a number above the maximum is corrected at once.
TEST(FieldRules, PageFieldsWhileTyping) {
  const CorrectionRow rows[] = {
      {"circle times", kRepeatTimesFieldRule, "", ""},  // Backspace empties it
      {"circle times", kRepeatTimesFieldRule, "3", "3"},
      {"circle times", kRepeatTimesFieldRule, "0", "0"},  // below 1, typed on the way
      {"circle times", kRepeatTimesFieldRule, "05", "5"},
      {"circle times", kRepeatTimesFieldRule, "256", "255"},
      {"circle times", kRepeatTimesFieldRule, "-3", "1"},  // pasted: "-" cannot be typed
      {"circle times", kRepeatTimesFieldRule, "-", ""},
      {"circle times", kRepeatTimesFieldRule, "1x2", "12"},
      {"delay", kDelayFieldRule, "", ""},
      {"delay", kDelayFieldRule, "3000", "2040"},
      {"delay", kDelayFieldRule, "99999999999999999999", "2040"},
      {"delay", kDelayFieldRule, "000", "0"},
      {"movement", kMoveFieldRule, "-", "-"},
      {"movement", kMoveFieldRule, "-0", "-0"},  // on the way to "-05"
      {"movement", kMoveFieldRule, "-05", "-5"},
      {"movement", kMoveFieldRule, "-200", "-200"},  // below -128 until taken
      {"movement", kMoveFieldRule, "200", "127"},
      {"movement", kMoveFieldRule, "", ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(correctWhileTyping(row.rule, row.typed), row.shown) << row.field << " typed \"" << row.typed << '"';
  }
}

// Taking the value finishes the correction. Empty text, a lone "-" and "-0" all give the empty
// value, and anything below the minimum rises to it, so movement -200 gives -128.
TEST(FieldRules, PageFieldsWhenTheValueIsTaken) {
  const CorrectionRow rows[] = {
      {"circle times", kRepeatTimesFieldRule, "", "1"},
      {"circle times", kRepeatTimesFieldRule, "0", "1"},
      {"circle times", kRepeatTimesFieldRule, "13", "13"},
      {"delay", kDelayFieldRule, "", "0"},
      {"delay", kDelayFieldRule, "032", "32"},
      {"movement", kMoveFieldRule, "-", "0"},  // a lone "-" is no number: the empty value
      {"movement", kMoveFieldRule, "-0", "0"},
      {"movement", kMoveFieldRule, "-200", "-128"},
      {"movement", kMoveFieldRule, "", "0"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(takeField(row.rule, row.typed), row.shown) << row.field << " taken \"" << row.typed << '"';
  }
}

// Digits and backspace are accepted for every rule shown. A minus key is accepted only for the
// movement and repeat-count rules, and letters, spaces and "+" are refused.
TEST(FieldRules, AcceptedKeys) {
  struct Row {
    const char* field;
    NumberFieldRule rule;
    char32_t key;
    bool accepted;
  };
  const Row rows[] = {
      {"delay", kDelayFieldRule, U'7', true},    {"delay", kDelayFieldRule, kBackspaceKey, true},
      {"delay", kDelayFieldRule, U'a', false},   {"delay", kDelayFieldRule, U'-', false},
      {"delay", kDelayFieldRule, U' ', false},   {"circle times", kRepeatTimesFieldRule, U'-', false},
      {"movement", kMoveFieldRule, U'-', true},  {"movement", kMoveFieldRule, U'+', false},
      {"repeat count", kRepeatCountFieldRule, U'-', true},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(acceptsKey(row.rule, row.key), row.accepted) << row.field << " key " << static_cast<int>(row.key);
  }
}

// valueFieldRule gives the movement rule's range as -128..127 and the repeat rule's as 0..255.
// Delay and key lines have no value rule, so the result tests false.
TEST(FieldRules, ValueDialogRuleFollowsTheEditedLine) {
  EXPECT_EQ(valueFieldRule(EditKind::MoveX)->minimum, -128);
  EXPECT_EQ(valueFieldRule(EditKind::MoveY)->maximum, 127);
  EXPECT_EQ(valueFieldRule(EditKind::RepeatStart)->maximum, 255);
  EXPECT_EQ(valueFieldRule(EditKind::RepeatStart)->minimum, 0);
  EXPECT_FALSE(valueFieldRule(EditKind::Delay));
  EXPECT_FALSE(valueFieldRule(EditKind::Press));
}

// fieldValue accepts only whole integer text. A lone "-", empty text or trailing letters give no
// value.
TEST(FieldRules, ConfirmedValue) {
  EXPECT_EQ(fieldValue("12"), 12);
  EXPECT_EQ(fieldValue("-128"), -128);
  EXPECT_EQ(fieldValue("0"), 0);
  EXPECT_FALSE(fieldValue("-"));  // a lone minus is refused, the dialog stays open
  EXPECT_FALSE(fieldValue(""));
  EXPECT_FALSE(fieldValue("12a"));
}

// The name limit is 16 UTF-16 code units, and a surrogate pair is never split. Fifteen units plus
// a two-unit emoji would make 17, so the emoji is dropped; fourteen plus the emoji makes exactly
// 16, so only the trailing "x" goes.
TEST(FieldRules, MacroNameKeepsSixteenCodeUnits) {
  EXPECT_EQ(limitMacroName(u""), u"");
  EXPECT_EQ(limitMacroName(u"0123456789abcdef"), u"0123456789abcdef");
  EXPECT_EQ(limitMacroName(u"0123456789abcdefg"), u"0123456789abcdef");
  // A character outside the basic plane that would straddle the limit is left out whole.
  EXPECT_EQ(limitMacroName(u"0123456789abcde\U0001F600"), u"0123456789abcde");
  EXPECT_EQ(limitMacroName(u"0123456789abcd\U0001F600x"), u"0123456789abcd\U0001F600");
}

TEST(FieldRules, MacroNameFieldKeepsOnlyWhatANameMayHold) {
  // The lone halves are built from char16_t values because a C++ universal character name in the
  // surrogate range is ill-formed in a literal.
  const std::u16string highHalf(1, char16_t(0xD83D));
  const std::u16string lowHalf(1, char16_t(0xDE00));
  // Control characters (C0 such as newline and tab, DEL and C1) and unpaired surrogate halves are
  // removed before the 16-unit limit applies. That is why "\n" plus 17 characters still keeps 16
  // of them.
  const struct {
    const char* what;
    std::u16string typed;
    std::u16string kept;
  } cases[] = {
      {"plain text", u"Reload", u"Reload"},
      {"Cyrillic and a pair", u"\u041C\U0001F600", u"\u041C\U0001F600"},
      {"a pasted newline and tab", u"a\nb\tc", u"abc"},
      {"DEL and a C1 control", u"a\u007Fb\u0085c", u"abc"},
      {"a high half cut off at the end", u"0123456789abcde" + highHalf, u"0123456789abcde"},
      {"a lone low half", u"x" + lowHalf + u"y", u"xy"},
      {"halves the wrong way round", lowHalf + highHalf, u""},
      {"too long after the drops", u"\n0123456789abcdefg", u"0123456789abcdef"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(correctMacroName(c.typed), c.kept) << c.what;
  }
}

}  // namespace
}  // namespace orva
