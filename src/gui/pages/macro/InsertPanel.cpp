/*
 * Builds and shows the insert panel's widgets. The constructor makes the fixed widgets and hides
 * them. take(control) claims layout rows by name, creates the row-specific labels and buttons, and
 * records each in placed_. show(layout, texts) applies texts, fonts and positions, then records in
 * layoutShows_ which widgets the layout left visible. showFields combines that record with open_
 * and the chosen action to set visibility. It only touches widgets recorded there, so every row
 * must be taken before show, and show must run before opening shows anything.
 */
#include "gui/pages/macro/InsertPanel.h"

#include <array>

#include "core/macros/editor/FieldRules.h"
#include "gui/pages/ControlPlacement.h"
#include "gui/widgets/SkinPictures.h"
#include "gui/widgets/SkinStyle.h"

namespace orva::gui {
namespace {

// CB_Insert's items, in the order of InsertAction.
constexpr std::array<const char*, 8> kActionKeys{"Str410", "Str411", "Str412", "Str413",
                                                 "Str440", "Str441", "Str442", "Str443"};
// control.offset indexes this array, so the expanded record-delay rows need offsets 0..2.
constexpr std::array<DelayMode, 3> kRecordModes{DelayMode::Recorded, DelayMode::Fixed, DelayMode::None};
// The axis fields' captions stand this far left of them, a little lower.
constexpr QPoint kAxisLabelOffset(-64, 2);

bool keyAction(InsertAction action) { return action == InsertAction::KeyFront || action == InsertAction::KeyBack; }
bool xAction(InsertAction action) { return action == InsertAction::XAxisFront || action == InsertAction::XAxisBack; }
bool yAction(InsertAction action) { return action == InsertAction::YAxisFront || action == InsertAction::YAxisBack; }

}  // namespace

InsertPanel::InsertPanel(QWidget* page)
    : QObject(page),
      page_(page),
      back_(new QLabel(page)),
      list_(new QComboBox(page)),
      delay_(new NumberEdit(kDelayFieldRule, kDefaultInsertDelayMs, page)),
      x_(new NumberEdit(kMoveFieldRule, kDefaultMoveValue, page)),
      y_(new NumberEdit(kMoveFieldRule, kDefaultMoveValue, page)),
      xLabel_(new QLabel(page)),
      yLabel_(new QLabel(page)) {
  back_->setObjectName("Img_InsertBase");
  x_->setObjectName("edt_XAxisValue");
  y_->setObjectName("edt_YAxisValue");
  xLabel_->setObjectName("lbl_XAxisValue");
  yLabel_->setObjectName("lbl_YAxisValue");
  // Until show replaces them, the items carry the table keys. Their order must match InsertAction,
  // because action() casts the current index.
  for (std::size_t i = 0; i < kActionKeys.size(); ++i) list_->addItem(kActionKeys[i]);
  // Choosing another action re-decides which fields are visible.
  connect(list_, &QComboBox::currentIndexChanged, this, [this] { showFields(); });
  for (QWidget* widget : std::initializer_list<QWidget*>{back_, list_, delay_, x_, y_, xLabel_, yLabel_}) {
    widget->hide();
  }
}

SkinnedButton* InsertPanel::button(const ExpandedControl& control, const QString& normal, const QString& hover) {
  auto* made = new SkinnedButton(ButtonLook{normal, hover, hover, {}}, page_);
  made->setFocusable(true);
  // The first four characters of the control's name are dropped, so a control named "Img_OK" gives
  // "Btn_OK"; names shorter than four characters make substr throw.
  made->setObjectName(QString::fromStdString("Btn_" + control.name.substr(4)));
  // Buttons are kept twice: buttons_ for captions and enabling, placed_ for positioning.
  buttons_.emplace_back(made, control);
  placed_.emplace_back(made, control);
  return made;
}

bool InsertPanel::take(const ExpandedControl& control) {
  const std::string& row = control.row.name;
  if (row == "Img_InsertBase") {
    placed_.emplace_back(back_, control);
  } else if (row == "CB_Insert") {
    list_->setObjectName("CB_Insert");
    placed_.emplace_back(list_, control);
  } else if (row == "Edt_InsertDelay") {
    delay_->setObjectName("Edt_InsertDelay");
    placed_.emplace_back(delay_, control);
    delayFields_.push_back(delay_);
  } else if (row == "lbl_Delay" || row == "lbl_s_A") {
    auto* label = new QLabel(page_);
    label->setObjectName(QString::fromStdString(control.name));
    captions_.add(label, control);
    captionWidgets_.insert(label);
    placed_.emplace_back(label, control);
    delayFields_.push_back(label);
  } else if (row == "LED_InsertRecDelay#" || row.starts_with("IB_InsertRecDelay")) {
    auto* label = new ClickLabel(page_);
    label->setObjectName(QString::fromStdString(control.name));
    const DelayMode mode = kRecordModes[control.offset];
    connect(label, &ClickLabel::clicked, this, [this, mode] { chooseRecordDelayMode(mode); });
    // The "LED_" row is the mode's radio picture, starting unchosen. The other rows are its
    // focusable caption, texted with the other captions.
    if (row == "LED_InsertRecDelay#") {
      label->setPixmap(skinPicture("RdS_D"));
      label->adjustSize();
      modePictures_.emplace_back(label, mode);
    } else {
      label->setFocusable(true);
      captions_.add(label, control);
      captionWidgets_.insert(label);
      modeCaptions_.emplace_back(label, mode);
    }
    placed_.emplace_back(label, control);
  } else if (row == "Img_InsertStart") {
    start_ = button(control, "MacroS_01", "MacroS_02");
    start_->setFocusPolicy(Qt::TabFocus);  // as the page's record button
    connect(start_, &SkinnedButton::clicked, this, &InsertPanel::recordClicked);
  } else if (row == "Img_OK") {
    connect(button(control, "MacroBtnS_01", "MacroBtnS_02"), &SkinnedButton::clicked, this, &InsertPanel::confirmed);
  } else if (row == "Img_Cancel") {
    connect(button(control, "MacroBtnS_01", "MacroBtnS_02"), &SkinnedButton::clicked, this, &InsertPanel::cancelled);
  } else {
    // The row is not the panel's; the caller places it elsewhere.
    return false;
  }
  return true;
}

void InsertPanel::show(const LayoutFile& layout, const LanguageTable& texts) {
  const QString family = QString::fromStdString(texts.fontName());
  captions_.show(layout, texts);
  // Item i takes the text of kActionKeys[i], matching the order set in the constructor.
  for (int i = 0; i < list_->count(); ++i) list_->setItemText(i, QString::fromStdString(texts.text(kActionKeys[i])));
  // The font size is 10 when the layout has no Size_F.
  const QFont font = captionFont(family, layout.find("Size_F").value_or(10));
  list_->setFont(font);
  list_->setStyleSheet(comboStyle(stemColour(layout, "Color_F"), stemColour(layout, "Color_F_LBack"),
                                  stemColour(layout, "Color_F_LBorder")));
  for (auto& [made, control] : buttons_) {
    made->setCaption(QString::fromStdString(captionText(control.caption, texts)));
    made->setCaptionStyle(controlFont(control, layout, family), controlColour(control, layout));
  }
  xLabel_->setText(QString::fromStdString(texts.text("Str444")));
  yLabel_->setText(QString::fromStdString(texts.text("Str445")));
  // Rebuilt on each show, so a new layout's visibility replaces the old.
  layoutShows_.clear();
  for (auto& [widget, control] : placed_) {
    if (captionWidgets_.contains(widget)) continue;  // placed with the captions
    // The backing takes the size of its current base picture, and buttons take that of their
    // control's picture. Click labels keep the size they already have (a mode picture was fitted
    // to its picture when made).
    QSize size = widget->sizeHint();
    if (widget == back_) size = skinPicture(base_).size();
    if (qobject_cast<SkinnedButton*>(widget)) size = skinPicture(QString::fromStdString(control.picture)).size();
    if (qobject_cast<ClickLabel*>(widget)) size = widget->size();
    placeWidget(widget, control, layout, size);
  }
  for (NumberEdit* edit : {delay_, x_, y_}) edit->applyLayout(layout, family);
  for (QLabel* label : {xLabel_, yLabel_}) {
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, stemColour(layout, "Color_F"));
    label->setPalette(palette);
  }
  // Both axis fields share one spot. If the panel is at (100, 200) and the field offset is (10,
  // 20), the field goes to (110, 220) and its caption to (46, 222). showFields shows at most one
  // of the pair.
  placeAxisField(x_, xLabel_, layout);
  placeAxisField(y_, yLabel_, layout);
  // Visibility is recorded as left by placing, so showFields can later hide a widget the layout
  // showed but never show one it hid. The axis widgets count as always shown.
  for (auto& [widget, control] : placed_) layoutShows_.emplace_back(widget, !widget->isHidden());
  layoutShows_.emplace_back(x_, true);
  layoutShows_.emplace_back(y_, true);
  layoutShows_.emplace_back(xLabel_, true);
  layoutShows_.emplace_back(yLabel_, true);
  showFields();
}

void InsertPanel::placeAxisField(QWidget* edit, QLabel* label, const LayoutFile& layout) {
  const LayoutPoint panel = layout.position("Insert");
  const LayoutPoint field = layout.position("InsertAxisEdit");
  const QPoint at(panel.x + field.x, panel.y + field.y);
  edit->setGeometry(QRect(at, delay_->size()));
  label->adjustSize();
  label->move(at + kAxisLabelOffset);
}

void InsertPanel::open() {
  open_ = true;
  // Every opening starts at the first action. showFields runs again because setting an unchanged
  // index emits no change.
  setAction(InsertAction::DelayFront);
  showFields();
}

void InsertPanel::close() {
  open_ = false;
  showFields();
}

// Key actions also read the delay field.
int InsertPanel::take() {
  const InsertAction chosen = action();
  if (xAction(chosen)) return x_->take();
  if (yAction(chosen)) return y_->take();
  return delay_->take();
}

void InsertPanel::chooseRecordDelayMode(DelayMode mode) {
  recordMode_ = mode;
  showFields();
}

void InsertPanel::setRecording(bool recording) {
  list_->setEnabled(!recording);
  for (auto& [made, control] : buttons_) {
    if (made != start_) made->setEnabled(!recording);
  }
  for (auto& [label, mode] : modePictures_) label->setEnabled(!recording);
  for (auto& [label, mode] : modeCaptions_) label->setEnabled(!recording);
  // The delay field stays grey for key actions even after recording, as showFields sets it.
  delay_->setGrey(recording || keyAction(action()));
}

void InsertPanel::showFields() {
  const InsertAction chosen = action();
  const bool keys = keyAction(chosen);
  base_ = keys ? "InsertKeyBase" : "InsertDelayBase";
  back_->setPixmap(skinPicture(base_));
  back_->adjustSize();
  // A widget missing from the record counts as hidden.
  const auto shownByLayout = [this](QWidget* widget) {
    for (const auto& [made, shows] : layoutShows_) {
      if (made == widget) return shows;
    }
    return false;
  };
  for (const auto& [widget, shows] : layoutShows_) {
    bool wanted = true;
    if (widget == x_ || widget == xLabel_) wanted = xAction(chosen);
    if (widget == y_ || widget == yLabel_) wanted = yAction(chosen);
    // The delay field and its captions hide for either axis action.
    if (std::ranges::find(delayFields_, widget) != delayFields_.end()) wanted = !xAction(chosen) && !yAction(chosen);
    // Record-mode pictures and captions appear only for key actions.
    for (auto& [label, mode] : modePictures_) wanted = wanted && (label != widget || keys);
    for (auto& [label, mode] : modeCaptions_) wanted = wanted && (label != widget || keys);
    if (widget == start_) wanted = keys;
    // A closed panel hides everything, whatever the action.
    widget->setVisible(open_ && wanted && shownByLayout(widget));
  }
  // The chosen mode shows the "RdS_E" picture, and the other modes show "RdS_D".
  for (auto& [label, mode] : modePictures_) label->setPixmap(skinPicture(mode == recordMode_ ? "RdS_E" : "RdS_D"));
  // Keys are recorded with the delay mode chosen here; the field is then only shown.
  delay_->setReadOnly(keys);
  delay_->setGrey(keys);
  if (open_) {
    // The backing goes to the bottom, under the list, and every other recorded widget is raised
    // above it.
    back_->lower();
    back_->stackUnder(list_);
    for (const auto& [widget, shows] : layoutShows_) {
      if (widget != back_) widget->raise();
    }
  }
}

}  // namespace orva::gui
