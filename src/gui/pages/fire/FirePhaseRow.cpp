/*
 * Makes and drives the widgets of one phase row. `take` creates the number fields, Y offset,
 * colour swatch and release check for the controls whose index is this phase, and `applyLayout`
 * places them. `setFireMacro` binds the row to a fire macro, or to none, which hides it. Each
 * widget edit goes straight into the document for the bound macro. `showFields` reads the values
 * back from the macro's block through `FillPhaseFields`, and from the model arrays indexed by
 * macro − 1. Every handler returns early while no macro is bound.
 */
#include "gui/pages/fire/FirePhaseRow.h"

#include "core/fire/FireFieldRules.h"
#include "core/fire/FireMacroBlock.h"
#include "core/session/SettingEdits.h"
#include "gui/pages/ColourDialog.h"
#include "gui/pages/ControlPlacement.h"
#include "gui/texts/WindowTexts.h"
#include "gui/widgets/SkinPictures.h"

namespace orva::gui {
namespace {

using fire::FireField;

// Ties a number field's skin row to the phase field it edits and to the rule that bounds its
// input.
struct FieldRow {
  const char* row;
  FireField field;
  const NumberFieldRule* rule;
};
// `showFields` refreshes the fields in this order; `fields_` itself is indexed by `FireField`, not
// by this order.
constexpr std::array<FieldRow, 4> kFieldRows{{
    {"Edt_FireCnt#", FireField::Count, &fire::kFireCountRule},
    {"Edt_FireX#", FireField::X, &fire::kFireXRule},
    {"Edt_FireY#", FireField::Y, &fire::kFireYRule},
    {"Edt_FireTime#", FireField::Pause, &fire::kFireTimeRule},
}};

// Two values the block stores alike (the pause is kept in 8 ms steps).
bool storedAlike(FireField field, int a, int b) {
  // Integer steps of `kDelayUnitMs`: 100 and 96 both give step 12 and count as alike, while 100
  // and 104 give 12 and 13 and differ.
  if (field == FireField::Pause) return a / kDelayUnitMs == b / kDelayUnitMs;
  return a == b;
}

}  // namespace

FirePhaseRow::FirePhaseRow(int phase, PageContext& context, QWidget* page)
    : QObject(page), phase_(phase), context_(context), page_(page) {}

// The field starts from its rule's empty value.
NumberEdit* FirePhaseRow::makeField(const NumberFieldRule& rule) {
  auto* edit = new NumberEdit(rule, rule.emptyValue, page_);
  // A new value is in the document at once; once taken (Enter, or the field
  // left) the field shows what is stored: a pause of 100 ms as 96.
  connect(edit, &QLineEdit::editingFinished, this, [this, edit] { showFields(edit); });
  return edit;
}

bool FirePhaseRow::take(const ExpandedControl& control) {
  // Only controls of this row's phase are taken; the page handles the rest.
  if (control.index != phase_) return false;
  const std::string& row = control.row.name;
  QWidget* made = nullptr;
  for (const FieldRow& field : kFieldRows) {
    if (row != field.row) continue;
    NumberEdit* edit = makeField(*field.rule);
    // The field is captured by value, so each edit reports which phase field it changes.
    connect(edit, &NumberEdit::valueEdited, this, [this, f = field.field](int value) { fieldEdited(f, value); });
    fields_[static_cast<std::size_t>(field.field)] = edit;
    made = edit;
  }
  // The offset has its own rule and handler, because each value is corrected against the current
  // Y.
  if (row == "Edt_FireY#Offset") {
    made = offset_ = makeField(fire::kYOffsetRule);
    connect(offset_, &NumberEdit::valueEdited, this, &FirePhaseRow::offsetEdited);
  } else if (row == "Img_FireColor#") {
    made = swatch_ = new ColourSwatch(page_);
    swatch_->setObjectName(QString("IB_FireColor%1").arg(phase_));
    connect(swatch_, &ColourSwatch::clicked, this, &FirePhaseRow::chooseColour);
  } else if (row == "Img_FireRKFS#" || row == "lbl_FireRKFS#") {
    auto* label = new ClickLabel(page_);
    connect(label, &ClickLabel::clicked, this, &FirePhaseRow::toggleRelease);
    if (row == "Img_FireRKFS#") {
      releaseImage_ = label;
      releasePicture_ = QString::fromStdString(control.picture);
      label->setPixmap(skinPicture(releasePicture_));
      label->adjustSize();
    } else {
      // The click area lies over the check image and takes the focus for it.
      releaseArea_ = label;
      label->setFocusable(true);
    }
    made = label;
  }
  if (made == nullptr) return false;
  // A name already set, such as the swatch's IB_FireColor n, is kept; other widgets take the
  // control's name.
  if (made->objectName().isEmpty()) made->setObjectName(QString::fromStdString(control.name));
  placed_.emplace_back(made, control);
  return true;
}

// A copy of the layout is kept for the colour dialog, and the list of widgets the layout shows is
// rebuilt.
void FirePhaseRow::applyLayout(const LayoutFile& layout, const QString& family) {
  layout_ = layout;
  shownByLayout_.clear();
  for (auto& [widget, control] : placed_) {
    QSize size;
    // The check image is placed at its picture's size and the swatch at its size hint; the other
    // widgets pass an empty size.
    if (widget == releaseImage_) size = releaseImage_->size();
    if (widget == swatch_) size = swatch_->sizeHint();
    if (placeWidget(widget, control, layout, size)) shownByLayout_.push_back(widget);
    if (auto* edit = qobject_cast<NumberEdit*>(widget)) edit->applyLayout(layout, family, kFireEditKeys);
  }
  // Keeps the click area above the check image, so that it gets the clicks.
  if (releaseArea_) releaseArea_->raise();
  showRow();
}

QList<QWidget*> FirePhaseRow::focusChain() const {
  return {field(FireField::Count), field(FireField::X), field(FireField::Y), offset_, field(FireField::Pause),
          swatch_, releaseArea_};
}

// The visibility is set first, then the values of the new macro are filled in.
void FirePhaseRow::setFireMacro(std::optional<int> fireMacro) {
  fireMacro_ = fireMacro;
  showRow();
  showDocument();
}

void FirePhaseRow::showRow() {
  for (auto& [widget, control] : placed_) {
    // A widget shows only while a macro is bound and the layout placed it.
    widget->setVisible(fireMacro_.has_value() && std::ranges::find(shownByLayout_, widget) != shownByLayout_.end());
  }
}

void FirePhaseRow::fieldEdited(FireField field, int value) {
  if (!fireMacro_) return;
  // A new Y resets the phase's offset, which was fitted to the old one.
  document().edit([&](EditableSettings& s) { setFireMacroField(s, *fireMacro_, field, value); });
}

void FirePhaseRow::offsetEdited(int offset) {
  if (!fireMacro_) return;
  // Y + offset stays a signed byte: 50 over a Y of 100 becomes 27 at once.
  const int y = fire::FillPhaseFields(document().params().fireMacroBlocks[*fireMacro_ - 1]).fields.y;
  // The field is set to the corrected value before the edit, so its text matches what is stored.
  const int kept = fire::correctedYOffset(y, offset);
  if (kept != offset) offset_->setValue(kept);
  document().edit([&](EditableSettings& s) { setFireMacroOffset(s, *fireMacro_, kept); });
}

void FirePhaseRow::toggleRelease() {
  if (!fireMacro_) return;
  context_.hideAllMenus();
  // Reads the current stop mode from the macro's block and writes the opposite.
  const bool stops = stopModeOf(document().params().fireMacroBlocks[*fireMacro_ - 1]) == StopMode::StopOnRelease;
  document().edit([&](EditableSettings& s) { setFireMacroRelease(s, *fireMacro_, !stops); });
}

void FirePhaseRow::chooseColour() {
  if (!fireMacro_ || !layout_) return;
  context_.hideAllMenus();
  // The macro is captured by value, so the chosen colour goes to the macro that was bound when the
  // dialog opened, even if the gun changes meanwhile.
  openColourDialog(page_->window(), swatch_->colour(), *layout_, [this, macro = *fireMacro_](const QColor& colour) {
    document().edit([&](EditableSettings& s) { setFireMacroColour(s, macro, rgbOf(colour)); });
  });
}

void FirePhaseRow::showField(FireField field, const fire::FirePhase& phase, const NumberEdit* taken) {
  NumberEdit* edit = this->field(field);
  if (edit == nullptr) return;
  const std::optional<int> held = fire::heldFieldValue(phase, field);
  edit->setEnabled(held.has_value());
  // A disabled field names the macro on the hint line; a field that is held has no hint.
  edit->setStatusTip(held ? QString() : windowText(WindowText::FireMissingEvent, context_.language()).arg(*fireMacro_));
  // Empty: a figure would stand for a value the fire macro does not have.
  if (!held) {
    edit->clear();
    return;
  }
  // The field being typed in keeps its text while it stands for what is stored.
  if (edit != taken && edit->hasFocus() && storedAlike(field, edit->value(), *held)) return;
  edit->setValue(*held);
}

void FirePhaseRow::showDocument() { showFields(nullptr); }

void FirePhaseRow::showFields(const NumberEdit* taken) {
  if (!fireMacro_) return;
  const ParameterState& params = document().params();
  // Fire macros count from 1, so macro n is block n − 1.
  const FireMacroBlock& block = params.fireMacroBlocks[*fireMacro_ - 1];
  const fire::FirePhase phase = fire::FillPhaseFields(block);
  for (const FieldRow& field : kFieldRows) showField(field.field, phase, taken);
  const int offset = params.model.edt_YOffset[*fireMacro_ - 1];
  // The offset is rewritten when it is the taken field, when it lacks the focus, or when its value
  // differs from the stored one.
  if (offset_ && (offset_ == taken || !offset_->hasFocus() || offset_->value() != offset)) offset_->setValue(offset);
  if (swatch_) swatch_->setColour(rgbColour(params.model.edt_FireMacroColor[*fireMacro_ - 1]));
  if (releaseImage_) {
    // The check picture follows the stored stop mode: CbS_E for stop on release, CbS_D otherwise.
    releasePicture_ = phase.fields.stopMode == StopMode::StopOnRelease ? "CbS_E" : "CbS_D";
    releaseImage_->setPixmap(skinPicture(releasePicture_));
  }
}

}  // namespace orva::gui
