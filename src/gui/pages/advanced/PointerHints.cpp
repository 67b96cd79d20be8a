/*
 * Turns the result of a pointer write into hint text in one of three languages: one hint per
 * setting for its control, and one summary line for the first problem.
 */
#include "gui/pages/advanced/PointerHints.h"

namespace orva::gui {
namespace {

enum Hint { Applied, Kept, Failed, NotKept, Problem, kHintCount };

// One row per language; %1 the reason (in the words of the desktop or the
// file system, which are English).
constexpr const char* kHints[3][kHintCount] = {
    {"Applied to the desktop.", "Kept by orva-config only: this desktop has no such setting to apply it to.",
     "Not applied: %1.", "Not kept for the next start: %1.", "Pointer settings: %1"},
    {"Применено к рабочему столу.", "Сохранено только в orva-config: у этого рабочего стола нет такой настройки.",
     "Не применено: %1.", "Не сохранено до следующего запуска: %1.", "Настройки указателя: %1"},
    {"已套用到桌面。", "僅由 orva-config 保存：此桌面沒有可套用的相應設定。", "未套用：%1。", "未保存到下次啟動：%1。",
     "指標設定：%1"},
};

QString text(Hint hint, int language) {
  // Languages 1..3 select rows 0..2, and any other value falls back to the first row; so language
  // 3 gives row 2, and 0 gives row 0.
  const int row = language >= 1 && language <= 3 ? language - 1 : 0;
  return QString::fromUtf8(kHints[row][hint]);
}

QString reason(const std::string& why) { return QString::fromStdString(why); }

}  // namespace

QString pointerSettingHint(const PointerWrite& write, PointerSetting setting, int language) {
  const SettingOutcome& outcome = write.settings[static_cast<std::size_t>(setting)];
  QString hint;
  switch (outcome.outcome) {
    case PointerOutcome::Applied: hint = text(Applied, language); break;
    case PointerOutcome::Kept: hint = text(Kept, language); break;
    // A failure returns its own line alone, without the not-kept note that is added below.
    case PointerOutcome::Failed: return text(Failed, language).arg(reason(outcome.why));
  }
  if (!write.notKept.empty()) hint += " " + text(NotKept, language).arg(reason(write.notKept));
  return hint;
}

QString pointerProblemHint(const PointerWrite& write, int language) {
  // Settings are checked in kPointerSettings order and only the first failed one is reported; the
  // not-kept reason counts only when none failed.
  for (PointerSetting setting : kPointerSettings) {
    const SettingOutcome& outcome = write.settings[static_cast<std::size_t>(setting)];
    if (outcome.outcome == PointerOutcome::Failed) {
      return text(Problem, language).arg(text(Failed, language).arg(reason(outcome.why)));
    }
  }
  if (!write.notKept.empty()) return text(Problem, language).arg(text(NotKept, language).arg(reason(write.notKept)));
  return {};
}

}  // namespace orva::gui
