#pragma once
// A combo box that shows the dotted focus frame of the skinned controls
// while the keyboard has it: the layout's style sheet gives it a border,
// which hides the style's own focus mark, and the arrows change its value.

#include <QComboBox>
#include <QPaintEvent>

#include "gui/widgets/FocusFrame.h"

namespace orva::gui {

class FramedComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QComboBox::paintEvent(event);
    focusFrame_.paint(kInsideBorder);
  }

 private:
  static constexpr int kInsideBorder = 2;
  FocusFrame focusFrame_{this};
};

}  // namespace orva::gui
