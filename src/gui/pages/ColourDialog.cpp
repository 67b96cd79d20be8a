/*
 * Builds a non-native Qt colour dialog coloured from the layout's stems, centres it over the given
 * window and opens it without blocking, so `chosen` runs only once a colour is accepted. It also
 * converts a stored Rgb triple to a QColor and back.
 */
#include "gui/pages/ColourDialog.h"

#include <QColorDialog>

#include "gui/pages/ControlPlacement.h"

namespace orva::gui {
namespace {

// Its text on the edits' ground, its buttons a shade lighter, selections in
// the colour of a chosen DPI level.
QPalette dialogPalette(const LayoutFile& layout) {
  const QColor text = stemColour(layout, "Color_D_notSelected");
  const QColor ground = stemColour(layout, "Color_BG_Slider");
  QPalette palette;
  palette.setColor(QPalette::Window, ground);
  palette.setColor(QPalette::Base, stemColour(layout, "Color_D_Back"));
  palette.setColor(QPalette::AlternateBase, ground);
  palette.setColor(QPalette::Button, ground.lighter(180));
  palette.setColor(QPalette::Mid, stemColour(layout, "Color_D_Border"));
  palette.setColor(QPalette::Highlight, stemColour(layout, "Color_D_Selected"));
  palette.setColor(QPalette::HighlightedText, Qt::black);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
  return palette;
}

}  // namespace

void openColourDialog(QWidget* window, const QColor& colour, const LayoutFile& layout,
                      std::function<void(const QColor&)> chosen) {
  auto* dialog = new QColorDialog(colour, window);
  dialog->setObjectName("ColorDialog");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  dialog->setPalette(dialogPalette(layout));
  // The dialog is the connection's context, so the connection goes when the dialog deletes itself
  // on close; colorSelected fires only on acceptance.
  QObject::connect(dialog, &QColorDialog::colorSelected, dialog, std::move(chosen));
  dialog->adjustSize();
  // adjustSize runs first so the size is final: an 800×600 window at (100,50) has centre
  // (499,349), so a 500×400 dialog moves to (249,149).
  const QRect over = window->geometry();
  dialog->move(over.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
  dialog->open();
}

// Each channel keeps only its low byte, so a stored 300 becomes 44 rather than 255.
QColor rgbColour(const Rgb& rgb) { return {rgb[0] & 0xFF, rgb[1] & 0xFF, rgb[2] & 0xFF}; }

Rgb rgbOf(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

}  // namespace orva::gui
