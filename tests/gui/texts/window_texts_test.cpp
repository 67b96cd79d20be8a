// The window's own texts: every one in all three languages, with the same
// placeholders, so that none shows in English (or with a figure lost) under
// a translated title.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include <QRegularExpression>

#include "core/device/HidDevice.h"
#include "gui/texts/MouseTexts.h"
#include "gui/texts/WindowTexts.h"

namespace orva::gui {
namespace {

std::multiset<QString> placeholders(const QString& text) {
  static const QRegularExpression marker("%[1-9]");
  std::multiset<QString> found;
  for (const QRegularExpressionMatch& match : marker.globalMatch(text)) found.insert(match.captured());
  return found;
}

TEST(WindowTexts, EveryTextHasAllThreeLanguagesWithTheSamePlaceholders) {
  for (int index = 0; index < static_cast<int>(WindowText::kCount); ++index) {
    const auto text = static_cast<WindowText>(index);
    const QString english = windowText(text, 1);
    ASSERT_FALSE(english.isEmpty()) << "text " << index;
    for (int language : {2, 3}) {
      const QString translated = windowText(text, language);
      EXPECT_FALSE(translated.isEmpty()) << "text " << index << ", language " << language;
      EXPECT_EQ(placeholders(translated), placeholders(english))
          << "text " << index << ", language " << language << ": " << translated.toStdString();
      // A row copied without translating it: only names, units and marks
      // may read the same in every language.
      if (english.contains(QRegularExpression("[a-z]{4,} [a-z]{3,}"))) {
        EXPECT_NE(translated, english) << "text " << index << ", language " << language;
      }
    }
  }
}

TEST(WindowTexts, AnyOtherLanguageIsTakenAsEnglish) {
  EXPECT_EQ(windowText(WindowText::Replace, 0), windowText(WindowText::Replace, 1));
  EXPECT_EQ(windowText(WindowText::Replace, 4), windowText(WindowText::Replace, 1));
}

// The reasons a mouse gives are put together from several texts: the
// figures survive in every language, and none of the English is left.
TEST(MouseTexts, FailureReasonsKeepTheirFiguresInEveryLanguage) {
  ApplyResult notTaken;
  notTaken.outcome = ApplyOutcome::NotTaken;
  notTaken.brokeAt = ApplyStep::Parameters;
  notTaken.VerifyDiff = {1500, 1501};
  notTaken.repairPasses = 3;

  ApplyResult brokeOff;
  brokeOff.outcome = ApplyOutcome::DeviceFailed;
  brokeOff.brokeAt = ApplyStep::FireDirectory;
  brokeOff.broken = {.started = true, .chunks = 43, .answered = 3, .firstFailed = 3};

  WriteResult repairing;
  repairing.outcome = WriteOutcome::Aborted;
  repairing.brokeAt = WriteStep::Repairing;
  repairing.broken = {.started = true, .chunks = 342, .answered = 12, .firstFailed = 12};
  repairing.VerifyDiff = {77};

  struct Case {
    std::function<QString(int language)> text;
    std::vector<QString> figures;
    const char* english;
  };
  const Case cases[] = {
      {[&](int l) { return applyFailureText(notTaken, l); }, {"2", "3", "1500"}, "did not take"},
      {[&](int l) { return applyFailureText(brokeOff, l); }, {"3", "43", "0..254"}, "stopped answering"},
      {[&](int l) { return writeFailureText(repairing, l); }, {"12", "342", "77"}, "stopped answering"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.text(1).contains(c.english)) << c.text(1).toStdString();
    for (int language : {1, 2, 3}) {
      const QString text = c.text(language);
      for (const QString& figure : c.figures) EXPECT_TRUE(text.contains(figure)) << text.toStdString();
      EXPECT_FALSE(text.contains('%')) << text.toStdString();
      if (language != 1) {
        EXPECT_FALSE(text.contains(c.english)) << text.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace orva::gui
