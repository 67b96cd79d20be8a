#pragma once
// The dotted frame of a skinned control that has the focus. It shows once
// the keyboard is in use (the focus came by Tab, or a key was pressed), not
// when the window merely gave the control the focus, so mouse users never
// see it.

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace orva::gui {

class FocusFrame {
 public:
  void focusIn(const QFocusEvent* event) {
    shown_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
             event->reason() == Qt::ShortcutFocusReason;
  }
  void focusOut() { shown_ = false; }
  // A key reached the control: the user works with the keyboard.
  void keyPressed(QWidget* widget) {
    if (!shown_) widget->update();
    shown_ = true;
  }
  void paint(QWidget* widget) const {
    if (!shown_ || !widget->hasFocus()) return;
    QPainter painter(widget);
    painter.setPen(QPen(widget->palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(widget->rect().adjusted(0, 0, -1, -1));
  }

 private:
  bool shown_ = false;
};

}  // namespace orva::gui
