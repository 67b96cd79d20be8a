#pragma once
// The events of the shown macro (LB_macro), one entry per event line with
// its kind icon and text, and the entry's pop-up (Pnl_DevContent: edit,
// delete, insert). A right press selects the entry under the pointer (below
// the last one it clears the selection); the right release opens the pop-up
// when a macro and an entry are selected; a left click closes the pop-ups.
// From the keyboard the Menu key (or Shift+F10) opens the pop-up for the
// current entry, and Enter edits it.

#include <QListWidget>
#include <QObject>

#include "core/macros/editor/EntryText.h"
#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"
#include "gui/pages/macro/MacroListDrawing.h"
#include "gui/pages/macro/MacroPopup.h"
#include "gui/pages/macro/MacroSession.h"

namespace orva::gui {

enum class EventAction { Edit, Delete, Insert };

// The words of the event list in language `language` (1..3): the language
// table's where it has them ("ms", the mouse buttons' names), the
// program's own otherwise (the axes, the repetition). In language 1 the
// mouse buttons keep the names their lines carry ("LeftKey").
EntryWords macroEntryWords(int language, const LanguageTable& texts);

class EventListPanel : public QObject {
  Q_OBJECT
 public:
  EventListPanel(MacroSession& session, QWidget* page);

  void applyLayout(const LayoutFile& layout, const QString& family);
  // The pop-up's captions and the entries' words in `language` (1..3).
  void applyTexts(const LanguageTable& texts, int language);
  void closePopup() { popup_->close(); }

  // The editor's entries and selection again.
  void refresh();

  QListWidget& list() { return *list_; }
  MacroPopup& popup() { return *popup_; }

 signals:
  void chosen(EventAction action);
  // A left click on the list: the page closes its pop-ups.
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool key(const QKeyEvent& key);
  // A macro is shown and one of its entries selected.
  bool entryChosen() const { return session_.shown() && session_.editor().selectedEntry(); }

  MacroSession& session_;
  QWidget* page_;
  QListWidget* list_;
  MacroListDelegate* delegate_;
  MacroPopup* popup_;
  EntryWords words_;
  // A right press went to the list: only its release opens the pop-up.
  bool rightPressed_ = false;
};

}  // namespace orva::gui
