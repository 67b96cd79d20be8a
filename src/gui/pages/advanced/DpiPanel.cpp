/*
 * Runs the DPI part of the advanced page. take() creates widgets for level captions, values,
 * checks, sliders, swatches, the count box and the aim slider, and files each one by level. show()
 * keeps the layout and texts, places everything, then calls showDocument(), which does nothing
 * until both are known. Clicks, slider releases, count picks and colour picks all go through
 * Document::edit. Only a slider being moved updates its value label directly.
 */
#include "gui/pages/advanced/DpiPanel.h"

#include <QPainter>

#include "core/keys/AimKeyRewrite.h"
#include "core/lighting/DpiLevels.h"
#include "core/lighting/LedEffects.h"
#include "core/session/SettingEdits.h"
#include "gui/pages/ColourDialog.h"
#include "gui/pages/ControlPlacement.h"
#include "gui/texts/PageTexts.h"
#include "gui/widgets/SkinPictures.h"
#include "gui/widgets/SkinStyle.h"

namespace orva::gui {
namespace {

// Marks widgets the layout placed, so showIfPlaced never reveals a control the layout left out.
const char* const kPlacedProperty = "placedByLayout";

void showIfPlaced(QWidget* widget, bool wanted) {
  widget->setVisible(widget->property(kPlacedProperty).toBool() && wanted);
}

// Paints the picture at 35% opacity onto a transparent pixmap of the same size.
QPixmap dimmed(const QPixmap& picture) {
  QPixmap out(picture.size());
  out.fill(Qt::transparent);
  QPainter painter(&out);
  painter.setOpacity(0.35);
  painter.drawPixmap(0, 0, picture);
  return out;
}

}  // namespace

DpiPanel::DpiPanel(PageContext& context, QWidget* page) : QObject(page), context_(context), page_(page) {}

// Returns false for rows this panel does not own, so the page can pass them on. The control's
// index is 1-based: level 1 fills levels_[0].
bool DpiPanel::take(const ExpandedControl& control) {
  const std::string& row = control.row.name;
  const QString name = QString::fromStdString(control.name);
  const int level = control.index;
  QWidget* made = nullptr;
  // Captions and value labels go to captions_ and return early; they skip placed_ and the shared
  // naming at the end.
  if (row == "lbl_DPI#") {
    auto* caption = new ClickLabel(page_);
    connect(caption, &ClickLabel::clicked, this, [this, level] {
      // Where the count box is shown, the captions are only captions.
      if (countBoxShown_) return;
      document().edit([level](EditableSettings& s) { clickDpiLevel(s, level); });
    });
    levels_[level - 1].caption = caption;
    captions_.add(caption, control);
    caption->setObjectName(name);
    return true;
  }
  if (row == "lbl_DPI#Value" || row == "lbl_AIMKeyValue") {
    auto* value = new QLabel(page_);
    (row == "lbl_AIMKeyValue" ? aimValue_ : levels_[level - 1].value) = value;
    captions_.add(value, control);
    value->setObjectName(name);
    return true;
  }
  if (row == "lbl_AIMKey" || row == "lbl_DPI_Setting" || row == "lbl_DPI_Value" || row == "lbl_DPI_Note") {
    auto* label = new QLabel(page_);
    label->setObjectName(name);
    captions_.add(label, control);
    return true;
  }
  // A click makes the level active, but only when the current model has that level in use.
  if (row == "Img_DPI#") {
    auto* check = new ClickLabel(page_);
    check->setFocusable(true);
    check->setPixmap(skinPicture("CbS_D"));
    connect(check, &ClickLabel::clicked, this, [this, level] {
      if (!dpiLevelInUse(document().params().model, level)) return;
      document().edit([level](EditableSettings& s) { setActiveDpi(s, level); });
    });
    levels_[level - 1].check = check;
    made = check;
  } else if (row == "slider_DPI#" || row == "slider_DPI8") {
    auto* slider = new SkinnedSlider(page_);
    slider->setRuler(dpiSliderRuler(context_.org().DPI_Count));
    // slider_DPI8 is the aim slider. Moving a slider shows the value text at once; only releasing
    // it writes the document.
    const bool aim = row == "slider_DPI8";
    connect(slider, &SkinnedSlider::moved, this, [this, aim, level](int position) {
      QLabel* value = aim ? aimValue_ : levels_[level - 1].value;
      value->setText(valueText(position));
    });
    connect(slider, &SkinnedSlider::released, this, [this, aim, level](int position) {
      aim ? aimReleased(position) : levelReleased(level, position);
    });
    (aim ? aimSlider_ : levels_[level - 1].slider) = slider;
    made = slider;
  } else if (row == "Img_DPI#Col") {
    auto* swatch = new ColourSwatch(page_);
    connect(swatch, &ColourSwatch::clicked, this, [this, level] { chooseColour(level); });
    levels_[level - 1].swatch = swatch;
    made = swatch;
  } else if (row == "cbb_DPICount") {
    countBox_ = new FramedComboBox(page_);
    for (int count = kMinDpiCount; count <= kMaxDpiCount; ++count) countBox_->addItem(QString::number(count));
    connect(countBox_, &QComboBox::activated, this, [this](int index) {
      context_.hideAllMenus();
      document().edit([index](EditableSettings& s) { setDpiCount(s, index + kMinDpiCount); });
    });
    made = countBox_;
  }
  if (made == nullptr) return false;
  made->setObjectName(name);
  placed_.emplace_back(made, control);
  return true;
}

// For each level: check, slider, swatch; then the count box and the aim slider.
QList<QWidget*> DpiPanel::focusChain() const {
  QList<QWidget*> chain;
  for (const Level& level : levels_) chain << level.check << level.slider << level.swatch;
  chain << countBox_ << aimSlider_;
  return chain;
}

void DpiPanel::show(const LayoutFile& layout, const LanguageTable& texts) {
  layout_ = layout;
  texts_ = texts;
  const QString family = QString::fromStdString(texts.fontName());
  captions_.show(layout, texts);
  placeAll(layout, family);
  // This is set before showDocument, which hides checks and colours captions by it.
  countBoxShown_ = layout.value("DPI_Count_Visible") == 1;
  showDocument();
}

// Size order: the widget's size hint, then the row's size, then a label's pixmap size, which
// overrides both. The count box always takes the row's size.
void DpiPanel::placeAll(const LayoutFile& layout, const QString& family) {
  for (auto& [widget, control] : placed_) {
    const QSize natural = widget == countBox_ ? QSize() : widget->sizeHint();
    QSize size = natural.isValid() ? natural : QSize(control.row.width, control.row.height);
    if (auto* check = qobject_cast<QLabel*>(widget); check && !check->pixmap().isNull()) size = check->pixmap().size();
    widget->setProperty(kPlacedProperty, placeWidget(widget, control, layout, size));
  }
  const QColor text = stemColour(layout, "Color_D_notSelected");
  countBox_->setFont(captionFont(family, layout.value("Size_D")));
  countBox_->setStyleSheet(
      comboStyle(text, stemColour(layout, "Color_D_Back"), stemColour(layout, "Color_D_Border")));
  const QColor slider = stemColour(layout, "Color_BG_Slider");
  for (const Level& level : levels_) level.slider->setBackground(slider);
  aimSlider_->setBackground(slider);
}

// Text for a slider index from the language table; empty until texts are known.
QString DpiPanel::valueText(int index) const {
  return texts_ ? QString::fromStdString(texts_->text(dpiValueKey(index))) : QString();
}

void DpiPanel::levelReleased(int level, int position) {
  document().edit([level, position](EditableSettings& s) { setDpiLevel(s, level, position); });
}

// The slider is enabled only while some button is an aim key.
void DpiPanel::aimReleased(int position) {
  document().edit([position](EditableSettings& s) { setAimValue(s, static_cast<std::uint8_t>(position)); });
}

void DpiPanel::chooseColour(int level) {
  // The levels' colours light the streamer LED only.
  if (document().ledType() != LedType::MCULED) return;
  context_.hideAllMenus();
  openColourDialog(page_->window(), levels_[level - 1].swatch->colour(), *layout_, [this, level](const QColor& colour) {
    document().edit([level, colour](EditableSettings& s) { setDpiColour(s, level, rgbOf(colour)); });
  });
}

// The count box index is the count minus kMinDpiCount.
void DpiPanel::showDocument() {
  if (!layout_ || !texts_) return;
  const ParamModel& model = document().params().model;
  countBox_->setCurrentIndex(dpiCount(model) - kMinDpiCount);
  // Runs before the levels, which show or hide their swatches by the result.
  updateSwatchVisibility();
  for (int level = 1; level <= kDpiLevels; ++level) showLevel(level, model);
  showAim();
}

void DpiPanel::showAim() {
  const ParameterState& params = document().params();
  // The value is that of the aim keys: without one there is nothing to set.
  const bool hasAimKey = RefreshAIMKey(params.ProfileCodes1, params.ProfileCodes2).has_value();
  aimSlider_->setEnabled(hasAimKey);
  aimSlider_->setStatusTip(hasAimKey ? QString() : noAimKeyHint(context_.language(), *texts_));
  // While the slider is dragged, the label keeps showing the dragged position.
  if (!aimSlider_->isDragging()) aimValue_->setText(valueText(params.AimValue));
  aimSlider_->setPosition(params.AimValue);
}

void DpiPanel::showLevel(int level, const ParamModel& model) {
  const Level& controls = levels_[level - 1];
  const bool inUse = dpiLevelInUse(model, level);
  // cb_CurrentCPI is 0-based: level 3 is active when it holds 2.
  const bool active = model.cb_CurrentCPI == level - 1;
  // A level out of use keeps its check image, dimmed, and takes no click.
  const QPixmap check = skinPicture(active ? "CbS_E" : "CbS_D");
  controls.check->setPixmap(inUse ? check : dimmed(check));
  controls.check->setFocusable(inUse);
  controls.slider->setEnabled(inUse);
  controls.swatch->setEnabled(inUse);
  // With the count box shown, out-of-use checks are hidden; without it they stay visible, dimmed.
  showIfPlaced(controls.check, inUse || !countBoxShown_);
  // Without the count box, a caption's colour marks whether its level is in use, and only then can
  // it take focus, matching its click handler.
  if (!countBoxShown_) {
    QPalette palette = controls.caption->palette();
    palette.setColor(QPalette::WindowText,
                     stemColour(*layout_, inUse ? "Color_D_Selected" : "Color_D_notSelected"));
    controls.caption->setPalette(palette);
  }
  controls.caption->setFocusable(!countBoxShown_);
  // A level without a value shows the first one and keeps its slider.
  const ComboIndex& index = model.cb_CPI[level - 1];
  if (!controls.slider->isDragging()) controls.value->setText(valueText(index.value_or(0)));
  if (index) controls.slider->setPosition(*index);
  controls.swatch->setColour(rgbColour(model.edt_CPIColor[level - 1]));
  showIfPlaced(controls.swatch, swatchesShown_);
}

// A read LED type wins over the model's; with neither, MCULED is assumed.
void DpiPanel::updateSwatchVisibility() {
  const std::optional<LedType> read = document().ledType();
  const LedType kind = read ? *read : document().params().model.ledType.value_or(LedType::MCULED);
  // With the breathing LED the swatches stay as they were.
  if (kind != LedType::BreLED) swatchesShown_ = ledKindControls(kind).colourSwatches;
}

}  // namespace orva::gui
