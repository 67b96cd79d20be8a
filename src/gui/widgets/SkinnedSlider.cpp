/*
 * Keeps a position in 0..maximum and, while dragged, the pointer's x. The thumb is drawn at that
 * x, and moved reports the ruler position under it whenever that changes. A release or a key
 * stores the snapped position, ends the drag and emits released. Each thumb move repaints only its
 * old and new rectangles.
 */
#include "gui/widgets/SkinnedSlider.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "gui/widgets/SkinPictures.h"

namespace orva::gui {

SkinnedSlider::SkinnedSlider(QWidget* parent)
    : QWidget(parent), track_(skinPicture("Slider_Ruler")), thumb_(skinPicture("Slider_Thumb")) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SkinnedSlider::setRuler(const SliderRuler& ruler, int maximum) {
  ruler_ = ruler;
  // A negative maximum takes the ruler's count (count 8 gives positions 0..8), and the current
  // position is clamped into the new range.
  maximum_ = maximum < 0 ? ruler.count : maximum;
  position_ = std::clamp(position_, 0, maximum_);
  update();
}

void SkinnedSlider::setPosition(int position) {
  const int clamped = std::clamp(position, 0, maximum_);
  // While dragged the thumb stays under the pointer; the release decides.
  if (dragX_) {
    position_ = clamped;
    return;
  }
  moveThumb(std::nullopt, clamped);
}

void SkinnedSlider::setBackground(const QColor& colour) {
  background_ = colour;
  update();
}

// Caps what the ruler reports, so moved and released never exceed maximum_ even when the ruler has
// more cells.
int SkinnedSlider::positionAt(int x) const { return std::min(ruler_.positionAt(x), maximum_); }

// Uses the drag x, or else the ruler's centre of the position, clamped so the whole thumb stays
// inside: a 10-pixel thumb on a 100-pixel slider gives centres 5..95.
int SkinnedSlider::thumbCentre() const {
  const int half = thumb_.width() / 2;
  const int x = dragX_.value_or(ruler_.centreOf(position_));
  return std::clamp(x, half, std::max(half, width() - thumb_.width() + half));
}

QRect SkinnedSlider::thumbRect() const {
  return {thumbCentre() - thumb_.width() / 2, (height() - thumb_.height()) / 2, thumb_.width(), thumb_.height()};
}

void SkinnedSlider::moveThumb(std::optional<int> dragX, int position) {
  const QRect before = thumbRect();
  dragX_ = dragX;
  position_ = position;
  const QRect after = thumbRect();
  if (after != before) update(before.united(after));
}

void SkinnedSlider::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  // The opaque-paint attribute leaves the old pixels in place, so the repainted area is first
  // filled with the slider colour or the window colour.
  painter.fillRect(event->rect(), background_.isValid() ? background_ : palette().color(QPalette::Window));
  // The track picture is one piece of the line: stretched along the slider.
  const int trackTop = (height() - track_.height()) / 2;
  painter.drawPixmap(QRect(0, trackTop, width(), track_.height()), track_);
  if (!isEnabled()) painter.setOpacity(0.4);
  painter.drawPixmap(thumbRect().topLeft(), thumb_);
  painter.end();
  focusFrame_.paint();
}

void SkinnedSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int x = event->position().toPoint().x();
  // A press starts the drag but keeps the position, which only the release replaces.
  moveThumb(x, position_);
  lastMoved_ = positionAt(x);
  emit moved(lastMoved_);
}

void SkinnedSlider::mouseMoveEvent(QMouseEvent* event) {
  if (!dragX_) return;
  const int x = event->position().toPoint().x();
  moveThumb(x, position_);
  const int under = positionAt(x);
  if (under != lastMoved_) {
    lastMoved_ = under;
    emit moved(under);
  }
}

void SkinnedSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragX_) return;
  moveThumb(std::nullopt, positionAt(event->position().toPoint().x()));
  lastMoved_ = -1;
  emit released(position_);
}

void SkinnedSlider::keyPressEvent(QKeyEvent* event) {
  int target = position_;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: target = position_ - 1; break;
    case Qt::Key_Right:
    case Qt::Key_Up: target = position_ + 1; break;
    case Qt::Key_PageDown: target = position_ - 3; break;
    case Qt::Key_PageUp: target = position_ + 3; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = maximum_; break;
    default: QWidget::keyPressEvent(event); return;
  }
  target = std::clamp(target, 0, maximum_);
  // At an end a key emits nothing (at position 0, Left clamps back to 0), and keys do nothing
  // during a drag.
  if (target == position_ || dragX_) return;
  moveThumb(std::nullopt, target);
  emit released(position_);
}

}  // namespace orva::gui
