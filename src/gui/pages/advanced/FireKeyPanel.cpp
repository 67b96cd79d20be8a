/*
 * Builds the fire key's two number fields and its continuous-fire box from the layout's rows,
 * places and styles them, and mirrors the document's model back into them. take() creates the
 * widgets row by row, and show() positions them and marks the panel shown. Only after that does
 * showDocument() write values, since it needs every widget to exist. Edits flow from the fields
 * through the field rules into document().edit(), and the model flows back through showDocument().
 */
#include "gui/pages/advanced/FireKeyPanel.h"

#include <QRegularExpressionValidator>

#include "core/fire/FireKeySettings.h"
#include "core/session/SettingEdits.h"
#include "gui/pages/ControlPlacement.h"
#include "gui/texts/PageTexts.h"
#include "gui/widgets/SkinPictures.h"
#include "gui/widgets/SkinStyle.h"

namespace orva::gui {
namespace {

// Room between the pause field and its milliseconds below it.
constexpr int kUnitGap = 1;

}  // namespace

FireKeyPanel::FireKeyPanel(PageContext& context, QWidget* page)
    : QObject(page), context_(context), page_(page), pauseUnit_(new QLabel(page)) {
  // Made here rather than in take(), because no layout row names it.
  pauseUnit_->setObjectName("lbl_FireTimeMs");
}

QLineEdit* FireKeyPanel::makeEdit(const NumberFieldRule& rule,
                                  const std::function<void(EditableSettings&, int)>& store) {
  auto* edit = new QLineEdit(page_);
  edit->setAlignment(Qt::AlignCenter);
  // The validator admits digits only, so fieldValue never sees a sign or other characters; an
  // empty text is still allowed.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
  // Typing replaces a value as a user expects: while typed in, the field may
  // be empty or below the least value (only a number above the greatest is
  // corrected at once); when the value is taken it is corrected whole.
  const auto correct = [this, edit, rule, store](bool taken) {
    const std::string text = edit->text().toStdString();
    const QString corrected = QString::fromStdString(taken ? takeField(rule, text) : correctWhileTyping(rule, text));
    if (corrected != edit->text()) edit->setText(corrected);
    const auto value = fieldValue(corrected.toStdString());
    // An empty text, or a value below rule.minimum, is not stored: the model keeps its last value
    // until the field holds an acceptable number.
    if (!value || *value < rule.minimum) return;
    // Leaving the field (also when the window goes) changes nothing new.
    ParameterState probe = document().params();
    store(probe, *value);
    // The change is tried on a copy first, and document().edit() runs only when the copy's model
    // differs, so retyping the value already held adds no edit.
    if (probe.model != document().params().model) document().edit([&](EditableSettings& s) { store(s, *value); });
  };
  // textEdited fires only for the user's typing and not for setText(), so the values showText()
  // writes do not come back through this path.
  connect(edit, &QLineEdit::textEdited, this, [correct] { correct(false); });
  connect(edit, &QLineEdit::editingFinished, this, [correct] { correct(true); });
  return edit;
}

bool FireKeyPanel::take(const ExpandedControl& control) {
  const std::string& row = control.row.name;
  QWidget* made = nullptr;
  if (row == "Edt_Repeat1") {
    made = shots_ = makeEdit(fire::kFireKeyShotsRule,
                             [](EditableSettings& s, int shots) { setFireShots(s, shots); });
  } else if (row == "Edt_DelayTime1") {
    made = pause_ = makeEdit(fire::kFireKeyPauseRule, [](EditableSettings& s, int pause) { setFirePause(s, pause); });
  } else if (row == "Img_FireContinue" || row == "lbl_FireContinue") {
    auto* label = new ClickLabel(page_);
    connect(label, &ClickLabel::clicked, this, [this] {
      context_.hideAllMenus();
      document().edit([](EditableSettings& s) { toggleFireContinuous(s); });
    });
    if (row == "Img_FireContinue") {
      label->setPixmap(skinPicture("CbS_D"));
      continueImage_ = label;
    } else {
      // The click area lies over the image and takes the focus for it.
      label->setFocusable(true);
      continueArea_ = label;
    }
    made = label;
  } else if (row == "lbl_FireKey" || row == "lbl_Fire_Count" || row == "lbl_Fire_Time" ||
             row == "lbl_Fire_Continue") {
    auto* label = new QLabel(page_);
    label->setObjectName(QString::fromStdString(control.name));
    captions_.add(label, control);
    // Captions are kept by captions_ and not by placed_, so they are positioned by
    // captions_.show() rather than by the loop in show().
    return true;
  }
  if (made == nullptr) return false;
  made->setObjectName(QString::fromStdString(control.name));
  placed_.emplace_back(made, control);
  return true;
}

void FireKeyPanel::show(const LayoutFile& layout, const LanguageTable& texts) {
  captions_.show(layout, texts);
  const QString family = QString::fromStdString(texts.fontName());
  for (auto& [widget, control] : placed_) {
    const QSize size = widget == continueImage_ ? continueImage_->pixmap().size() : QSize();
    const bool shown = placeWidget(widget, control, layout, size);
    if (widget == pause_) pauseUnit_->setVisible(shown);
  }
  // Disabled text takes the border colour, so the shots field, which is disabled during continuous
  // fire, is drawn in that colour.
  const QString style = QString("QLineEdit { color: %1; background: %2; border: 1px solid %3; }"
                                " QLineEdit:disabled { color: %4; }")
                            .arg(stemColour(layout, "Color_D_notSelected").name(),
                                 stemColour(layout, "Color_D_Back").name(), stemColour(layout, "Color_D_Border").name(),
                                 stemColour(layout, "Color_D_Border").name());
  for (QLineEdit* edit : {shots_, pause_}) {
    edit->setFont(captionFont(family, layout.value("Size_D")));
    edit->setStyleSheet(style);
  }
  pauseUnit_->setFont(captionFont(family, layout.value("Size_D")));
  QPalette unitPalette = pauseUnit_->palette();
  unitPalette.setColor(QPalette::WindowText, stemColour(layout, "Color_D_notSelected"));
  pauseUnit_->setPalette(unitPalette);
  continueArea_->raise();
  // Set before showDocument(), which does nothing until the panel has been shown.
  shown_ = true;
  showDocument();
}

void FireKeyPanel::showText(QLineEdit* edit, int value) {
  // The field being typed in keeps its text (and its cursor).
  if (edit->hasFocus() && edit->isEnabled() && fieldValue(edit->text().toStdString()) == value) return;
  const QString text = QString::number(value);
  if (edit->text() != text) edit->setText(text);
}

void FireKeyPanel::showDocument() {
  if (!shown_) return;
  const ParamModel& model = document().params().model;
  const bool continuous = model.cb_IsFireContinue;
  continueImage_->setPixmap(skinPicture(continuous ? "CbS_E" : "CbS_D"));
  shots_->setEnabled(!continuous);
  showText(shots_, fire::fireKeyShots(model));
  // Only the low eight bits of edt_FireTime are the pause: a value of 0x1234 shows as 0x34, that
  // is 52.
  showText(pause_, model.edt_FireTime & 0xFF);
  showPauseUnit(model.edt_FireTime & 0xFF);
}

void FireKeyPanel::showPauseUnit(int steps) {
  pauseUnit_->setText(pauseMilliseconds(steps, context_.language()));
  pauseUnit_->adjustSize();
  // The layouts give the figure no place of its own: it stands centred
  // under the field it explains.
  const QRect field = pause_->geometry();
  // For example, a field at x 100 and 40 wide, with a figure 20 wide, puts the figure at x 110,
  // kUnitGap below the field's bottom edge.
  pauseUnit_->move(field.x() + (field.width() - pauseUnit_->width()) / 2, field.y() + field.height() + kUnitGap);
}

}  // namespace orva::gui
