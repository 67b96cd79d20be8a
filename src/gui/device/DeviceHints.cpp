/*
 * Turns a mouse's readiness and identity check, and the list of repaired settings sections, into
 * hint sentences. The sentences come from fixed tables with one row per language, picked by a
 * 1-based language number; any number outside 1 to 3 falls back to the first row.
 */
#include "gui/device/DeviceHints.h"

#include <QStringList>

namespace orva::gui {

namespace {

// kHintCount sizes the table's columns, so the enumerators must stay in the order of each row's
// sentences.
enum Hint { NotReady, NoAnswer, NoAccess, UnknownChip, OtherModel, FireNotWritten, kHintCount };

// One row per language; %1 and %2 take the status byte, chip code or identity.
constexpr const char* kHints[3][kHintCount] = {
    {"The mouse is connected but not ready (status %1).", "The mouse is connected but does not answer.",
     "The mouse is connected but refuses access to its settings.",
     "The mouse is connected but has an unknown chip (code %1).",
     "The mouse connected is another model (identity %1 %2).",
     "The mouse was not ready: the fire macros were not written. Apply writes them with the other settings."},
    {"Мышь подключена, но не готова (состояние %1).", "Мышь подключена, но не отвечает.",
     "Мышь подключена, но не даёт доступа к настройкам.", "Мышь подключена, но чип неизвестен (код %1).",
     "Подключена мышь другой модели (идентификатор %1 %2).",
     "Мышь не была готова: макросы стрельбы не записаны. «Применить» запишет их вместе с другими настройками."},
    {"滑鼠已連接，但尚未就緒（狀態 %1）。", "滑鼠已連接，但沒有回應。", "滑鼠已連接，但拒絕存取其設定。",
     "滑鼠已連接，但晶片不明（代碼 %1）。", "連接的滑鼠是其他型號（識別碼 %1 %2）。",
     "滑鼠尚未就緒：連發巨集未寫入。「套用」會將它們與其他設定一起寫入。"},
};

QString text(Hint hint, int language) {
  // For example, language 2 gives row 1, and language 0 or 4 gives row 0.
  const int row = language >= 1 && language <= 3 ? language - 1 : 0;
  return QString::fromUtf8(kHints[row][hint]);
}

}  // namespace

QString deviceHint(const DevInfo& info, int language) {
  switch (info.outcome) {
    case DevInfoOutcome::Accepted:
      return {};
    case DevInfoOutcome::IdentityMismatch:
      // A mismatch reported without an identity gives no hint.
      if (!info.identity) return {};
      return text(OtherModel, language).arg((*info.identity)[0]).arg((*info.identity)[1]);
    case DevInfoOutcome::NotUsable:
      if (!info.ParamAccess) return text(NoAccess, language);
      return text(UnknownChip, language).arg(info.chipCode);
    case DevInfoOutcome::Stopped:
      if (!info.status) return text(NoAnswer, language);
      if (*info.status != kStatusReady) {
        // Two upper-case hex digits: status 5 shows as "0x05", and 0xab as "0xAB".
        const QString status = "0x" + QString::number(*info.status, 16).toUpper().rightJustified(2, '0');
        return text(NotReady, language).arg(status);
      }
      // Reached when the status equals kStatusReady.
      return text(NoAnswer, language);  // ready, but the identity read went unanswered
  }
  return {};
}

QString fireNotWrittenHint(int language) { return text(FireNotWritten, language); }

QString repairedSettings(const std::vector<Section>& repaired, int language) {
  if (repaired.empty()) return {};
  // Per language: the lead, then one name per section in Section's order.
  static const char* const kWords[3][8] = {
      {"The mouse held damaged settings; these are shown as their defaults (Apply writes them back): ",
       "the DPI levels, LED and switches", "the active DPI level, LED state and key mode", "the button functions",
       "the fire macro keys", "the fire macro offsets", "the fire macro colours", "the fire key"},
      {"В мыши были повреждённые настройки; они показаны по умолчанию («Применить» запишет их): ",
       "уровни DPI, подсветка и переключатели", "активный уровень DPI, подсветка и режим кнопок", "функции кнопок",
       "клавиши макросов огня", "смещения макросов огня", "цвета макросов огня", "клавиша огня"},
      {"滑鼠中的設定已損壞，以下以預設值顯示（「套用」會寫回）：", "DPI 段數、燈光與開關", "目前 DPI 段、燈光狀態與按鍵模式",
       "按鍵功能", "射擊巨集按鍵", "射擊巨集偏移", "射擊巨集顏色", "射擊鍵"},
  };
  const int row = language >= 1 && language <= 3 ? language - 1 : 0;
  QStringList names;
  // Column 0 holds the lead, so a section of value 2 takes its name from column 3. Names come in
  // the order given in `repaired`.
  for (Section section : repaired) names << QString::fromUtf8(kWords[row][1 + static_cast<int>(section)]);
  // Names are joined with ", " in every language. Row 2 ends with an ideographic full stop, the
  // others with ".".
  return QString::fromUtf8(kWords[row][0]) + names.join(", ") + (row == 2 ? "。" : ".");
}

QString reasonSentence(const std::string& reason) {
  QString text = QString::fromStdString(reason);
  // An empty reason stays empty, with no full stop added. For example, "timeout" becomes
  // "Timeout.".
  if (text.isEmpty()) return text;
  text[0] = text[0].toUpper();
  return text + ".";
}

}  // namespace orva::gui
