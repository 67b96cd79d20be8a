/*
 * A QLineEdit that lets through only the characters its rule accepts and, after every user edit,
 * replaces its text with correctField's result. It emits valueEdited only when the corrected text
 * parses as a number. setValue applies the same correction without emitting anything, since
 * QLineEdit sends textEdited only for user edits. restyle builds the style sheet from the layout's
 * colours and turns the text grey while recording or read-only.
 */
#include "gui/pages/macro/NumberEdit.h"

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
  setText(QString::number(value));
  // Setting the corrected text here does not emit textEdited again, so the correction cannot loop.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString corrected = QString::fromStdString(correctField(rule_, text.toStdString()));
    if (corrected != text) setText(corrected);
    // A text with no number, such as a lone "-", emits nothing.
    if (const std::optional<int> number = fieldValue(corrected.toStdString())) emit valueEdited(*number);
  });
  restyle();
}

std::optional<int> NumberEdit::value() const { return fieldValue(text().toStdString()); }

void NumberEdit::setValue(int value) {
  const QString shown = QString::fromStdString(correctField(rule_, std::to_string(value)));
  // The text is replaced only when it differs, so an equal value leaves the text and the cursor as
  // they are.
  if (shown != text()) setText(shown);
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Keys that type nothing (arrows, Tab) do their usual work.
  if (typed.isEmpty() || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // Text of more than one character, as an input method may send, is dropped.
  if (typed.size() == 1 && acceptsKey(rule_, typed[0].unicode())) QLineEdit::keyPressEvent(event);
}

void NumberEdit::setGrey(bool grey) {
  grey_ = grey;
  restyle();
}

void NumberEdit::applyLayout(const LayoutFile& layout, const QString& family) {
  text_ = stemColour(layout, "Color_F_Font");
  back_ = stemColour(layout, "Color_F_Back");
  border_ = stemColour(layout, "Color_F_LBorder");
  setFont(captionFont(family, layout.find("Size_F").value_or(10)));
  restyle();
}

void NumberEdit::restyle() {
  setStyleSheet(QString("QLineEdit { color: %1; background: %2; border: 1px solid %3; }")
                    .arg((grey_ || isReadOnly() ? kGreyText : text_).name(), back_.name(), border_.name()));
}

}  // namespace orva::gui
