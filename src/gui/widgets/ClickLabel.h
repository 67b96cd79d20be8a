#pragma once
// A label that reports a left click (the check images and option captions
// of the pages). A focusable one also reports Space and Enter, and shows a
// dotted frame while the keyboard has it there, so the page works from the
// keyboard; where a page listens, it reports the arrows too (a step within
// a radio group).

#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "gui/widgets/FocusFrame.h"

namespace orva::gui {

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  void setFocusable(bool focusable) { setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus); }

 signals:
  void clicked();
  // Left or Up: −1, Right or Down: +1.
  void arrowed(int step);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  }
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      emit clicked();
      return;
    }
    const int step = arrowStep(event->key());
    if (step != 0 && isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::arrowed))) {
      emit arrowed(step);
      return;
    }
    QLabel::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    focusFrame_.paint();
  }

 private:
  static int arrowStep(int key) {
    if (key == Qt::Key_Left || key == Qt::Key_Up) return -1;
    if (key == Qt::Key_Right || key == Qt::Key_Down) return 1;
    return 0;
  }

  FocusFrame focusFrame_{this};
};

}  // namespace orva::gui
