/*
 * Builds the LED page from the controls of both LED kinds. Each row that matches a choice entry
 * becomes a ClickLabel tied to a `Choice`, which records the positions of its picture and caption
 * in `controls_`. Rows in the shown table become labels, or the speed slider. `relayout` sets the
 * captions, places everything, puts the count caption over the first count cell and chooses which
 * widget takes the focus. `showDocument` updates the pictures and slider from the model, and
 * `showControls` shows each control by placement and group.
 */
#include "gui/pages/led/LedPage.h"

#include <algorithm>

#include <QLabel>

#include "core/lighting/LedEffects.h"
#include "core/session/SettingEdits.h"
#include "gui/pages/ControlPlacement.h"
#include "gui/texts/WindowTexts.h"
#include "gui/widgets/SkinPictures.h"

namespace orva::gui {
namespace {

// Vertical gap, in pixels, between the count caption's bottom and the top of the first count cell.
constexpr int kCountCaptionGap = 3;

constexpr int kLedPicture = 3;

// Both kinds' controls, each once: the page as the streamer kind shows it
// and the two-colour mode pictures.
std::vector<ExpandedControl> ledControls() {
  std::vector<ExpandedControl> controls = expandPage(PageId::Led, {});
  for (ExpandedControl& control : expandPage(PageId::LedTwoColour, {})) {
    const auto sameName = [&](const ExpandedControl& made) { return made.name == control.name; };
    if (std::ranges::none_of(controls, sameName)) controls.push_back(std::move(control));
  }
  return controls;
}

}  // namespace

LedPage::LedPage(PageContext& context, QWidget* parent) : WindowPage(kLedPicture, context, parent) {
  for (const ExpandedControl& control : ledControls()) {
    const std::string_view row = control.row.name;
    for (const LedChoiceRows& choice : ledChoiceRows()) {
      // A row can match the picture or the caption of an entry, so both go to the same choice.
      if (row == choice.image || row == choice.label) addChoiceControl(control, choice, row == choice.image);
    }
    for (const LedShownRow& shown : ledShownRows()) {
      if (row == shown.name) addShownControl(control, shown);
    }
  }
  // Not in the tables: made here, and placed and shown by `relayout` and `showControls`.
  countCaption_ = new QLabel(this);
  countCaption_->setObjectName("lbl_LED_Count");
  countCaption_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

// The first cell of the count bar, or null when no control is cell 1 of that row.
const LedPage::Control* LedPage::firstCountCell() const {
  for (const Control& control : controls_) {
    if (control.control.row.name == std::string_view("Img_MCULEDNum_#") && control.control.index == 1) {
      return &control;
    }
  }
  return nullptr;
}

// Returns the control's position in `controls_`, which `Choice` uses to find the widget.
int LedPage::addControl(const ExpandedControl& control, QWidget* widget, LedGroup group, bool numOrder) {
  widget->setObjectName(QString::fromStdString(control.name));
  controls_.push_back({control, widget, group, numOrder});
  return static_cast<int>(controls_.size()) - 1;
}

void LedPage::addChoiceControl(const ExpandedControl& control, const LedChoiceRows& rows, bool isImage) {
  auto* widget = new ClickLabel(this);
  widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int at = addControl(control, widget, rows.group);
  // Finds the choice already made by the same entry and index, so a picture and its caption share
  // one `Choice`; otherwise a new one is added at the end.
  auto found = std::ranges::find_if(
      choices_, [&](const Choice& choice) { return choice.rows == &rows && choice.index == control.index; });
  if (found == choices_.end()) found = choices_.insert(found, Choice{&rows, control.index});
  Choice& choice = *found;
  if (isImage) {
    choice.image = at;
    // Remembers the picture shown, so that `showDocument` skips choices whose picture has not
    // changed.
    choice.picture = QString::fromStdString(control.shownPicture());
    widget->setPixmap(skinPicture(choice.picture));
    widget->adjustSize();
  } else {
    choice.label = at;
  }
  // `rows` is a table entry, captured by reference, and stays valid for the life of the page.
  connect(widget, &ClickLabel::clicked, this, [this, &rows, index = control.index] { choose(rows, index); });
  connect(widget, &ClickLabel::arrowed, this,
          [this, &rows, index = control.index](int step) { stepInGroup(rows, index, step); });
}

void LedPage::addShownControl(const ExpandedControl& control, const LedShownRow& row) {
  // The speed is edited only when the slider is released, with the position it was released at.
  if (control.kind == ControlKind::Slider) {
    slider_ = new SkinnedSlider(this);
    slider_->setRuler(kBreathSpeedRuler);
    connect(slider_, &SkinnedSlider::released, this, [this](int position) {
      context().hideAllMenus();
      document().edit([position](EditableSettings& state) { releaseLedSpeedSlider(state, position); });
    });
    addControl(control, slider_, row.group);
    return;
  }
  auto* label = new QLabel(this);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Wraps only rows that the skin marks as two lines.
  label->setWordWrap(control.row.twoLines);
  addControl(control, label, row.group, row.numOrder);
}

void LedPage::choose(const LedChoiceRows& rows, int index) {
  context().hideAllMenus();
  document().edit([&rows, index](EditableSettings& state) { rows.choose(state, index); });
}

// Example: with three shown members and the current one at 0, a step of −1 gives (0 − 1 + 3) % 3 =
// 2, the last member.
void LedPage::stepInGroup(const LedChoiceRows& rows, int index, int step) {
  // The group's choices that are shown, in the page's order; the arrows go
  // round, as in a group of radio buttons.
  std::vector<const Choice*> members;
  for (const Choice& choice : choices_) {
    // A member counts only while the widget that would take its focus is visible on the page.
    if (choice.rows->radioGroup == rows.radioGroup && focusTarget(choice)->isVisibleTo(this)) {
      members.push_back(&choice);
    }
  }
  const auto at = std::ranges::find_if(members, [&](const Choice* c) { return c->rows == &rows && c->index == index; });
  // A choice that is not among the shown members does nothing.
  if (at == members.end()) return;
  const int count = static_cast<int>(members.size());
  const Choice& next = *members[((at - members.begin()) + step + count) % count];
  choose(*next.rows, next.index);
  focusTarget(next)->setFocus(Qt::TabFocusReason);  // the keyboard moved it: framed
}

// The caption takes the focus when the choice has one and it was placed; otherwise the picture
// does.
ClickLabel* LedPage::focusTarget(const Choice& choice) const {
  const bool byLabel = choice.label >= 0 && controls_[choice.label].placed;
  return static_cast<ClickLabel*>(controls_[byLabel ? choice.label : choice.image].widget);
}

// Captions are set first, because labels are sized by their text while they are placed. The count
// caption and focus targets follow placement, and visibility comes last.
void LedPage::relayout() {
  for (Control& control : controls_) {
    if (control.control.kind != ControlKind::Label) continue;
    static_cast<QLabel*>(control.widget)->setText(QString::fromStdString(captionText(control.control.caption, *texts())));
  }
  // Labels as wide as their texts move with them.
  const QString family = QString::fromStdString(texts()->fontName());
  for (Control& control : controls_) placeControl(control, *layout(), family);
  if (const Control* cell = firstCountCell()) {
    // In the face and colour of the numbers under the cells.
    const QWidget* number = findChild<QWidget*>("lbl_MCULEDNum_1");
    if (number) {
      countCaption_->setFont(number->font());
      countCaption_->setPalette(number->palette());
    }
    countCaption_->setText(windowText(WindowText::LedCount, context().language()));
    countCaption_->adjustSize();
    // Left-aligned with the first cell, with its bottom `kCountCaptionGap` pixels above the cell's
    // top.
    countCaption_->move(cell->widget->x(), cell->widget->y() - countCaption_->height() - kCountCaptionGap);
  }
  setFocusTargets();
  showControls();
}

void LedPage::placeControl(Control& control, const LayoutFile& layout, const QString& family) {
  ExpandedControl shown = control.control;
  // Num_Order 1: the numbers run down from the left, label i over cell 11 − i.
  if (control.numOrder && context().org().Num_Order == 1) {
    shown.offset = shown.row.last - shown.row.first - shown.offset;
  }
  switch (shown.kind) {
    case ControlKind::Label:
      control.placed = placeLabel(static_cast<QLabel*>(control.widget), shown, layout, family);
      break;
    case ControlKind::Picture:
      control.placed = placeWidget(control.widget, shown, layout, control.widget->size());
      break;
    case ControlKind::Slider:
      slider_->setBackground(stemColour(layout, shown.row.fillStem));
      control.placed = placeWidget(control.widget, shown, layout, {});
      break;
    // The click areas are placed with no size of their own.
    default:  // the click areas over the brightness pictures
      control.placed = placeWidget(control.widget, shown, layout, {});
      break;
  }
}

// For each choice, exactly one of its caption and picture takes the focus, matching `focusTarget`.
void LedPage::setFocusTargets() {
  for (const Choice& choice : choices_) {
    const bool byLabel = choice.label >= 0 && controls_[choice.label].placed;
    if (choice.label >= 0) static_cast<ClickLabel*>(controls_[choice.label].widget)->setFocusable(byLabel);
    static_cast<ClickLabel*>(controls_[choice.image].widget)->setFocusable(!byLabel);
  }
}

void LedPage::showDocument() {
  const ParamModel& model = document().params().model;
  // Passed to every `lit` test; only the bar cells use it.
  const bool sliderStyle = context().org().DPILED_Status;
  for (Choice& choice : choices_) {
    const QString name = ledChoicePicture(*choice.rows, choice.rows->lit(model, choice.index, sliderStyle));
    if (name == choice.picture) continue;
    choice.picture = name;
    static_cast<ClickLabel*>(controls_[choice.image].widget)->setPixmap(skinPicture(name));
  }
  // The slider is reset from the model on every refresh.
  slider_->setPosition(speedSliderPosition(model));
  showControls();
}

void LedPage::showControls() {
  const ParamModel& model = document().params().model;
  for (const Control& control : controls_) {
    // A control shows only when the layout placed it and its group is shown for the model's kind.
    control.widget->setVisible(control.placed && ledGroupShown(control.group, model, control.control.index));
  }
  const Control* cell = firstCountCell();
  // Checked after the cells' visibility is set, so the caption comes and goes with cell 1.
  countCaption_->setVisible(cell && cell->widget->isVisibleTo(this));
}

// The current picture name of the choice whose picture widget has this object name, or an empty
// string when none does.
QString LedPage::picture(const QString& name) const {
  for (const Choice& choice : choices_) {
    if (controls_[choice.image].widget->objectName() == name) return choice.picture;
  }
  return {};
}

}  // namespace orva::gui
