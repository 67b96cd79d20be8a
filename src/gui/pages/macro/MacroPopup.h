#pragma once
// A pop-up of the macro page (the library's Pnl_PCMacro, the event list's
// Pnl_DevContent): a column of entries in the page's pop-up colours, opened
// at the pointer and kept inside the page.

#include <span>
#include <string_view>

#include <QObject>

#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"
#include "gui/assign/MenuPanel.h"

namespace orva::gui {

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
  void close() { panel_->hide(); }
  bool isOpen() const { return panel_->isVisible(); }
  MenuPanel& panel() { return *panel_; }

 signals:
  // Entry `index` was chosen; the pop-up is closed.
  void chosen(int index);

 private:
  std::span<const PopupEntry> entries_;
  MenuPanel* panel_;
};

}  // namespace orva::gui
