#pragma once
// A control as placed on a rendered page: what it is, where it lies and what
// it shows. Produced from the core's page controls and a layout, consumed by
// the renderer and the overlap report.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

#include "core/skin/PageControls.h"

namespace layoutview {

struct TextStyle {
  QString family;
  int points = 0;
  QColor colour{};
  bool bold = false;
};

// Points at the 96 dpi the layouts were made for.
QFont fontFor(const TextStyle& style);

struct Control {
  QString name{};
  orva::ControlKind kind = orva::ControlKind::Picture;
  QRect rect{};
  QString picture{};
  QString text{};
  TextStyle style{};
  QColor fill{};
  int captionInsetLeft = 0;   // page buttons leave room for the picture's ends
  int captionInsetRight = 0;
  bool twoLines = false;      // label wraps into two lines
  bool overlay = false;       // lies over others by design: not overlap-checked
};

struct Page {
  QString name{};
  QString background{};  // the window's or the dialog's picture, at (0, 0)
  QSize canvas{};
  QRect visibleArea{};  // what must hold every control (window or dialog box)
  std::vector<Control> controls{};
};

}  // namespace layoutview
