/*
 * Builds page hints in the given language: the result of one pointer setting, the first pointer
 * problem, the hint that names two table texts when there is no aim key, and a pause shown in
 * milliseconds. Failure reasons are passed on in the words of the desktop or the file system.
 */
#include "gui/texts/PageTexts.h"

#include "gui/texts/WindowTexts.h"

namespace orva::gui {
namespace {

// The mouse counts the pause in steps of this many milliseconds.
constexpr int kPauseStepMs = 8;

// The reasons are the desktop's or the file system's words, as they come.
QString failed(const std::string& why, int language) {
  return windowText(WindowText::PointerFailed, language).arg(QString::fromStdString(why));
}

QString notKept(const std::string& why, int language) {
  return windowText(WindowText::PointerNotKept, language).arg(QString::fromStdString(why));
}

}  // namespace

QString pointerSettingHint(const PointerWrite& write, PointerSetting setting, int language) {
  // The setting's enum value is the index into write.settings.
  const SettingOutcome& outcome = write.settings[static_cast<std::size_t>(setting)];
  QString hint;
  switch (outcome.outcome) {
    case PointerOutcome::Applied: hint = windowText(WindowText::PointerApplied, language); break;
    case PointerOutcome::Kept: hint = windowText(WindowText::PointerKept, language); break;
    // A failed setting returns only its failure, without the not-kept sentence.
    case PointerOutcome::Failed: return failed(outcome.why, language);
  }
  // Any not-kept reason is appended after a space to the applied or kept text.
  if (!write.notKept.empty()) hint += " " + notKept(write.notKept, language);
  return hint;
}

QString pointerProblemHint(const PointerWrite& write, int language) {
  const QString problem = windowText(WindowText::PointerProblem, language);
  // The first failing setting in kPointerSettings order is reported. Otherwise the not-kept reason
  // is reported, and if there is neither, the result is empty.
  for (PointerSetting setting : kPointerSettings) {
    const SettingOutcome& outcome = write.settings[static_cast<std::size_t>(setting)];
    if (outcome.outcome == PointerOutcome::Failed) return problem.arg(failed(outcome.why, language));
  }
  if (!write.notKept.empty()) return problem.arg(notKept(write.notKept, language));
  return {};
}

QString noAimKeyHint(int language, const LanguageTable& texts) {
  // Both placeholders are filled in one call with table texts Str202 and Str222.
  return windowText(WindowText::NoAimKey, language)
      .arg(QString::fromStdString(texts.text("Str202")), QString::fromStdString(texts.text("Str222")));
}

QString pauseMilliseconds(int steps, int language) {
  // For example, 25 steps are shown as 25 × 8 = 200 milliseconds.
  return windowText(WindowText::PauseMilliseconds, language).arg(steps * kPauseStepMs);
}

}  // namespace orva::gui
