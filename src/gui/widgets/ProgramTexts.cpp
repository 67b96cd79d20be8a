/*
 * Looks up a window text by language and text: a table holds one row of UTF-8 strings per language
 * (English, Russian, Chinese) and one column per ProgramText value, and programText picks the row
 * and the column. A language outside 1..3 reads the English row. Each row must keep the enum's
 * order and count, because the column index is the enum value itself.
 */
#include "gui/widgets/ProgramTexts.h"

namespace orva::gui {
namespace {

// Columns per row, taken from kCount: a row with more strings than this fails to compile, and one
// with fewer leaves null pointers in its last columns.
constexpr int kTexts = static_cast<int>(ProgramText::kCount);

// One row per language, in the order of ProgramText.
constexpr const char* kTable[3][kTexts] = {
    {"(no macros yet: make one on the Macro page)",
     "Discard",
     "The mouse does not hold your changes yet. Apply them before closing?",
     "Reading the mouse replaces the changes you have not applied. Apply them first?",
     "Reset the mouse to its factory settings? What it holds now is kept as a backup (Load Profile finds it).",
     "Delete the macro \"%1\"? This cannot be undone.",
     "No mouse connected",
     "No mouse connected: plug it in, or check the cable and the USB port. It is found by itself.",
     "No mouse is connected, so nothing can be read or changed yet. Connect the mouse (check the cable and the "
     "USB port); the window finds it within a few seconds.",
     "Apply makes the profile shown the active one: it is marked for that alone.",
     "No web browser could be opened for %1.",
     "Number of LEDs",
     "%1 already exists. Replace it?",
     "Replace",
     "Options",
     "The mouse is being read or written, and what it brings replaces every setting: the change was not made. "
     "Make it again once the loading window has gone.",
     "Another program is talking to the mouse: the window waits until it is done.",
     "Another program changed the macro library: the list shows what it holds now."},
    {"(макросов пока нет: создайте их на странице «Макросы»)",
     "Не применять",
     "Мышь ещё не получила ваши изменения. Применить их перед закрытием?",
     "Чтение мыши заменит неприменённые изменения. Сначала применить их?",
     "Сбросить мышь к заводским настройкам? Текущие настройки сохранятся в резервной копии (её найдёт «Загрузить»).",
     "Удалить макрос «%1»? Это нельзя отменить.",
     "Мышь не подключена",
     "Мышь не подключена: подключите её или проверьте кабель и порт USB. Она будет найдена сама.",
     "Мышь не подключена, поэтому пока ничего нельзя прочитать или изменить. Подключите мышь (проверьте кабель и "
     "порт USB); окно найдёт её за несколько секунд.",
     "«Применить» сделает показанный профиль активным: отметка стоит только поэтому.",
     "Не удалось открыть веб-браузер для %1.",
     "Число светодиодов",
     "%1 уже существует. Заменить?",
     "Заменить",
     "Параметры",
     "Мышь сейчас читается или записывается, и полученное заменит все настройки: изменение не внесено. "
     "Повторите его, когда окно загрузки исчезнет.",
     "С мышью сейчас работает другая программа: окно ждёт, пока она закончит.",
     "Другая программа изменила библиотеку макросов: список показывает её нынешнее содержимое."},
    {"（尚無巨集：請先在「巨集」頁建立）",
     "放棄",
     "滑鼠尚未儲存您的變更。關閉前要套用嗎？",
     "讀取滑鼠會取代尚未套用的變更。要先套用嗎？",
     "要將滑鼠重設為原廠設定嗎？目前的設定會保留為備份（可用「載入設定檔」找到）。",
     "要刪除巨集「%1」嗎？此動作無法復原。",
     "未連接滑鼠",
     "未連接滑鼠：請插上滑鼠，或檢查線材與 USB 連接埠。程式會自動找到它。",
     "未連接滑鼠，因此尚無法讀取或變更任何設定。請連接滑鼠（檢查線材與 USB 連接埠）；視窗會在幾秒內找到它。",
     "「套用」會將顯示的設定檔設為使用中：標記僅因此而出現。",
     "無法開啟網頁瀏覽器前往 %1。",
     "LED 數量",
     "%1 已存在。要取代它嗎？",
     "取代",
     "選項",
     "正在讀取或寫入滑鼠，其結果會取代所有設定：此變更未套用。請在載入視窗消失後再做一次。",
     "另一個程式正在使用滑鼠：視窗會等它完成。",
     "另一個程式變更了巨集庫：清單顯示其目前內容。"},
};

}  // namespace

// Builds a new QString from the static table on each call, so a caller asking again after a
// language change gets the new row.
QString programText(ProgramText text, int language) {
  // Language 1..3 maps to rows 0..2; any other, such as 0 or 4, falls back to row 0, English.
  const int row = language >= 1 && language <= 3 ? language - 1 : 0;
  // Decoded as UTF-8 so the Cyrillic and Chinese rows become the right characters; e.g. Discard in
  // language 2 is column 1 of row 1.
  return QString::fromUtf8(kTable[row][static_cast<int>(text)]);
}

}  // namespace orva::gui
