#pragma once
// The dotted frame of a skinned control that has the focus. It shows once
// the keyboard is in use (the focus came by Tab, or a key was pressed), not
// when the window merely gave the control the focus, so mouse users never
// see it. It watches the control's focus and key events itself; the control
// only calls paint() at the end of its paintEvent.

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QPainter>
#include <QWidget>

namespace orva::gui {

class FocusFrame : public QObject {
 public:
  explicit FocusFrame(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }

  // `inset`: pixels inside the control's edge (clear of a drawn border).
  void paint(int inset = 0) const {
    if (!shown_ || !widget_->hasFocus()) return;
    QPainter painter(widget_);
    painter.setPen(QPen(widget_->palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(widget_->rect().adjusted(inset, inset, -1 - inset, -1 - inset));
  }

 protected:
  // Seen before the control handles the event, so a key that reached it
  // shows the frame in the repaint it causes.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        shown_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        widget_->update();
        break;
      }
      case QEvent::FocusOut:
        shown_ = false;
        widget_->update();
        break;
      case QEvent::KeyPress:
        if (!shown_) widget_->update();
        shown_ = true;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QWidget* widget_;
  bool shown_ = false;
};

}  // namespace orva::gui
