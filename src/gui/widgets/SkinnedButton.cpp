#include "gui/widgets/SkinnedButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "gui/widgets/SkinPictures.h"

namespace orva::gui {
namespace {

// The mark: a dot this far in from the top-right corner.
constexpr double kMarkInset = 9;
constexpr double kMarkRadius = 3;
constexpr double kDisabledOpacity = 0.45;
constexpr int kCaptionPadding = 3;         // kept free at each end of a caption
constexpr int kSmallestCaptionPoints = 7;  // a caption is made no smaller to fit

}  // namespace

SkinnedButton::SkinnedButton(const ButtonLook& look, QWidget* parent) : QWidget(parent), look_(look) {
  setAttribute(Qt::WA_TranslucentBackground);
  show(look_.normal);
  resize(picture_.size());
}

void SkinnedButton::setLook(const ButtonLook& look) {
  look_ = look;
  show(selected_ ? look_.selected : (hovered_ ? look_.hover : look_.normal));
}

void SkinnedButton::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void SkinnedButton::setCaptionStyle(const QFont& font, const QColor& colour) {
  setFont(font);
  captionColour_ = colour;
  update();
}

void SkinnedButton::setCaptionMargins(int front, int back) {
  marginFront_ = front;
  marginBack_ = back;
  update();
}

void SkinnedButton::setSelected(bool selected) {
  selected_ = selected;
  pressed_ = false;
  show(selected_ ? look_.selected : (hovered_ ? look_.hover : look_.normal));
}

QString SkinnedButton::shownPicture() const { return shown_; }

void SkinnedButton::setFollowsPointer(bool follows) { followsPointer_ = follows; }

void SkinnedButton::setFocusable(bool focusable) { setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus); }

void SkinnedButton::setCaptionAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void SkinnedButton::show(const QString& name) {
  const QString chosen = name.isEmpty() ? look_.normal : name;
  if (chosen == shown_) return;
  shown_ = chosen;
  picture_ = skinPicture(chosen);
  update();
}

void SkinnedButton::setMark(const QColor& colour) {
  if (mark_ == colour) return;
  mark_ = colour;
  update();
}

void SkinnedButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A button that cannot be used now shows it by fading.
  if (!isEnabled()) p.setOpacity(kDisabledOpacity);
  p.drawPixmap(rect(), picture_);
  if (mark_.isValid()) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(mark_);
    p.drawEllipse(QPointF(width() - kMarkInset, kMarkInset), kMarkRadius, kMarkRadius);
  }
  if (!caption_.isEmpty()) {
    const QRect room = rect().adjusted(marginFront_, 0, -marginBack_, 0);
    p.setPen(captionColour_);
    p.setFont(fittingFont(room.width() - 2 * kCaptionPadding));
    p.drawText(room, alignment_, caption_);
  }
  p.end();
  focusFrame_.paint();
}

QFont SkinnedButton::fittingFont(int width) const {
  // A caption longer than its picture (a longer word of another language)
  // is set smaller rather than cut.
  QFont face = font();
  while (face.pointSize() > kSmallestCaptionPoints && QFontMetrics(face).horizontalAdvance(caption_) > width) {
    face.setPointSize(face.pointSize() - 1);
  }
  return face;
}

void SkinnedButton::enterEvent(QEnterEvent*) {
  hovered_ = true;
  if (!selected_ && followsPointer_) show(look_.hover);
  emit entered();
}

void SkinnedButton::leaveEvent(QEvent*) {
  hovered_ = false;
  pressed_ = false;
  if (!selected_ && followsPointer_) show(look_.normal);
  emit left();
}

void SkinnedButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  if (!selected_) show(look_.pressed.isEmpty() ? look_.hover : look_.pressed);
}

void SkinnedButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  const bool inside = rect().contains(event->position().toPoint());
  // A clicked button keeps its pressed picture until the pointer leaves it.
  if (!selected_ && !inside) show(look_.normal);
  if (!selected_ && inside && look_.pressed.isEmpty() && followsPointer_) show(look_.hover);
  if (inside) emit clicked();
}

void SkinnedButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  // As a click: the pressed picture, then the action.
  if (!selected_) show(look_.pressed.isEmpty() ? look_.hover : look_.pressed);
  emit clicked();
}

void SkinnedButton::focusOutEvent(QFocusEvent* event) {
  // A key-pressed picture does not outlive the focus unless the pointer is on it.
  if (!selected_ && !hovered_ && !pressed_) show(look_.normal);
  QWidget::focusOutEvent(event);
}

}  // namespace orva::gui
