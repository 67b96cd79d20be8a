#pragma once
// The colour dialog of the pages' swatches (the DPI levels, the fire
// macros), in the page's colours and centred on the window.

#include <functional>

#include <QColor>
#include <QWidget>

#include "core/params/ParamModel.h"
#include "core/skin/LayoutFile.h"

namespace orva::gui {

// Opens the dialog over `window` starting at `colour`; `chosen` gets the
// colour confirmed (nothing happens when it is cancelled). The dialog is
// named "ColorDialog" and deletes itself when it closes.
void openColourDialog(QWidget* window, const QColor& colour, const LayoutFile& layout,
                      std::function<void(const QColor&)> chosen);

// A stored colour (each part kept to a byte) and back.
QColor rgbColour(const Rgb& rgb);
Rgb rgbOf(const QColor& colour);

}  // namespace orva::gui
