#pragma once
// A colour swatch: the colour under the skin's frame picture ("Col_F"),
// clickable (the DPI levels' and the fire macros' colours).

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "gui/widgets/FocusFrame.h"

namespace orva::gui {

class ColourSwatch : public QWidget {
  Q_OBJECT
 public:
  explicit ColourSwatch(QWidget* parent = nullptr);

  void setColour(const QColor& colour);
  QColor colour() const { return colour_; }
  QSize sizeHint() const override { return frame_.size(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QColor colour_ = Qt::black;
  QPixmap frame_;
  FocusFrame focusFrame_{this};
};

}  // namespace orva::gui
