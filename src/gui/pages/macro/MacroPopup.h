#pragma once
// A pop-up of the macro page (the library's Pnl_PCMacro, the event list's
// Pnl_DevContent): a column of entries in the page's pop-up colours, opened
// at the pointer and kept inside the page. It takes the focus when it
// opens: the arrows walk the entries, Enter or Space chooses, Escape
// closes, and the focus goes back where it was. Opened from the keyboard
// its first entry is highlighted.

#include <span>
#include <string_view>

#include <QKeyEvent>
#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"
#include "gui/assign/MenuPanel.h"

namespace orva::gui {

// The Menu key or Shift+F10: what opens a pop-up from the keyboard.
bool opensPopup(const QKeyEvent& key);

struct PopupEntry {
  std::string_view name;        // "Btn_NewMacro"
  std::string_view captionKey;  // "Str432"
};

class MacroPopup : public QObject {
  Q_OBJECT
 public:
  MacroPopup(const QString& name, std::span<const PopupEntry> entries, QWidget* page);

  // Colours and font from the layout; `width` 0 keeps the default width.
  void applyLayout(const LayoutFile& layout, const QString& family, int width);
  void applyTexts(const LanguageTable& texts);
  // Opens with its top-left corner at `point` (page coordinates), moved
  // inside the page where it would stick out.
  void openAt(const QPoint& point);
  // The same for the keyboard, below the list's current entry: the first
  // entry highlighted, the focus taken.
  void openForKeys(const QListWidget& list);
  void close();
  bool isOpen() const { return panel_->isVisible(); }
  MenuPanel& panel() { return *panel_; }

 signals:
  // Entry `index` was chosen; the pop-up is closed.
  void chosen(int index);
  // About to open (the page closes its other pop-up), opened, and closed.
  void opening();
  void opened();
  void closed();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void choose(int index);
  // Shows the panel at `point`, inside the page, with the focus.
  void showAt(const QPoint& point);

  std::span<const PopupEntry> entries_;
  MenuPanel* panel_;
  QPointer<QWidget> focusBefore_;  // where the focus goes back to
};

}  // namespace orva::gui
