/*
 * Returns the fire page's two translated texts, the page guide and the hint for a field whose
 * event a fire macro lacks. Both pick their row of a three-entry table from a language number; any
 * number outside 1..3 falls back to the first row.
 */
#include "gui/pages/fire/FireHints.h"

namespace orva::gui {
namespace {

// One per language, short enough for the hint line; %1 the fire macro.
constexpr const char* kMissingEvent[3] = {
    "Fire macro %1 has no event for this field, so it cannot be changed here.",
    "В макросе стрельбы %1 нет события для этого поля, поэтому здесь его не изменить.",
    "連發巨集 %1 沒有此欄位的事件，因此無法在此變更。",
};

constexpr const char* kGuide[3] = {
    "Choose a gun, then set how each of its phases fires: the shots, how far each pulls down, the pause "
    "between shots and the light's colour.\n\nConfirm gives the gun to the button whose menu opened this "
    "page and writes the fire macros to the mouse.",
    "Выберите оружие и задайте, как стреляет каждая его фаза: число выстрелов, смещение вниз, паузу "
    "между выстрелами и цвет подсветки.\n\nКнопка подтверждения назначает оружие кнопке, из меню которой "
    "открыта эта страница, и записывает макросы стрельбы в мышь.",
    ("選擇一把槍，再設定它每個階段的射擊方式：連發數、每發下移量、射擊間隔與燈光顏色。\n\n"
     "確認會把這把槍指定給開啟此頁選單的按鍵，並將連發巨集寫入滑鼠。"),
};

// Maps language 1..3 to row 0..2, so language 2 reads row 1; 0, 4 or a negative number reads row
// 0, and the tables are never read past their ends.
int row(int language) { return language >= 1 && language <= 3 ? language - 1 : 0; }

}  // namespace

QString fireGuide(int language) { return QString::fromUtf8(kGuide[row(language)]); }

QString missingEventHint(int fireMacro, int language) {
  // `arg` fills %1 with the macro number: macro 4 in language 1 gives "Fire macro 4 has no event
  // for this field…".
  return QString::fromUtf8(kMissingEvent[row(language)]).arg(fireMacro);
}

}  // namespace orva::gui
