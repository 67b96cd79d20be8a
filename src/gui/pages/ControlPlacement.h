#pragma once
// Places a page's controls as the layout says, from the page's rows
// (core/skin/PageControls.h): position, size, font and colour. The pages
// make their widgets from the expanded rows and hand each to these helpers,
// so the window puts a control where the layout preview draws it.

#include <optional>

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "core/skin/ControlExpansion.h"
#include "core/skin/LayoutFile.h"

class QLabel;

namespace orva::gui {

// Top-left corner of `control`; nothing when the layout leaves it out (its
// enable key is not 1) or puts it out of the window's reach (layouts hide
// controls that way). `pictureWidth` is that of the row's picture, for
// rows whose cells step by it.
std::optional<QPoint> controlPosition(const ExpandedControl& control, const LayoutFile& layout,
                                      int pictureWidth = 0);

// The width the row gives (a fixed width and/or a layout key); 0 when the
// row leaves it to the picture or the text.
int controlWidth(const ExpandedControl& control, const LayoutFile& layout);

// The caption's font and colour: the row's font reference, else its label
// style stem.
QFont controlFont(const ExpandedControl& control, const LayoutFile& layout, const QString& family);
QColor controlColour(const ExpandedControl& control, const LayoutFile& layout);

// A layout colour stem (<stem>_R/_G/_B) as a colour.
QColor stemColour(const LayoutFile& layout, const std::string& stem);

// A combo box in the layout's colours, its open list included (Qt's own
// list would stay light and its items hard to read on it).
QString comboStyle(const QColor& text, const QColor& back, const QColor& border);

// Moves `widget` to the control's place, or hides it when the layout
// leaves the control out; `size` when the row gives none. True when shown.
bool placeWidget(QWidget* widget, const ExpandedControl& control, const LayoutFile& layout, QSize size);

// A caption label: placed, sized (the row's width, else the text's; two
// lines high where the row says so), with its font and colour. True when
// shown.
bool placeLabel(QLabel* label, const ExpandedControl& control, const LayoutFile& layout, const QString& family);

}  // namespace orva::gui
