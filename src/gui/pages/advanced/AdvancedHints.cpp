#include "gui/pages/advanced/AdvancedHints.h"

namespace orva::gui {
namespace {

enum Hint { NoAimKey, Milliseconds, kHintCount };

// One row per language, short enough for the hint line. NoAimKey: %1 the
// special-key menu, %2 its aim entry; Milliseconds: %1 the pause.
constexpr const char* kHints[3][kHintCount] = {
    {"Make a button the aim key first (%1 > %2).", "= %1 ms"},
    {"Нужна кнопка-прицел (%1 > %2).", "= %1 мс"},
    {"請先將一個按鍵設為瞄準鍵（%1 > %2）。", "= %1 毫秒"},
};

// The mouse counts the pause in steps of this many milliseconds.
constexpr int kPauseStepMs = 8;

QString text(Hint hint, int language) {
  const int row = language >= 1 && language <= 3 ? language - 1 : 0;
  return QString::fromUtf8(kHints[row][hint]);
}

}  // namespace

QString noAimKeyHint(int language, const LanguageTable& texts) {
  return text(NoAimKey, language)
      .arg(QString::fromStdString(texts.text("Str202")), QString::fromStdString(texts.text("Str222")));
}

QString pauseMilliseconds(int steps, int language) { return text(Milliseconds, language).arg(steps * kPauseStepMs); }

}  // namespace orva::gui
