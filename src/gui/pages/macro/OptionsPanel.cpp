/*
 * Owns the option pictures with their captions and the two number fields, all parented to the
 * page, and writes every choice into the session's options. take is called once per expanded
 * control and claims the controls it owns. show places them and remembers which of them the layout
 * left visible, so setVisible can hide them and later restore exactly those. refresh repaints the
 * pictures and the field states from the session's options. choose emits storedOptionChanged for
 * stop and repetition changes; delay-mode choices and fixed-delay edits emit nothing.
 */
#include "gui/pages/macro/OptionsPanel.h"

#include <array>

#include <QSignalBlocker>

#include "gui/pages/ControlPlacement.h"
#include "gui/widgets/SkinPictures.h"

namespace orva::gui {
namespace {

// An option is drawn by a picture row and a caption row; clicking either one chooses it.
struct OptionRows {
  std::string_view picture;
  std::string_view caption;
  MacroOption option;
};

constexpr std::array<OptionRows, 7> kOptions{{
    {"LED_RecDelay", "IB_RecDelay", MacroOption::RecDelay},
    {"LED_DelayTime", "IB_DelayTime", MacroOption::DelayTime},
    {"LED_NoDelay", "IB_NoDelay", MacroOption::NoDelay},
    {"Img_ReleaseStop", "IB_ReleaseStop", MacroOption::ReleaseStop},
    {"Img_ReleaseContiue", "IB_ReleaseContiue", MacroOption::ReleaseContinue},
    {"Img_CircleTimes", "IB_CircleTimes", MacroOption::CircleTimes},
    {"Img_CircleAll", "IB_CircleAll", MacroOption::CircleAll},
}};

}  // namespace

OptionsPanel::OptionsPanel(MacroSession& session, QWidget* page)
    : QObject(page),
      session_(session),
      page_(page),
      delay_(new NumberEdit(kDelayFieldRule, session.options().fixedDelayMs, page)),
      times_(new NumberEdit(kRepeatTimesFieldRule, session.options().repeatCount, page)) {
  delay_->setObjectName("Edt_Delay");
  times_->setObjectName("Edt_Circle_Times");
  // A new delay only updates the options in memory; no signal is emitted.
  connect(delay_, &NumberEdit::valueEdited, this, [this](int ms) { session_.options().fixedDelayMs = ms; });
  connect(times_, &NumberEdit::valueEdited, this, [this](int times) {
    session_.options().repeatCount = times;
    // A repeat count matters only under Times repetition, so only then is the change reported.
    if (session_.options().repetition == Repetition::Times) emit storedOptionChanged();
  });
}

bool OptionsPanel::take(const ExpandedControl& control) {
  const std::string& row = control.row.name;
  QWidget* made = nullptr;
  // Both fields already exist from the constructor; take only claims them for placing.
  if (row == "Edt_Delay") made = delay_;
  if (row == "Edt_Circle_Times") made = times_;
  for (const OptionRows& option : kOptions) {
    if (row != option.picture && row != option.caption) continue;
    auto* label = new ClickLabel(page_);
    label->setObjectName(QString::fromStdString(control.name));
    connect(label, &ClickLabel::clicked, this, [this, which = option.option] { choose(which); });
    // A caption is handed to captions_ for its text and position and returns at once, so it never
    // joins placed_.
    if (row == option.caption) {
      label->setFocusable(true);
      captions_.add(label, control);
      all_.push_back(label);
      return true;
    }
    // Every picture starts as unchosen; refresh then shows the chosen ones.
    label->setPixmap(skinPicture("RdS_D"));
    label->adjustSize();
    pictures_.emplace_back(option.option, label);
    made = label;
  }
  if (row == "lbl_MS") {
    auto* label = new QLabel(page_);
    label->setObjectName("lbl_MS");
    captions_.add(label, control);
    all_.push_back(label);
    return true;
  }
  // Rows this panel does not know return false, so the caller can handle them.
  if (made == nullptr) return false;
  placed_.emplace_back(made, control);
  all_.push_back(made);
  return true;
}

void OptionsPanel::show(const LayoutFile& layout, const LanguageTable& texts) {
  captions_.show(layout, texts);
  const QString family = QString::fromStdString(texts.fontName());
  layoutShows_.clear();
  // Each widget keeps its own size when placed.
  for (auto& [widget, control] : placed_) placeWidget(widget, control, layout, widget->size());
  // Read after placing, so this records what the layout chose; setVisible(true) later shows only
  // these widgets.
  for (QWidget* widget : all_) layoutShows_.emplace_back(widget, !widget->isHidden());
  setVisible(visible_);
  delay_->applyLayout(layout, family);
  times_->applyLayout(layout, family);
  refresh();
}

void OptionsPanel::setVisible(bool visible) {
  visible_ = visible;
  for (const auto& [widget, placed] : layoutShows_) widget->setVisible(visible && placed);
}

void OptionsPanel::setRecording(bool recording) {
  recording_ = recording;
  for (auto& [option, label] : pictures_) {
    // Only the delay-mode pictures are disabled; the stop and repetition options stay usable while
    // recording.
    if (option == MacroOption::RecDelay || option == MacroOption::DelayTime || option == MacroOption::NoDelay) {
      label->setEnabled(!recording);
    }
  }
  for (QWidget* widget : all_) {
    const QString name = widget->objectName();
    // Captions are found by object name, which take set from the control's name.
    if (name == "IB_RecDelay" || name == "IB_DelayTime" || name == "IB_NoDelay") widget->setEnabled(!recording);
  }
  refresh();
}

bool OptionsPanel::chosen(MacroOption option) const {
  const MacroOptions& o = session_.options();
  switch (option) {
    case MacroOption::RecDelay: return o.delayMode == DelayMode::Recorded;
    case MacroOption::DelayTime: return o.delayMode == DelayMode::Fixed;
    case MacroOption::NoDelay: return o.delayMode == DelayMode::None;
    case MacroOption::ReleaseStop: return o.stopMode == StopMode::StopOnRelease;
    case MacroOption::ReleaseContinue: return o.stopMode == StopMode::PlayToEnd;
    case MacroOption::CircleTimes: return o.repetition == Repetition::Times;
    case MacroOption::CircleAll: return o.repetition == Repetition::Endless;
  }
  // Reached only for a value outside the listed options.
  return false;
}

void OptionsPanel::takeFields() {
  // QSignalBlocker silences both fields until the function returns, so nothing they emit while
  // being read reaches the valueEdited handlers.
  const QSignalBlocker quietDelay(delay_);
  const QSignalBlocker quietTimes(times_);
  session_.options().fixedDelayMs = delay_->take();
  session_.options().repeatCount = times_->take();
}

QString OptionsPanel::picture(MacroOption option) const { return chosen(option) ? "RdS_E" : "RdS_D"; }

void OptionsPanel::refresh() {
  for (auto& [option, label] : pictures_) label->setPixmap(skinPicture(picture(option)));
  const MacroOptions& o = session_.options();
  delay_->setValue(o.fixedDelayMs);
  // The delay can be typed only in Fixed mode and only when no recording runs.
  delay_->setReadOnly(recording_ || o.delayMode != DelayMode::Fixed);
  delay_->setGrey(recording_);
  times_->setValue(o.repeatCount);
  // The repeat field is disabled unless Times is chosen, and read-only while a recording runs.
  times_->setEnabled(o.repetition == Repetition::Times);
  times_->setReadOnly(recording_);
  times_->setGrey(recording_);
}

void OptionsPanel::choose(MacroOption option) {
  const bool delayOption =
      option == MacroOption::RecDelay || option == MacroOption::DelayTime || option == MacroOption::NoDelay;
  // During a recording, delay choices are ignored; the other options still change.
  if (delayOption && recording_) return;
  MacroOptions& o = session_.options();
  bool stored = false;
  switch (option) {
    case MacroOption::RecDelay: o.delayMode = DelayMode::Recorded; break;
    case MacroOption::DelayTime: o.delayMode = DelayMode::Fixed; break;
    case MacroOption::NoDelay: o.delayMode = DelayMode::None; break;
    case MacroOption::ReleaseStop: o.stopMode = StopMode::StopOnRelease; stored = true; break;
    case MacroOption::ReleaseContinue: o.stopMode = StopMode::PlayToEnd; stored = true; break;
    // A repetition option toggles; choosing one clears the other.
    case MacroOption::CircleTimes:
      // Choosing CircleTimes when Times is set gives Once; when Endless is set it gives Times,
      // which clears Endless.
      o.repetition = o.repetition == Repetition::Times ? Repetition::Once : Repetition::Times;
      stored = true;
      break;
    case MacroOption::CircleAll:
      o.repetition = o.repetition == Repetition::Endless ? Repetition::Once : Repetition::Endless;
      stored = true;
      break;
  }
  // Repainted before the signal, so listeners see the new pictures.
  refresh();
  if (stored) emit storedOptionChanged();
}

}  // namespace orva::gui
