/*
 * Turns a page's expanded control rows into positioned Control records. buildPage chooses the
 * background, canvas and visible area, then hands each ExpandedControl to a Builder, which leaves
 * out disabled or far-off controls. Builder::place works out the position from the panel origin,
 * the base point, the key offsets and the row step. It also gathers the caption, text style,
 * picture and fill. size() then takes width and height from fixed row values, layout keys, the
 * picture or the measured text.
 */
#include "PageBuilder.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>

#include "Pictures.h"
#include "core/skin/ControlExpansion.h"

namespace layoutview {
namespace {

// Layouts hide a control by moving it at least this far.
constexpr int kHiddenCoordinate = 2145;
// The dialogs' "Msg" picture is opaque only in this box.
constexpr QRect kDialogBox{235, 230, 530, 200};
constexpr int kCheckIndicator = 13;
constexpr int kCheckSpacing = 4;
// Colour channels read from the layout are clamped to 0..255. For example, a value of 300 becomes
// 255 and -5 becomes 0.
constexpr int kMaxColour = 255;
// Swatches take these colours in turn by their offset, so offset 8 uses index 8 % 7 = 1.
const std::array kSwatchColours{QColor(230, 40, 40), QColor(40, 200, 60), QColor(50, 90, 240),
                                QColor(240, 200, 30), QColor(200, 60, 220), QColor(40, 210, 220),
                                QColor(250, 250, 250)};

using orva::ControlKind;
using orva::ExpandedControl;

// Holds references to the layout values and the language table, so it is used only inside
// buildPage while both are alive.
class Builder {
 public:
  Builder(const LayoutValues& layout, const orva::LanguageTable& texts)
      : layout_(layout), texts_(texts), family_(QString::fromStdString(texts.fontName())) {}

  void add(const ExpandedControl& expanded, std::vector<Control>& out) const {
    if (auto control = place(expanded)) out.push_back(std::move(*control));
  }

 private:
  QColor colour(const std::string& stem) const {
    const auto channel = [&](const char* suffix) {
      return std::clamp(layout_.value(stem + suffix), 0, kMaxColour);
    };
    return {channel("_R"), channel("_G"), channel("_B")};
  }

  // The size comes from the row's own key plus its delta (a key value of 12 with delta -2 gives 10
  // points), otherwise from the style's "_Size" key. The colour likewise prefers the row's stem
  // over the style's.
  TextStyle textStyle(const ExpandedControl& expanded) const {
    const orva::FontRef& font = expanded.row.font;
    TextStyle style{.family = family_, .bold = font.bold};
    if (!font.sizeKey.empty()) {
      style.points = layout_.value(font.sizeKey) + font.delta;
    } else if (!expanded.style.empty()) {
      style.points = layout_.value(expanded.style + "_Size");
    }
    if (!font.colourStem.empty()) {
      style.colour = colour(font.colourStem);
    } else if (!expanded.style.empty()) {
      style.colour = colour(expanded.style);
    }
    return style;
  }

  std::optional<Control> place(const ExpandedControl& expanded) const {
    const orva::Row& row = expanded.row;
    // Anything other than exactly 1 under the enable key hides the control.
    if (!expanded.enableKey.empty() && layout_.value(expanded.enableKey) != 1) return std::nullopt;

    QPoint origin;
    // A control placed on a panel is dropped when the panel's point is missing or hidden.
    if (!row.origin.empty()) {
      const auto panel = position(row.origin);
      if (!panel) return std::nullopt;
      origin = *panel;
    }
    QPoint at{row.dx, row.dy};
    if (!expanded.stem.empty()) {
      const auto base = position(expanded.stem);
      if (!base) return std::nullopt;
      at += *base;
    }
    if (!row.dxKey.empty()) at.rx() += layout_.value(row.dxKey);
    if (!row.dyKey.empty()) at.ry() += layout_.value(row.dyKey);
    // Some controls the program itself moves out of view (the speed cells).
    if (const QPoint placed = origin + at; placed.x() >= kHiddenCoordinate || placed.y() >= kHiddenCoordinate) {
      return std::nullopt;
    }

    Control control{.name = QString::fromStdString(expanded.name),
                    .kind = expanded.kind,
                    .text = QString::fromStdString(orva::captionText(expanded.caption, texts_)),
                    .style = textStyle(expanded),
                    .twoLines = row.twoLines,
                    .overlay = row.overlay};
    const std::string& pictureName = expanded.shownPicture();
    QSize pictureSize;
    if (!pictureName.empty()) {
      // The picture is measured even for labels, because the step below may add its width.
      pictureSize = loadPicture(QString::fromStdString(pictureName)).image.size();
      // Labels that follow a row of cells borrow the cell's size for the step only.
      if (expanded.kind != ControlKind::Label) control.picture = QString::fromStdString(pictureName);
    }
    // Each repeat moves by offset × step. A step key of 4 with a picture width of 30 gives 34 per
    // step, so offset 2 moves 68 px right, or down for stepDown rows.
    if (!row.stepKey.empty()) {
      const int step = layout_.value(row.stepKey) +
                       (row.stepAddsPictureWidth ? pictureSize.width() : 0);
      (row.stepDown ? at.ry() : at.rx()) += expanded.offset * step;
    }
    // Only the first dash is replaced, and the dash itself is removed. "Left-Right" becomes "Left
    // \nRight".
    if (!row.wrapKey.empty() && layout_.value(row.wrapKey) == 1) {
      const qsizetype dash = control.text.indexOf(QLatin1Char('-'));
      if (dash >= 0) control.text = control.text.left(dash) + " \n" + control.text.mid(dash + 1);
    }
    // These insets narrow the room that the caption check and the renderer give to a button's
    // caption.
    if (row.spaced) {
      control.captionInsetLeft = layout_.value("Btn_Space_F");
      control.captionInsetRight = layout_.value("Btn_Space_B");
    }
    if (!row.fillStem.empty()) control.fill = colour(row.fillStem);
    // A swatch's cycling colour replaces any fill set from fillStem just above.
    if (expanded.kind == ControlKind::Swatch) {
      control.fill = kSwatchColours[std::size_t(expanded.offset) % kSwatchColours.size()];
    }

    // The size is computed after the caption wrap, so text-based widths measure the wrapped text.
    control.rect = QRect(origin + at, size(expanded, control, pictureSize));
    return control;
  }

  // The width is row.width plus widthScale × the key value when a width key exists. For example,
  // 10 + 2 × 50 = 110. Without a key, a zero width falls back to the picture, then to the text
  // advance. A check box adds 13 + 4 = 17 px for its indicator.
  QSize size(const ExpandedControl& expanded, const Control& control, QSize pictureSize) const {
    const orva::Row& row = expanded.row;
    const QFontMetrics metrics(fontFor(control.style));
    const bool hasPicture = !control.picture.isEmpty();
    int width = row.width;
    if (!expanded.widthKey.empty()) {
      width += row.widthScale * layout_.value(expanded.widthKey);
    } else if (width == 0 && hasPicture) {
      width = pictureSize.width();
    } else if (width == 0) {
      width = metrics.horizontalAdvance(control.text);
      if (expanded.kind == ControlKind::CheckBox) width += kCheckIndicator + kCheckSpacing;
    }
    int height = row.height;
    // A height key replaces row.height entirely, unlike the width key, which adds to it.
    if (!row.heightKey.empty()) {
      height = layout_.value(row.heightKey);
    } else if (height == 0 && hasPicture) {
      height = pictureSize.height();
    } else if (height == 0) {
      // A two-line height is twice the point size, in points rather than font-metric pixels.
      height = row.twoLines ? 2 * control.style.points : metrics.height();
    }
    return {width, height};
  }

  // The point <stem>_X, <stem>_Y; nullopt when a key is missing or the
  // point is far off (hidden).
  std::optional<QPoint> position(const std::string& stem) const {
    const auto x = layout_.get(stem + "_X");
    const auto y = layout_.get(stem + "_Y");
    if (!x || !y || *x >= kHiddenCoordinate || *y >= kHiddenCoordinate) return std::nullopt;
    return QPoint(*x, *y);
  }

  const LayoutValues& layout_;
  const orva::LanguageTable& texts_;
  QString family_;
};

}  // namespace

Page buildPage(orva::PageId page, const orva::PageContext& context, const LayoutValues& layout,
               const orva::LanguageTable& texts) {
  const std::string_view name = orva::pageName(page);
  Page result{.name = QString::fromUtf8(name.data(), qsizetype(name.size()))};
  // Dialogs share one picture whose opaque box is the only area checked for controls outside.
  if (orva::isDialog(page)) {
    result.background = QStringLiteral("Msg");
    result.canvas = loadPicture(result.background).image.size();
    result.visibleArea = kDialogBox;
  } else {
    result.background = QStringLiteral("L%1_BackGround").arg(context.language);
    // The window keeps the size of the first language's background.
    result.canvas = loadPicture(QStringLiteral("L1_BackGround")).image.size();
    result.visibleArea = QRect(QPoint(0, 0), result.canvas);
  }
  const Builder builder(layout, texts);
  // The controls keep the order of expandPage, which the renderer also draws in, so later controls
  // paint over earlier ones.
  for (const ExpandedControl& expanded : orva::expandPage(page, context)) {
    builder.add(expanded, result.controls);
  }
  return result;
}

}  // namespace layoutview
