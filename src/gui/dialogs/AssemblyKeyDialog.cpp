#include "gui/dialogs/AssemblyKeyDialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "gui/dialogs/DialogFrame.h"
#include "gui/input/KeyTranslation.h"

namespace orva::gui {
namespace {

// The frame's boxes and the capture's, which are named alike.
struct BoxPair {
  DialogFrame::Modifier widget;
  ModifierBox box;
};
constexpr BoxPair kBoxes[] = {
    {DialogFrame::Modifier::Ctrl, ModifierBox::Ctrl},
    {DialogFrame::Modifier::Shift, ModifierBox::Shift},
    {DialogFrame::Modifier::Alt, ModifierBox::Alt},
    {DialogFrame::Modifier::Win, ModifierBox::Win},
};

HeldModifiers heldModifiers(Qt::KeyboardModifiers modifiers) {
  // AltGr, which Windows reports as Ctrl+Alt, counts as Alt.
  return {.shift = modifiers.testFlag(Qt::ShiftModifier),
          .ctrl = modifiers.testFlag(Qt::ControlModifier),
          .alt = modifiers.testAnyFlags(Qt::AltModifier | Qt::GroupSwitchModifier)};
}

}  // namespace

AssemblyKeyDialog::AssemblyKeyDialog(int languageIndex, QWidget* mainWindow)
    : frame_(new DialogFrame(DialogKind::Assembly, languageIndex, mainWindow)) {
  // Owned by the frame: gone when the frame deletes itself on closing.
  setParent(frame_);
  frame_->field()->installEventFilter(this);
  for (const BoxPair& pair : kBoxes) {
    connect(frame_->modifierBox(pair.widget), &QCheckBox::toggled, this,
            [this, box = pair.box](bool checked) { setBox(box, checked); });
  }
  connect(frame_, &DialogFrame::cleared, this, &AssemblyKeyDialog::clear);
  connect(frame_, &DialogFrame::confirmed, this, [this] {
    const AssemblyResult result = capture_.confirm();
    emit confirmed(QString::fromStdString(result.Text), QString::fromStdString(result.Code));
  });
}

void AssemblyKeyDialog::open() { frame_->open(); }

// Watches the field only: keys sent anywhere else in the dialog are not captured.
bool AssemblyKeyDialog::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  capture_.keyDown(keyEventToVk(*key), heldModifiers(key->modifiers()));
  showField();
  // Every key belongs to the capture: none moves the focus or edits the field.
  return true;
}

void AssemblyKeyDialog::setBox(ModifierBox box, bool checked) {
  capture_.setBox(box, checked);
  showField();
  // The next key pressed is meant for the field, not for the box.
  frame_->field()->setFocus();
}

void AssemblyKeyDialog::clear() {
  capture_.clear();
  for (const BoxPair& pair : kBoxes) {
    QCheckBox* widget = frame_->modifierBox(pair.widget);
    const QSignalBlocker quiet(widget);
    widget->setChecked(capture_.box(pair.box));
  }
  showField();
}

void AssemblyKeyDialog::showField() { frame_->field()->setText(QString::fromStdString(capture_.field())); }

}  // namespace orva::gui
