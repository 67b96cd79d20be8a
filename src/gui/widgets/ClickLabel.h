#pragma once
// A label that reports a left click (the check images and option captions
// of the pages). A focusable one also reports Space and Enter, and shows a
// dotted frame while the keyboard has it there, so the page works from the
// keyboard.

#include <QKeyEvent>
#include <QLabel>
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
    QLabel::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    focusFrame_.paint();
  }

 private:
  FocusFrame focusFrame_{this};
};

}  // namespace orva::gui
