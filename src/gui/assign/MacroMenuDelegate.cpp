/*
 * Paints each macro row in the MenuPanel look and gives it its height. paint fills the row with
 * the back colour. A disabled row is drawn as a note, wrapped and without the mark. Any other row
 * gets the mark and its name, highlighted when hovered or selected, with a bar when its font is
 * bold, which is how KeyMenu marks the current macro. sizeHint gives rowHeight_ for a name and
 * twice that for the note, so setLook decides the list's row heights.
 */
#include "gui/assign/MacroMenuDelegate.h"

#include <QPainter>

namespace orva::gui {
namespace {

// As MenuPanel: the highlight 2 pixels inside the row and 5 short of the
// next, the text 4 pixels into it, the current entry's bar 3 wide.
constexpr int kInset = 2;
constexpr int kGap = 5;
constexpr int kTextIndent = 4;
constexpr int kMarkWidth = 3;
constexpr int kNoteRows = 2;

bool isNote(const QModelIndex& index) { return !(index.flags() & Qt::ItemIsEnabled); }

}  // namespace

void MacroMenuDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem row = option;
  initStyleOption(&row, index);
  painter->save();
  painter->fillRect(row.rect, colours_.back);
  // For a 24-pixel row at y 0, the box runs from y 2 to 20 (19 high) and leaves the 5-pixel gap
  // below, as MenuPanel's entries do.
  const QRect box = row.rect.adjusted(kInset, kInset, -kInset, kInset - kGap);
  if (isNote(index)) {
    painter->setPen(colours_.text);
    painter->setFont(row.font);
    painter->drawText(box.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                      row.text);
    painter->restore();
    return;
  }
  const bool lit = row.state & (QStyle::State_MouseOver | QStyle::State_Selected);
  if (lit) painter->fillRect(box, colours_.hoverBack);
  if (row.font.bold()) {
    painter->fillRect(QRect(box.left(), box.top(), kMarkWidth, box.height()), colours_.hoverBack.lighter(160));
  }
  painter->setPen(lit ? colours_.hoverText : colours_.text);
  painter->setFont(row.font);
  const QString caption = " " + mark_ + " " + row.text;
  const QRect text = box.adjusted(kTextIndent, 0, 0, 0);
  // A long name is cut with an ellipsis at the text's width, so every row keeps one line.
  painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                    painter->fontMetrics().elidedText(caption, Qt::ElideRight, text.width()));
  painter->restore();
}

QSize MacroMenuDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  return {0, isNote(index) ? kNoteRows * rowHeight_ : rowHeight_};
}

}  // namespace orva::gui
