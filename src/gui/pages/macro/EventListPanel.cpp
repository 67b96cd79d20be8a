/*
 * Fills the event list from the session's editor, using words built by macroEntryWords, and keeps
 * the list's current row and the editor's selection in step. The event filter watches two objects.
 * Key presses come from the list itself, while mouse presses and releases come from its viewport.
 * Left presses pass on to the list. Right presses are taken over to select and, on release, open
 * the pop-up. The pop-up's choices and Enter leave as the chosen signal, and the page carries them
 * out.
 */
#include "gui/pages/macro/EventListPanel.h"

#include <array>
#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "gui/texts/WindowTexts.h"

namespace orva::gui {
namespace {

// The order must match EventAction (Edit, Delete, Insert), because the pop-up's index is cast to
// it when chosen is emitted.
constexpr std::array<PopupEntry, 3> kEntries{{
    {"Btn_Edit", "Str435"},
    {"Btn_Del", "Str408"},
    {"Btn_Insert", "Str409"},
}};

// The text of an entry starts right of its icon.
constexpr int kTextIndent = 45;

}  // namespace

EntryWords macroEntryWords(int language, const LanguageTable& texts) {
  EntryWords words;
  // The words the language tables have none for.
  words.xAxis = windowText(WindowText::EventXAxis, language).toStdString();
  words.yAxis = windowText(WindowText::EventYAxis, language).toStdString();
  words.repeatStart = windowText(WindowText::EventRepeatStart, language).toStdString();
  words.repeatStop = windowText(WindowText::EventRepeatStop, language).toStdString();
  // A word is replaced only when the table has the key with a non-empty text; otherwise the
  // program's own word stays.
  const auto table = [&texts](const char* key, std::string& word) {
    if (const std::string* text = texts.find(key); text != nullptr && !text->empty()) word = *text;
  };
  table("Str840", words.ms);  // "ms"
  // The English table names the buttons' functions ("Left Click"); the
  // others name the buttons, as the lines do.
  if (language == 2 || language == 3) {
    table("Str210", words.left);
    table("Str211", words.right);
    table("Str212", words.middle);
    table("Str214", words.forward);
    table("Str213", words.backward);
  }
  return words;
}

EventListPanel::EventListPanel(MacroSession& session, QWidget* page)
    : QObject(page),
      session_(session),
      page_(page),
      list_(new QListWidget(page)),
      delegate_(new MacroListDelegate(kTextIndent, /*icons=*/true, this)),
      popup_(new MacroPopup("Pnl_DevContent", kEntries, page)) {
  list_->setObjectName("LB_macro");
  setUpMacroList(*list_, delegate_);
  list_->viewport()->installEventFilter(this);
  list_->installEventFilter(this);
  // Row -1 means no current row, and the editor's selection is then cleared too.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) list_->item(row)->setSelected(true);
    session_.editor().select(row >= 0 ? std::optional(row) : std::nullopt);
  });
  connect(popup_, &MacroPopup::chosen, this, [this](int index) { emit chosen(static_cast<EventAction>(index)); });
}

void EventListPanel::applyLayout(const LayoutFile& layout, const QString& family) {
  styleMacroList(*list_, *delegate_, layout, family);
  popup_->applyLayout(layout, family, 0);
}

void EventListPanel::applyTexts(const LanguageTable& texts, int language) {
  popup_->applyTexts(texts);
  words_ = macroEntryWords(language, texts);
  refresh();
}

void EventListPanel::refresh() {
  // Blocking signals stops clear() from reporting row -1, which would wipe the editor's selection
  // before it is read back below.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const std::string& line : session_.editor().entries()) {
    auto* item = new QListWidgetItem(QString::fromStdString(entryText(line, words_)), list_);
    // The raw line is kept beside its shown text.
    item->setData(Qt::UserRole, QString::fromStdString(line));
  }
  const std::optional<int> selected = session_.editor().selectedEntry();
  list_->setCurrentRow(selected.value_or(-1));
  if (selected) list_->scrollToItem(list_->item(*selected));
}

bool EventListPanel::key(const QKeyEvent& key) {
  // The key is consumed even when no entry is chosen. The pop-up opens only for a shown macro with
  // a selected entry, after clicked has let the page close its pop-ups.
  if (opensPopup(key)) {
    emit clicked();
    if (entryChosen()) popup_->openForKeys(*list_);
    return true;
  }
  // Enter is consumed even with nothing selected; other keys go on to the list, so the arrows
  // still move the selection.
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    if (entryChosen()) emit chosen(EventAction::Edit);
    return true;
  }
  return false;
}

bool EventListPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) return key(*static_cast<QKeyEvent*>(event));
  if (watched != list_->viewport()) return false;
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  // A left press is reported but not consumed, so the list still selects the entry under the
  // pointer.
  if (mouse->button() == Qt::LeftButton) {
    if (event->type() == QEvent::MouseButtonPress) emit clicked();
    return false;
  }
  if (mouse->button() != Qt::RightButton) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    rightPressed_ = true;
    // Below the last entry indexAt is invalid and the row is -1. The selection and the editor's
    // choice are then cleared, and the page is told to close its pop-ups.
    const int row = list_->indexAt(at).row();
    list_->setCurrentRow(row);
    if (row < 0) {
      list_->clearSelection();
      session_.editor().select(std::nullopt);
      emit clicked();
    }
    return true;
  }
  // A release whose press the list did not see (it was recorded, or went
  // elsewhere) opens nothing.
  if (std::exchange(rightPressed_, false) && entryChosen()) popup_->openAt(list_->viewport()->mapTo(page_, at));
  return true;
}

}  // namespace orva::gui
