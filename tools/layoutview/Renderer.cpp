/*
 * Paints a built Page into an ARGB image. renderPage fills the canvas with a checker board, draws
 * the background picture at the top left, then draws every control in page order, so later
 * controls cover earlier ones. When outlining is on, it adds a frame coloured by control kind and,
 * last of all, a translucent red fill over each overlap area. Pictures are clipped to their
 * control and captions to their room. Controls the program draws at run time become bordered boxes
 * that show their name when they have no text.
 */
#include "Renderer.h"

#include <QFontMetrics>
#include <QPainter>

#include "Pictures.h"

namespace layoutview {
namespace {

using orva::ControlKind;

// See-through parts of the window show as a checker board.
constexpr int kCheckerCell = 16;
const QColor kCheckerLight{70, 70, 70};
const QColor kCheckerDark{50, 50, 50};
const QColor kBoxBorder{150, 150, 150};
const QColor kBoxName{160, 160, 160};
const QColor kEditFill = Qt::white;
const QColor kOverlapFill{255, 0, 0, 110};
constexpr int kBoxNamePixels = 9;
constexpr int kTextPadding = 3;
// These must equal the check box room added to the width when the page is built, or the caption no
// longer lines up after the indicator.
constexpr int kCheckIndicator = 13;
constexpr int kCheckSpacing = 4;
constexpr int kComboArrowWidth = 16;

QColor outlineColour(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return {255, 220, 0};
    case ControlKind::Button: return {0, 230, 255};
    case ControlKind::ClickArea: return {255, 120, 255};
    case ControlKind::Panel: return {255, 255, 255};
    case ControlKind::Picture: return {120, 255, 120};
    default: return {255, 140, 0};
  }
}

void drawChecker(QPainter& painter, QSize size) {
  for (int y = 0; y < size.height(); y += kCheckerCell) {
    for (int x = 0; x < size.width(); x += kCheckerCell) {
      // Neighbouring cells alternate. For example, (16, 0) gives 1, which is dark, and (16, 16)
      // gives 2, which is light.
      const bool light = ((x + y) / kCheckerCell) % 2 == 0;
      painter.fillRect(x, y, kCheckerCell, kCheckerCell, light ? kCheckerLight : kCheckerDark);
    }
  }
}

// Pictures are shown at their own size, cut to the control.
void drawPicture(QPainter& painter, const Control& control) {
  if (control.picture.isEmpty()) return;
  // save/restore keeps the clip from limiting later drawing.
  painter.save();
  painter.setClipRect(control.rect);
  painter.drawImage(control.rect.topLeft(), loadPicture(control.picture).image);
  painter.restore();
}

void drawText(QPainter& painter, const QRect& rect, const Control& control, int flags) {
  painter.save();
  painter.setClipRect(rect);
  painter.setFont(fontFor(control.style));
  painter.setPen(control.style.colour);
  painter.drawText(rect, flags, control.text);
  painter.restore();
}

// A box for a control the program draws itself; without text of its own it
// shows its name in small.
void drawBox(QPainter& painter, const Control& control, const QColor& fill) {
  // An invalid (default) QColor means no fill, so only the border is drawn.
  if (fill.isValid()) painter.fillRect(control.rect, fill);
  painter.setPen(kBoxBorder);
  // Shrinking by one pixel keeps the 1-px frame inside the control rectangle.
  painter.drawRect(control.rect.adjusted(0, 0, -1, -1));
  if (!control.text.isEmpty()) return;
  QFont font;
  font.setPixelSize(kBoxNamePixels);
  painter.setFont(font);
  painter.setPen(kBoxName);
  painter.drawText(control.rect.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignBottom, control.name);
}

void drawSlider(QPainter& painter, const Control& control) {
  drawBox(painter, control, control.fill);
  const QImage ruler = loadPicture(QStringLiteral("Slider_Ruler")).image;
  const QImage thumb = loadPicture(QStringLiteral("Slider_Thumb")).image;
  painter.save();
  painter.setClipRect(control.rect);
  // The ruler is stretched to the control's width and centred vertically. The thumb sits at the
  // left end, also centred.
  const int rulerTop = control.rect.center().y() - ruler.height() / 2;
  painter.drawImage(QRect(control.rect.left(), rulerTop, control.rect.width(), ruler.height()), ruler);
  painter.drawImage(control.rect.left(), control.rect.center().y() - thumb.height() / 2, thumb);
  painter.restore();
}

void drawControl(QPainter& painter, const Control& control) {
  const QRect& rect = control.rect;
  switch (control.kind) {
    case ControlKind::Picture:
    case ControlKind::Panel:
      drawPicture(painter, control);
      break;
    case ControlKind::Button:
      drawPicture(painter, control);
      drawText(painter,
               rect.adjusted(control.captionInsetLeft, 0, -control.captionInsetRight, 0), control,
               Qt::AlignCenter);
      break;
    case ControlKind::Label: {
      // Two-line labels get the room of two lines even where the box is lower.
      QRect room = rect;
      if (control.twoLines) {
        // For example, a line spacing of 15 and a box height of 20 give a room 30 high. Because
        // the clip is this room, the text may spill below the box.
        const int lines = QFontMetrics(fontFor(control.style)).lineSpacing() * 2;
        room.setHeight(std::max(rect.height(), lines));
      }
      drawText(painter, room, control,
               Qt::AlignLeft | Qt::AlignTop | (control.twoLines ? Qt::TextWordWrap : 0));
      break;
    }
    case ControlKind::Edit:
      // Edits without a fill of their own are drawn white.
      drawBox(painter, control, control.fill.isValid() ? control.fill : kEditFill);
      drawText(painter, rect.adjusted(kTextPadding, 0, -kTextPadding, 0), control, Qt::AlignCenter);
      break;
    case ControlKind::List:
      drawBox(painter, control, control.fill);
      break;
    case ControlKind::Combo:
      drawBox(painter, control, control.fill);
      drawText(painter, rect.adjusted(kTextPadding, 0, -kComboArrowWidth, 0), control,
               Qt::AlignLeft | Qt::AlignVCenter);
      painter.setPen(kBoxBorder);
      // The divider sits kComboArrowWidth from the right edge, matching the text room cut off
      // above.
      painter.drawLine(rect.right() - kComboArrowWidth, rect.top(), rect.right() - kComboArrowWidth,
                       rect.bottom());
      break;
    case ControlKind::Slider:
      drawSlider(painter, control);
      break;
    case ControlKind::Swatch:
      // The fill goes first, so a picture with transparent parts shows the swatch colour through
      // them.
      painter.fillRect(rect, control.fill);
      drawPicture(painter, control);
      break;
    case ControlKind::CheckBox: {
      // The indicator is centred on the row. A centre y of 50 gives a top of 50 - 6 = 44.
      const QRect box(rect.left(), rect.center().y() - kCheckIndicator / 2, kCheckIndicator,
                      kCheckIndicator);
      painter.setPen(control.style.colour);
      painter.drawRect(box.adjusted(0, 0, -1, -1));
      drawText(painter, rect.adjusted(kCheckIndicator + kCheckSpacing, 0, 0, 0), control,
               Qt::AlignLeft | Qt::AlignVCenter);
      break;
    }
    // Click areas are invisible and appear only in the outline view.
    case ControlKind::ClickArea:
      break;
  }
}

void drawOutlines(QPainter& painter, const Page& page, const std::vector<Overlap>& overlaps) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  for (const Control& control : page.controls) {
    const bool outlined = control.kind == ControlKind::Panel || control.kind == ControlKind::ClickArea;
    // Overlays get no frame unless they are panels or click areas, which are always framed.
    if (control.overlay && !outlined) continue;
    QPen pen(outlineColour(control.kind));
    pen.setWidth(1);
    if (control.kind == ControlKind::ClickArea) pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(control.rect.adjusted(0, 0, -1, -1));
  }
  // Overlaps are filled after all frames, so the red shows on top of them.
  for (const Overlap& overlap : overlaps) painter.fillRect(overlap.area, kOverlapFill);
  painter.restore();
}

}  // namespace

QImage renderPage(const Page& page, const std::vector<Overlap>& overlaps, const RenderOptions& options) {
  // The new image is not cleared, but the checker board covers the whole canvas before anything
  // else is drawn.
  QImage image(page.canvas, QImage::Format_ARGB32);
  QPainter painter(&image);
  drawChecker(painter, page.canvas);
  painter.drawImage(0, 0, loadPicture(page.background).image);
  for (const Control& control : page.controls) drawControl(painter, control);
  if (options.outline) drawOutlines(painter, page, overlaps);
  return image;
}

}  // namespace layoutview
