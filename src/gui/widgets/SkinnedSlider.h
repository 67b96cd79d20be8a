#pragma once
// A slider drawn with the skin's track and thumb pictures on the layout's
// slider colour. Its positions and where a release snaps to come from the
// caller's ruler, so every slider of the window (DPI levels, aim, LED speed,
// pointer settings) snaps the same way its page's rule says.
//
// While dragged the thumb follows the pointer and `moved` reports the
// position under it; on release the position snaps and `released` reports
// it. The arrow, Page, Home and End keys move by positions and count as a
// release.

#include <optional>

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "core/skin/SliderRuler.h"
#include "gui/widgets/FocusFrame.h"

namespace orva::gui {

class SkinnedSlider : public QWidget {
  Q_OBJECT
 public:
  explicit SkinnedSlider(QWidget* parent = nullptr);

  // Positions 0..maximum (the ruler's count when `maximum` is negative);
  // a release beyond the last cell stops at the maximum.
  void setRuler(const SliderRuler& ruler, int maximum = -1);
  const SliderRuler& ruler() const { return ruler_; }
  int maximum() const { return maximum_; }
  // Shows `position` without a signal (what the document holds).
  void setPosition(int position);
  int position() const { return position_; }
  bool isDragging() const { return dragX_.has_value(); }
  void setBackground(const QColor& colour);

 signals:
  void moved(int position);
  void released(int position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int positionAt(int x) const;
  int thumbCentre() const;
  QRect thumbRect() const;
  // Moves the thumb, repainting only where it was and where it goes.
  void moveThumb(std::optional<int> dragX, int position);

  SliderRuler ruler_{};
  int maximum_ = 0;
  int position_ = 0;
  // The pointer's x while dragging (left of the slider it is negative).
  std::optional<int> dragX_;
  int lastMoved_ = -1;
  QColor background_;
  QPixmap track_;
  QPixmap thumb_;
  FocusFrame focusFrame_{this};
};

}  // namespace orva::gui
