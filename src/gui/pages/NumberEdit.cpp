#include "gui/pages/NumberEdit.h"

#include <algorithm>

#include <QKeyEvent>

#include "gui/pages/ControlPlacement.h"
#include "gui/widgets/SkinStyle.h"

namespace orva::gui {
namespace {

// The text colour of fields while a recording runs.
const QColor kGreyText(0x72, 0x71, 0x71);

}  // namespace

NumberEdit::NumberEdit(const NumberFieldRule& rule, int value, QWidget* parent) : QLineEdit(parent), rule_(rule) {
  setAlignment(Qt::AlignCenter);
  setValue(value);
  connect(this, &QLineEdit::textEdited, this, &NumberEdit::typed);
  // Enter, or the focus leaving the field.
  connect(this, &QLineEdit::editingFinished, this, [this] { take(); });
  restyle();
}

void NumberEdit::typed(const QString& text) {
  const QString corrected = QString::fromStdString(correctWhileTyping(rule_, text.toStdString()));
  if (corrected != text) {
    // The cursor keeps its place from the end, as far as the text allows.
    const int fromEnd = static_cast<int>(text.size()) - cursorPosition();
    setText(corrected);
    setCursorPosition(std::clamp(static_cast<int>(corrected.size()) - fromEnd, 0, static_cast<int>(corrected.size())));
  }
  const std::optional<int> number = fieldValue(corrected.toStdString());
  if (number && *number >= rule_.minimum && *number <= rule_.maximum) {
    known_ = *number;
    emit valueEdited(*number);
  }
}

int NumberEdit::value() const { return fieldValue(takeField(rule_, text().toStdString())).value_or(rule_.emptyValue); }

int NumberEdit::take() {
  const QString taken = QString::fromStdString(takeField(rule_, text().toStdString()));
  if (taken != text()) setText(taken);
  const int number = fieldValue(taken.toStdString()).value_or(rule_.emptyValue);
  if (known_ != number) {
    known_ = number;
    emit valueEdited(number);
  }
  return number;
}

void NumberEdit::setValue(int value) {
  const QString shown = QString::fromStdString(takeField(rule_, std::to_string(value)));
  known_ = fieldValue(shown.toStdString());
  if (shown != text()) setText(shown);
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Keys that type no character (arrows, Tab, Enter, Backspace, Escape) and
  // shortcuts (Ctrl+A, Ctrl+V) do their usual work; of the characters,
  // only those the rule accepts are typed.
  const bool character = typed.size() == 1 && typed[0].isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  if (!character || acceptsKey(rule_, typed[0].unicode())) QLineEdit::keyPressEvent(event);
}

void NumberEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) restyle();
}

void NumberEdit::setGrey(bool grey) {
  grey_ = grey;
  restyle();
}

void NumberEdit::applyLayout(const LayoutFile& layout, const QString& family, const NumberEditKeys& keys) {
  text_ = stemColour(layout, keys.text);
  back_ = stemColour(layout, keys.back);
  border_ = stemColour(layout, keys.border);
  setFont(captionFont(family, layout.find(keys.size).value_or(10)));
  restyle();
}

void NumberEdit::restyle() {
  const bool outOfReach = grey_ || isReadOnly() || !isEnabled();
  setStyleSheet(QString("QLineEdit { color: %1; background: %2; border: 1px solid %3; }")
                    .arg((outOfReach ? kGreyText : text_).name(), back_.name(), border_.name()));
}

}  // namespace orva::gui
