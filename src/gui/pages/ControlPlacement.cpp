/*
 * Turns a page's expanded control into widget geometry, font and colour. A position is the sum of
 * the row's offset, the origin panel's and stem's positions, key offsets and a per-index step. A
 * control whose stem, or whose final position, reaches the hidden coordinate is hidden.
 * placeWidget and placeLabel are the entry points and fall back to a given size where the row has
 * none.
 */
#include "gui/pages/ControlPlacement.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>

#include "gui/widgets/SkinPictures.h"
#include "gui/widgets/SkinStyle.h"

namespace orva::gui {
namespace {

// Layouts take a control out of reach by moving it this far or farther.
constexpr int kHiddenCoordinate = 2145;

// A stem at or past kHiddenCoordinate on either axis gives nothing, so the caller hides the
// control.
std::optional<QPoint> stemPosition(const LayoutFile& layout, const std::string& stem) {
  const LayoutPoint at = layout.position(stem);
  if (at.x >= kHiddenCoordinate || at.y >= kHiddenCoordinate) return std::nullopt;
  return QPoint(at.x, at.y);
}

}  // namespace

std::optional<QPoint> controlPosition(const ExpandedControl& control, const LayoutFile& layout, int pictureWidth) {
  const Row& row = control.row;
  // With an enable key, only the exact value 1 shows the control.
  if (!control.enableKey.empty() && layout.value(control.enableKey) != 1) return std::nullopt;
  QPoint at{row.dx, row.dy};
  // Offsets add up: row (5,3) in an origin panel at (100,40) with its stem at (10,0) starts at
  // (115,43).
  if (!row.origin.empty()) {
    const auto panel = stemPosition(layout, row.origin);
    if (!panel) return std::nullopt;
    at += *panel;
  }
  if (!control.stem.empty()) {
    const auto base = stemPosition(layout, control.stem);
    if (!base) return std::nullopt;
    at += *base;
  }
  if (!row.dxKey.empty()) at.rx() += layout.value(row.dxKey);
  if (!row.dyKey.empty()) at.ry() += layout.value(row.dyKey);
  // Step key 4, with a 20-pixel picture added, gives a step of 24, so the control at offset 3
  // moves 72 pixels right (down with stepDown).
  if (!row.stepKey.empty()) {
    const int step = layout.value(row.stepKey) + (row.stepAddsPictureWidth ? pictureWidth : 0);
    (row.stepDown ? at.ry() : at.rx()) += control.offset * step;
  }
  // The program moves some controls out of view itself (the speed cells).
  if (at.x() >= kHiddenCoordinate || at.y() >= kHiddenCoordinate) return std::nullopt;
  return at;
}

// Fixed width plus widthScale times the key, e.g. 10 + 2×30 = 70; 0 leaves the size to the caller.
int controlWidth(const ExpandedControl& control, const LayoutFile& layout) {
  int width = control.row.width;
  if (!control.widthKey.empty()) width += control.row.widthScale * layout.value(control.widthKey);
  return width;
}

QColor stemColour(const LayoutFile& layout, const std::string& stem) { return layoutColour(layout.colour(stem)); }

QString comboStyle(const QColor& text, const QColor& back, const QColor& border) {
  return QString("QComboBox, QComboBox QAbstractItemView { color: %1; background: %2;"
                 " border: 1px solid %3; selection-background-color: %3; }")
      .arg(text.name(), back.name(), border.name());
}

// Size key plus delta, else <style>_Size; with neither, 0 goes on to captionFont.
QFont controlFont(const ExpandedControl& control, const LayoutFile& layout, const QString& family) {
  const FontRef& font = control.row.font;
  int points = 0;
  if (!font.sizeKey.empty()) {
    points = layout.value(font.sizeKey) + font.delta;
  } else if (!control.style.empty()) {
    points = layout.value(control.style + "_Size");
  }
  return captionFont(family, points, font.bold);
}

QColor controlColour(const ExpandedControl& control, const LayoutFile& layout) {
  const std::string& stem = control.row.font.colourStem.empty() ? control.style : control.row.font.colourStem;
  return stem.empty() ? QColor(Qt::white) : stemColour(layout, stem);
}

bool placeWidget(QWidget* widget, const ExpandedControl& control, const LayoutFile& layout, QSize size) {
  // Labels that follow a row of cells step by the cells' picture, not by their own width.
  const int pictureWidth =
      control.picture.empty() ? size.width() : skinPicture(QString::fromStdString(control.picture)).width();
  const auto at = controlPosition(control, layout, pictureWidth);
  // Visibility is set on every call, so a widget hidden under one layout reappears when a later
  // one places it.
  widget->setVisible(at.has_value());
  if (!at) return false;
  const int width = controlWidth(control, layout);
  const int height = control.row.height;
  widget->setGeometry(QRect(*at, QSize(width > 0 ? width : size.width(), height > 0 ? height : size.height())));
  return true;
}

bool placeLabel(QLabel* label, const ExpandedControl& control, const LayoutFile& layout, const QString& family) {
  const QFont font = controlFont(control, layout, family);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, controlColour(control, layout));
  label->setPalette(palette);
  const QFontMetrics metrics(font);
  int width = controlWidth(control, layout);
  if (width <= 0) width = metrics.horizontalAdvance(label->text()) + 2;
  // A two-line caption is at least twice its point size high: 9 pt gives 18 when the line height
  // is 14.
  const int height = control.row.twoLines ? std::max(2 * font.pointSize(), metrics.height()) : metrics.height();
  return placeWidget(label, control, layout, QSize(width, height));
}

}  // namespace orva::gui
