/*
 * Paints a colour under the frame picture, faded while disabled, with the focus frame drawn last;
 * a left click released inside the swatch, or Space or Enter, emits clicked.
 */
#include "gui/widgets/ColourSwatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "gui/widgets/SkinPictures.h"

namespace orva::gui {

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent), frame_(skinPicture("Col_F")) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  resize(frame_.size());
}

void ColourSwatch::setColour(const QColor& colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!isEnabled()) painter.setOpacity(0.4);
  // Inset one pixel on every side, so the frame's outer edge comes only from the picture.
  painter.fillRect(rect().adjusted(1, 1, -1, -1), colour_);
  painter.drawPixmap(0, 0, frame_);
  painter.end();
  focusFrame_.paint();
}


// Accepting the press keeps it from going to the parent, so the release comes here.
void ColourSwatch::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ColourSwatch::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit clicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace orva::gui
