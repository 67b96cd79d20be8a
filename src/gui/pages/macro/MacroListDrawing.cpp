#include "gui/pages/macro/MacroListDrawing.h"

#include <array>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "core/macros/editor/EntryText.h"
#include "gui/pages/ControlPlacement.h"
#include "gui/widgets/SkinStyle.h"

namespace orva::gui {
namespace {

// A name is not drawn smaller than this to fit its row.
constexpr int kSmallestPixels = 6;

// One colour per line kind: delays grey, presses green, releases amber,
// movements blue, repetitions violet.
constexpr std::array<QRgb, 9> kKindColours{0xff8a93a0, 0xff3fb950, 0xffd29922, 0xff4f9ded, 0xff4f9ded,
                                           0xff4f9ded, 0xff4f9ded, 0xffa371f7, 0xffa371f7};

// An arrow from `from` to `to` with a head at `to`.
void arrow(QPainter& painter, QPointF from, QPointF to, qreal head) {
  painter.drawLine(from, to);
  const QPointF along = (to - from) / std::max(1.0, QLineF(from, to).length());
  const QPointF across(-along.y(), along.x());
  painter.drawLine(to, to - along * head + across * head);
  painter.drawLine(to, to - along * head - across * head);
}

}  // namespace

void drawEntryIcon(QPainter& painter, const QRect& box, int kind) {
  if (kind < 0 || kind >= static_cast<int>(kKindColours.size())) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(box).adjusted(2, 2, -2, -2);
  const QColor colour = QColor::fromRgba(kKindColours[kind]);
  painter.setPen(QPen(colour, std::max(1.0, r.width() / 10)));
  painter.setBrush(Qt::NoBrush);
  const QPointF c = r.center();
  const qreal h = r.width() / 2 - 1;
  const qreal head = r.width() / 5;
  switch (kind) {
    case 0:  // a clock
      painter.drawEllipse(c, h, h);
      painter.drawLine(c, c + QPointF(0, -h * 0.7));
      painter.drawLine(c, c + QPointF(h * 0.5, 0));
      break;
    case 1: arrow(painter, c + QPointF(0, -h), c + QPointF(0, h), head); break;  // down
    case 2: arrow(painter, c + QPointF(0, h), c + QPointF(0, -h), head); break;  // up
    case 3: arrow(painter, c + QPointF(-h, 0), c + QPointF(h, 0), head); break;  // right
    case 4: arrow(painter, c + QPointF(h, 0), c + QPointF(-h, 0), head); break;  // left
    case 5: arrow(painter, c + QPointF(0, h), c + QPointF(0, -h), head); break;  // Y up
    case 6: arrow(painter, c + QPointF(0, -h), c + QPointF(0, h), head); break;  // Y down
    case 7:  // repetition start: an open loop
    case 8: {
      QPainterPath loop;
      loop.arcMoveTo(r, 60);
      loop.arcTo(r, 60, 300);
      painter.drawPath(loop);
      if (kind == 8) painter.drawLine(c + QPointF(-h / 2, 0), c + QPointF(h / 2, 0));
      break;
    }
    default: break;
  }
  // Movements carry their axis letter so that X and Y read apart.
  if (kind >= 3 && kind <= 6) {
    QFont small = painter.font();
    small.setPixelSize(std::max(6, box.height() / 3));
    painter.setFont(small);
    painter.drawText(box.adjusted(0, 0, 0, 1), Qt::AlignRight | Qt::AlignBottom, kind <= 4 ? "X" : "Y");
  }
  painter.restore();
}

void setUpMacroList(QListWidget& list, MacroListDelegate* delegate) {
  list.setItemDelegate(delegate);
  list.setFrameShape(QFrame::NoFrame);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setUniformItemSizes(true);
}

void styleMacroList(QListWidget& list, MacroListDelegate& delegate, const LayoutFile& layout, const QString& family) {
  const QColor back = stemColour(layout, "Color_F_LBack");
  delegate.setColours({back, stemColour(layout, "Color_F_Font"), stemColour(layout, "Color_MACRO")});
  delegate.setItemHeight(layout.find("MacroNameHeight").value_or(20));
  list.setFont(captionFont(family, layout.find("Size_F").value_or(10)));
  list.setStyleSheet(QString("QListWidget { background: %1; outline: 0; }").arg(back.name()));
  list.doItemsLayout();
}

MacroListDelegate::MacroListDelegate(int indent, bool icons, QObject* parent)
    : QStyledItemDelegate(parent), indent_(indent), icons_(icons) {}

void MacroListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  painter->fillRect(option.rect, selected ? colours_.selected : colours_.back);
  if (icons_) {
    const std::optional<int> kind = entryIcon(index.data(Qt::UserRole).toString().toStdString());
    const int side = option.rect.height();
    if (kind) drawEntryIcon(*painter, QRect(option.rect.topLeft(), QSize(side, side)), *kind);
  }
  // Every row is as high as the layout says, whatever the script: a name
  // whose glyphs come from a taller fallback face (Chinese in a Latin face)
  // is drawn smaller until it fits, and never over its neighbours.
  const QString shown = index.data(Qt::DisplayRole).toString();
  QFont font = option.font;
  const int height = option.rect.height();
  for (int pixels = QFontInfo(font).pixelSize();
       pixels > kSmallestPixels && QFontMetrics(font).boundingRect(shown).height() > height;) {
    font.setPixelSize(--pixels);
  }
  painter->save();
  painter->setClipRect(option.rect);
  painter->setPen(colours_.text);
  painter->setFont(font);
  const QRect text = option.rect.adjusted(indent_, 0, 0, 0);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown);
  painter->restore();
}

QSize MacroListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), itemHeight_};
}

}  // namespace orva::gui
