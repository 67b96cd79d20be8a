#pragma once
// How the macro page draws its lists: the library names (LB_PCMacroName)
// and the events of a macro (LB_macro), each entry on the layout's list
// colour, the selected one on its selection colour.

#include <QColor>
#include <QListWidget>
#include <QStyledItemDelegate>

#include "core/skin/LayoutFile.h"

namespace orva::gui {

struct MacroListColours {
  QColor back = QColor(14, 16, 20);      // Color_F_LBack
  QColor text = QColor(220, 220, 220);   // Color_F_Font
  QColor selected = QColor(20, 110, 150);  // Color_MACRO
};

// An entry's text at `indent` pixels from the left; with `icons`, the
// line's kind icon first, a square of the entry's height (the entry's
// UserRole holds the event line, its display text the text shown).
class MacroListDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  MacroListDelegate(int indent, bool icons, QObject* parent);
  void setColours(const MacroListColours& colours) { colours_ = colours; }
  void setItemHeight(int height) { itemHeight_ = height; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int indent_;
  bool icons_;
  int itemHeight_ = 20;
  MacroListColours colours_;
};

// A list of the page drawn by `delegate`: no frame, no horizontal scroll bar.
void setUpMacroList(QListWidget& list, MacroListDelegate* delegate);
// The layout's colours, item height (MacroNameHeight) and font (Size_F).
void styleMacroList(QListWidget& list, MacroListDelegate& delegate, const LayoutFile& layout, const QString& family);

// Draws the icon of line kind `kind` (0..8, the line's first digit) in `box`.
void drawEntryIcon(QPainter& painter, const QRect& box, int kind);

}  // namespace orva::gui
