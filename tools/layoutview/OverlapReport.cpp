/*
 * Checks a built Page for layout problems and writes them as report lines. findOverlaps compares
 * every pair of checked controls and keeps each non-empty intersection. It stores pointers into
 * page.controls, so the result is only usable while that Page is alive and its controls are
 * unchanged. describeProblems lists overlaps first, then controls not fully inside the visible
 * area, then captions that do not fit their control, measured with the control's own font.
 */
#include "OverlapReport.h"

#include <QFontMetrics>

namespace layoutview {
namespace {

using orva::ControlKind;

// The most lines a two-line caption may wrap to before it counts as cut.
constexpr int kWrapLines = 2;
// A height large enough that boundingRect limits the wrapping by width only.
constexpr int kUnboundedHeight = 10000;

// Overlays, click areas, panels and empty rectangles are skipped, so they are never reported as
// overlapping anything.
bool checked(const Control& control) {
  return !control.overlay && control.kind != ControlKind::ClickArea &&
         control.kind != ControlKind::Panel && !control.rect.isEmpty();
}

QString describe(const QRect& rect) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString named(const Control& control) { return control.name + ' ' + describe(control.rect); }

// The width a caption gets inside its control, or -1 when the
// control has none to overflow (pictures, self-sizing texts).
int captionRoom(const Control& control) {
  switch (control.kind) {
    case ControlKind::Button:
      return control.rect.width() - control.captionInsetLeft - control.captionInsetRight;
    case ControlKind::Label:
      return control.rect.width();
    default:
      return -1;
  }
}

QString captionProblem(const Control& control) {
  const int room = captionRoom(control);
  // Kinds without room, and blank or whitespace-only captions, never report a problem.
  if (room < 0 || control.text.trimmed().isEmpty()) return {};
  const QFontMetrics metrics(fontFor(control.style));
  if (control.twoLines) {
    // Word wrap cannot break a single word, so a long word makes needed.width() exceed room. That
    // case is checked as well as the line count.
    const QRect needed = metrics.boundingRect(QRect(0, 0, room, kUnboundedHeight),
                                              Qt::TextWordWrap, control.text);
    // Rounds up to whole lines. For example, a height of 35 with a line spacing of 16 gives (35 +
    // 15) / 16 = 3 lines, which is cut.
    const int lines = (needed.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing();
    if (lines <= kWrapLines && needed.width() <= room) return {};
    return QStringLiteral("caption cut: %1 \"%2\" needs %3 lines at width %4 (widest line %5 px)")
        .arg(named(control), control.text.simplified()).arg(lines).arg(room).arg(needed.width());
  }
  const int width = metrics.horizontalAdvance(control.text);
  if (width <= room) return {};
  return QStringLiteral("caption cut: %1 \"%2\" needs %3 px, has %4")
      .arg(named(control), control.text.simplified()).arg(width).arg(room);
}

}  // namespace

std::vector<Overlap> findOverlaps(const Page& page) {
  std::vector<Overlap> found;
  const auto& controls = page.controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!checked(controls[i])) continue;
    // Starting at i + 1 visits each unordered pair once and never pairs a control with itself.
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (!checked(controls[j])) continue;
      const QRect area = controls[i].rect.intersected(controls[j].rect);
      if (!area.isEmpty()) found.push_back({&controls[i], &controls[j], area});
    }
  }
  return found;
}

QStringList describeProblems(const Page& page, const std::vector<Overlap>& overlaps) {
  QStringList lines;
  for (const Overlap& overlap : overlaps) {
    // The reported size is the intersection's area. A 10×4 intersection prints as 40 px.
    lines << QStringLiteral("overlap: %1 and %2, %3 px")
                 .arg(named(*overlap.first), named(*overlap.second))
                 .arg(overlap.area.width() * overlap.area.height());
  }
  for (const Control& control : page.controls) {
    // QRect::contains(QRect) requires the whole control rectangle to lie inside, so a control
    // crossing the edge by one pixel is listed.
    if (!page.visibleArea.contains(control.rect)) {
      lines << QStringLiteral("outside %1: %2").arg(describe(page.visibleArea), named(control));
    }
  }
  for (const Control& control : page.controls) {
    const QString problem = captionProblem(control);
    if (!problem.isEmpty()) lines << problem;
  }
  return lines;
}

}  // namespace layoutview
