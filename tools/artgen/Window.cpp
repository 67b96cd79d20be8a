/*
 * Draws the main window background and the message dialog frame as images, from fixed layout
 * constants in window pixels. windowBackground fills a vertical body gradient, then paints header,
 * tab strip, content panel, bottom bar and outer frame in that order, each over the earlier ones.
 * Only after the painter is destroyed does cutSeeThrough make everything outside the rounded
 * window shape see-through. dialogFrame follows the same pattern, with one box layer and a plain
 * rectangular cut. The helpers share no state beyond the painter they are handed, and each sets
 * its own pen before stroking.
 */
#include "Window.h"

#include "Brand.h"
#include "Canvas.h"
#include "Style.h"

namespace artgen {

namespace {

// Bands of the window, in window pixels; the layout places the controls on
// them.
constexpr double kCornerRadius = 16;
// The header spans y 0..56 and the tab strip 58..132, leaving a 2-pixel gap where the body
// gradient shows. The panel starts at 134 and the bottom bar at 556.
constexpr double kHeaderBottom = 56;
constexpr double kTabTop = 58;
constexpr double kTabBottom = 132;
constexpr QRectF kContentPanel{20, 134, 990, 418};
constexpr double kPanelRadius = 8;
constexpr double kBottomTop = 556;
// The page-tab groove covers x 116..726 and y 61..98.
constexpr QRectF kPageTabGroove{116, 61, 610, 37};
// Three language buttons 116 pixels apart, from x = 610.
constexpr QRectF kLanguageGroove{604, 25, 354, 37};
constexpr QPointF kBrandOrigin{26, 28};
// The plinth box spans x 400..640 from y 556, under the web button.
constexpr QRectF kWebPlinth{400, 556, 240, 100};
constexpr double kBracket = 16;

void drawHeader(QPainter& p) {
  QLinearGradient g(0, 0, 0, kHeaderBottom);
  g.setColorAt(0, kSurfaceTop);
  g.setColorAt(1, kSurface);
  p.fillRect(QRectF(0, 0, kWindowSize.width(), kHeaderBottom), g);

  // Faint slanted texture in the free middle of the header, fading out at
  // both ends.
  QLinearGradient fade(300, 0, 900, 0);
  fade.setColorAt(0, QColor(255, 255, 255, 0));
  fade.setColorAt(0.5, QColor(255, 255, 255, 10));
  fade.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(QPen(QBrush(fade), 1));
  // Each line rises from (x, 56) to (x + 24, 1), stepping 9 pixels from 300 to 867. The pen's
  // alpha peaks at 10 near x 600 and falls to 0 at 300 and 900.
  for (double x = 300; x < 880; x += 9) p.drawLine(QPointF(x, kHeaderBottom), QPointF(x + 24, 1));

  p.setPen(QPen(kLine, kHairline));
  // The half-pixel offset centres the line on a pixel row so it does not smear across two rows.
  p.drawLine(QPointF(0, kHeaderBottom + 0.5), QPointF(kWindowSize.width(), kHeaderBottom + 0.5));
  QLinearGradient accent(20, 0, 300, 0);
  accent.setColorAt(0, kAccent);
  accent.setColorAt(1, QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 0));
  // The accent bar runs from x 20 to 300 and fades from full accent to transparent.
  p.fillRect(QRectF(20, kHeaderBottom - 0.5, 280, 2), accent);

  drawBrand(p, kBrandOrigin);
}

void drawGroove(QPainter& p, const QRectF& r) {
  // Inset by half a pixel so the stroke stays on whole pixels inside r.
  const QPainterPath path = roundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5);
  p.fillPath(path, kWell);
  p.setPen(QPen(kLineFaint, kHairline));
  p.drawPath(path);
}

void drawTabStrip(QPainter& p) {
  p.fillRect(QRectF(0, kTabTop, kWindowSize.width(), kTabBottom - kTabTop), kSurfaceLow);
  drawGroove(p, kPageTabGroove);
  drawGroove(p, kLanguageGroove);
}

void drawCornerBrackets(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kAccent, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  // Inset by 1 so the 2-pixel pen stays inside r. Each bracket is an L with 16-pixel arms, drawn
  // top-left, top-right, bottom-left, bottom-right.
  const double l = r.left() + 1, t = r.top() + 1, rt = r.right() - 1, b = r.bottom() - 1;
  p.drawPolyline(QPolygonF({{l, t + kBracket}, {l, t}, {l + kBracket, t}}));
  p.drawPolyline(QPolygonF({{rt - kBracket, t}, {rt, t}, {rt, t + kBracket}}));
  p.drawPolyline(QPolygonF({{l, b - kBracket}, {l, b}, {l + kBracket, b}}));
  p.drawPolyline(QPolygonF({{rt - kBracket, b}, {rt, b}, {rt, b - kBracket}}));
}

void drawContentPanel(QPainter& p) {
  const QPainterPath panel = roundedRect(kContentPanel.adjusted(0.5, 0.5, -0.5, -0.5), kPanelRadius);
  p.fillPath(panel, kPanel);
  p.setPen(QPen(kLine, kHairline));
  p.drawPath(panel);
  drawCornerBrackets(p, kContentPanel);
}

void drawBottomBar(QPainter& p) {
  const double height = kWindowSize.height() - kBottomTop;
  QLinearGradient g(0, kBottomTop, 0, kWindowSize.height());
  g.setColorAt(0, kSurfaceLow);
  g.setColorAt(1, kSurface);
  p.fillRect(QRectF(0, kBottomTop, kWindowSize.width(), height), g);

  // A slanted plinth under the web button with an underglow along its foot.
  QPainterPath plinth;
  // The plinth is a trapezoid: its top edge runs the full 240 pixels, and its foot is inset 14 on
  // each side, 10 pixels above the box bottom.
  plinth.moveTo(kWebPlinth.left(), kWebPlinth.top());
  plinth.lineTo(kWebPlinth.right(), kWebPlinth.top());
  plinth.lineTo(kWebPlinth.right() - 14, kWebPlinth.bottom() - 10);
  plinth.lineTo(kWebPlinth.left() + 14, kWebPlinth.bottom() - 10);
  plinth.closeSubpath();
  p.fillPath(plinth, kWell);
  p.setPen(QPen(kLineFaint, kHairline));
  p.drawPath(plinth);
  QPainterPath foot;
  foot.moveTo(kWebPlinth.left() + 30, kWebPlinth.bottom() - 10.5);
  foot.lineTo(kWebPlinth.right() - 30, kWebPlinth.bottom() - 10.5);
  // The glow is painted before the stroke so the 1.2-pixel accent line sits on top of it. The foot
  // runs 180 pixels, 30 in from each plinth side.
  glow(p, foot, kAccent, 2, 3);
  p.setPen(QPen(kAccent, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(foot);
}

void drawOuterFrame(QPainter& p) {
  // Two rings are drawn. The light one follows the window edge with radius 15.5, and the highlight
  // sits one pixel inside with radius 14.5, both inside the 16-pixel cut.
  const QRectF outer(0.5, 0.5, kWindowSize.width() - 1, kWindowSize.height() - 1);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kLineLight, kHairline));
  p.drawPath(roundedRect(outer, kCornerRadius - 0.5));
  p.setPen(QPen(kHighlight, kHairline));
  p.drawPath(roundedRect(outer.adjusted(1, 1, -1, -1), kCornerRadius - 1.5));
}

void drawDialogBox(QPainter& p) {
  const QRectF box(kDialogBox);
  QLinearGradient g(0, box.top(), 0, box.bottom());
  g.setColorAt(0, kSurfaceTop);
  g.setColorAt(0.3, kSurface);
  g.setColorAt(1, kSurfaceLow);
  p.fillRect(box, g);

  // Footer well for the two buttons.
  const QRectF footer(box.left() + 1, box.bottom() - 62, box.width() - 2, 61);
  p.fillRect(footer, kPanel);
  p.setPen(QPen(kLineFaint, kHairline));
  p.drawLine(QPointF(footer.left(), footer.top() + 0.5), QPointF(footer.right(), footer.top() + 0.5));

  p.setPen(QPen(kLineLight, kHairline));
  p.setBrush(Qt::NoBrush);
  p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));

  QLinearGradient top(box.left(), 0, box.right(), 0);
  top.setColorAt(0, QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 40));
  top.setColorAt(0.5, kAccent);
  top.setColorAt(1, QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 40));
  // A 2-pixel accent stripe along the top is full strength in the middle and alpha 40 at both
  // ends.
  p.fillRect(QRectF(box.left() + 1, box.top() + 1, box.width() - 2, 2), top);
  QLinearGradient sheen(0, box.top() + 3, 0, box.top() + 40);
  sheen.setColorAt(0, QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 28));
  sheen.setColorAt(1, QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 0));
  // The sheen fades from alpha 28 to 0 over the 37 pixels below the stripe.
  p.fillRect(QRectF(box.left() + 1, box.top() + 3, box.width() - 2, 37), sheen);
  drawCornerBrackets(p, box);
}

}  // namespace

QImage windowBackground() {
  QImage image = opaqueCanvas(kWindowSize, kSurface);
  {
    QPainter p(&image);
    prepare(p);
    QLinearGradient body(0, 0, 0, kWindowSize.height());
    body.setColorAt(0, kSurface);
    body.setColorAt(1, kSurfaceLow);
    p.fillRect(image.rect(), body);
    drawHeader(p);
    drawTabStrip(p);
    drawContentPanel(p);
    drawBottomBar(p);
    drawOuterFrame(p);
  }
  // Pixels outside the 16-pixel rounded corners become see-through.
  return cutSeeThrough(image, roundedRect(QRectF(QPointF(0, 0), kWindowSize), kCornerRadius));
}

QImage dialogFrame() {
  QImage image = opaqueCanvas(kDialogSize, kSurface);
  {
    QPainter p(&image);
    prepare(p);
    drawDialogBox(p);
  }
  QPainterPath box;
  // Everything in the kDialogSize canvas outside kDialogBox becomes see-through.
  box.addRect(QRectF(kDialogBox));
  return cutSeeThrough(image, box);
}

}  // namespace artgen
