/*
 * Builds the pointer sliders, their tick captions and the two boxes from layout rows, then keeps
 * them showing what the pointer source holds. take() creates the widgets by row name, and show()
 * places them and calls showSettings(). The source's changed signal calls showSettings() again
 * after each change. Every user action goes to the source through edit(), which does nothing when
 * the context supplies no source; in that case show() hides the controls and showSettings()
 * returns at once.
 */
#include "gui/pages/advanced/PointerPanel.h"

#include <algorithm>

#include "gui/pages/ControlPlacement.h"
#include "gui/texts/PageTexts.h"
#include "gui/widgets/SkinPictures.h"

namespace orva::gui {
namespace {

struct SliderRow {
  const char* slider;
  const char* ticks;
  PointerSlider which;
};
constexpr std::array<SliderRow, 3> kSliderRows{{
    {"slider_Spd", "lbl_Spd#", PointerSlider::Speed},
    {"slider_DbSpd", "lbl_DbSpd#", PointerSlider::DoubleClick},
    {"slider_SrcSpd", "lbl_ScrSpd#", PointerSlider::Wheel},
}};
constexpr const char* kCaptions[] = {"lbl_Mouse_Speed", "lbl_Is_Control", "lbl_Double_Click", "lbl_Roller_Speed",
                                     "lbl_Roll_All_Screen"};

const char* picture(bool checked) { return checked ? "CbS_E" : "CbS_D"; }

}  // namespace

PointerPanel::PointerPanel(PageContext& context, QWidget* page)
    : QObject(page), context_(context), page_(page), source_(context.pointer()) {
  if (source_) connect(source_, &SettingsSource::changed, this, &PointerPanel::showSettings);
}

bool PointerPanel::take(const ExpandedControl& control) {
  const std::string& row = control.row.name;
  const QString name = QString::fromStdString(control.name);
  // A table row's tick caption goes to the captions, like the plain captions below.
  for (const SliderRow& slider : kSliderRows) {
    if (row == slider.ticks) {
      addCaption(control);
      return true;
    }
    if (row != slider.slider) continue;
    auto* made = new SkinnedSlider(page_);
    made->setRuler(kPointerSliderRuler, kLastSliderStep - kFirstSliderStep);
    // Only the release of a slider edits the source, with the position at release.
    connect(made, &SkinnedSlider::released, this, [this, which = slider.which](int position) {
      edit([which, position](PointerState& s) { sliderReleased(s, which, position); });
    });
    made->setObjectName(name);
    sliders_[static_cast<std::size_t>(slider.which)] = made;
    placed_.emplace_back(made, control);
    return true;
  }
  if (std::ranges::find(kCaptions, row) != std::end(kCaptions)) {
    addCaption(control);
    return true;
  }
  const bool precision = row == "Img_IsControl" || row == "lbl_IsControl";
  if (!precision && row != "Img_IsScreen" && row != "lbl_IsScreen") return false;
  auto* label = new ClickLabel(page_);
  label->setObjectName(name);
  connect(label, &ClickLabel::clicked, this, [this, precision] {
    context_.hideAllMenus();
    // The wheel slider is out of use while a screen at a time is on.
    edit(precision ? lbl_IsControlClick : lbl_IsScreenClick);
  });
  // A box's Img_ row becomes its picture and its lbl_ row its click area; both toggle the same
  // setting.
  Box& box = precision ? precision_ : screen_;
  if (row.starts_with("Img_")) {
    label->setPixmap(skinPicture("CbS_D"));
    label->adjustSize();
    box.image = label;
  } else {
    label->setFocusable(true);  // the click area lies over the image and takes the focus for it
    box.area = label;
  }
  placed_.emplace_back(label, control);
  return true;
}

void PointerPanel::addCaption(const ExpandedControl& control) {
  auto* caption = new QLabel(page_);
  caption->setObjectName(QString::fromStdString(control.name));
  captions_.add(caption, control);
  captionLabels_.push_back(caption);
}

QList<QWidget*> PointerPanel::focusChain() const {
  return {slider(PointerSlider::Speed), precision_.area, slider(PointerSlider::DoubleClick),
          slider(PointerSlider::Wheel), screen_.area};
}

void PointerPanel::show(const LayoutFile& layout, const LanguageTable& texts) {
  captions_.show(layout, texts);
  // Without a place to keep them there are no pointer settings to show.
  if (!source_) std::ranges::for_each(captionLabels_, &QLabel::hide);
  for (auto& [widget, control] : placed_) {
    // The box images go in at the size adjustSize() gave their picture; the other widgets pass an
    // empty size.
    const QSize size = widget == precision_.image || widget == screen_.image ? widget->size() : QSize();
    // Without a source, any widget that placeWidget shows is hidden again at once.
    if (placeWidget(widget, control, layout, size) && !source_) widget->hide();
  }
  // Every slider slot is used here, so all three slider rows must have been taken before show().
  for (SkinnedSlider* slider : sliders_) slider->setBackground(stemColour(layout, "Color_BG_Slider"));
  // The click areas are raised above the images so that they get the clicks.
  for (ClickLabel* area : {precision_.area, screen_.area}) area->raise();
  showSettings();
}

void PointerPanel::edit(const std::function<void(PointerState&)>& change) {
  if (source_) source_->edit(change);
}

void PointerPanel::showSettings() {
  if (!source_) return;
  const PointerState& state = source_->state();
  // Source steps are offset by kFirstSliderStep, so a step equal to kFirstSliderStep sits at
  // position 0.
  slider(PointerSlider::Speed)->setPosition(state.SpeedStep - kFirstSliderStep);
  slider(PointerSlider::DoubleClick)->setPosition(state.DoubleClickStep - kFirstSliderStep);
  SkinnedSlider* wheel = slider(PointerSlider::Wheel);
  wheel->setEnabled(!state.screenAtATime());
  // While one screen at a time is on, the wheel slider is disabled and shows LastWheelStep instead
  // of WheelStep.
  wheel->setPosition((state.screenAtATime() ? state.LastWheelStep : state.WheelStep) - kFirstSliderStep);
  setBoxPicture(precision_, precisionPicture_, state.precision());
  setBoxPicture(screen_, screenPicture_, state.screenAtATime());
  showHints();
}

void PointerPanel::setBoxPicture(Box& box, QString& shown, bool checked) {
  // The picture name is remembered, so the pixmap is set only when the state changes.
  if (shown == picture(checked)) return;
  shown = picture(checked);
  box.image->setPixmap(skinPicture(shown));
}

void PointerPanel::showHints() {
  // source_ is not checked here; this is reached only from showSettings(), after its check.
  const std::optional<PointerWrite>& write = source_->lastWrite();
  const auto tip = [&](PointerSetting setting) {
    // Before any write there is nothing to report, so every tip is empty.
    return write ? pointerSettingHint(*write, setting, context_.language()) : QString();
  };
  slider(PointerSlider::Speed)->setStatusTip(tip(PointerSetting::Speed));
  slider(PointerSlider::DoubleClick)->setStatusTip(tip(PointerSetting::DoubleClick));
  slider(PointerSlider::Wheel)->setStatusTip(tip(PointerSetting::Wheel));
  for (ClickLabel* label : {precision_.image, precision_.area}) label->setStatusTip(tip(PointerSetting::Precision));
  // The screen box shares the wheel setting's hint.
  for (ClickLabel* label : {screen_.image, screen_.area}) label->setStatusTip(tip(PointerSetting::Wheel));
}

}  // namespace orva::gui
