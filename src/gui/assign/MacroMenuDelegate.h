#pragma once
// Draws the rows of the macro sub-menu as MenuPanel draws the entries of the
// other menus: one height for every row whatever the script of the name,
// the menu's mark before each name, the same indent, highlight and colours,
// and a bar with bold text on the macro the button plays now. A row that
// cannot be chosen (the note that there are no macros yet) is a note: no
// mark, wrapped on two rows.

#include <QStyledItemDelegate>

#include "gui/assign/MenuPanel.h"

namespace orva::gui {

class MacroMenuDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void setLook(const MenuColours& colours, int rowHeight) {
    colours_ = colours;
    rowHeight_ = rowHeight;
  }
  // The menus' mark (the language's bullet).
  void setMark(const QString& mark) { mark_ = mark; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  MenuColours colours_{};
  int rowHeight_ = 24;
  QString mark_;
};

}  // namespace orva::gui
