/*
 * With a caption it dims the whole area and centres the caption in bold; with none it paints
 * nothing and only catches clicks.
 */
#include "gui/widgets/Cover.h"

#include <QPainter>

namespace orva::gui {
namespace {

const QColor kDim(8, 10, 14, 150);
const QColor kCaption(228, 232, 238);
constexpr int kCaptionPoints = 15;
constexpr int kCaptionTop = 300;  // over the mouse picture, below the page buttons

}  // namespace

Cover::Cover(QWidget* parent) : QWidget(parent) {}

void Cover::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  update();
}

void Cover::paintEvent(QPaintEvent*) {
  if (caption_.isEmpty()) return;
  QPainter p(this);
  p.fillRect(rect(), kDim);
  QFont face = font();
  face.setPointSize(kCaptionPoints);
  face.setBold(true);
  p.setFont(face);
  p.setPen(kCaption);
  // The text box spans the full width and two caption-font lines down from kCaptionTop.
  p.drawText(QRect(0, kCaptionTop, width(), 2 * QFontMetrics(face).height()), Qt::AlignCenter, caption_);
}

}  // namespace orva::gui
