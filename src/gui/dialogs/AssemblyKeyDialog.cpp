#include "gui/dialogs/AssemblyKeyDialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "gui/dialogs/DialogFrame.h"
#include "gui/dialogs/ReservedKeyButtons.h"
#include "gui/input/KeyTranslation.h"

namespace orva::gui {
namespace {

// The frame's boxes and the capture's, which are named alike.
struct BoxPair {
  DialogFrame::Modifier widget;
  ModifierBox box;
};
constexpr std::array<BoxPair, 4> kBoxes{{
    {DialogFrame::Modifier::Ctrl, ModifierBox::Ctrl},
    {DialogFrame::Modifier::Shift, ModifierBox::Shift},
    {DialogFrame::Modifier::Alt, ModifierBox::Alt},
    {DialogFrame::Modifier::Win, ModifierBox::Win},
}};

HeldModifiers heldModifiers(Qt::KeyboardModifiers modifiers) {
  // AltGr, which Windows reports as Ctrl+Alt, counts as Alt.
  return {.shift = modifiers.testFlag(Qt::ShiftModifier),
          .ctrl = modifiers.testFlag(Qt::ControlModifier),
          .alt = modifiers.testAnyFlags(Qt::AltModifier | Qt::GroupSwitchModifier),
          .win = modifiers.testFlag(Qt::MetaModifier)};
}

}  // namespace

AssemblyKeyDialog::AssemblyKeyDialog(int languageIndex, QWidget* mainWindow)
    : frame_(new DialogFrame(DialogKind::Assembly, languageIndex, mainWindow)),
      reserved_(new ReservedKeyButtons(frame_, languageIndex)),
      field_(frame_->field()) {
  // Owned by the frame: gone when the frame deletes itself on closing.
  setParent(frame_);
  field_->installEventFilter(this);
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    boxes_[i] = frame_->modifierBox(kBoxes[i].widget);
    connect(boxes_[i], &QCheckBox::toggled, this, [this, box = kBoxes[i].box](bool checked) { setBox(box, checked); });
  }
  // A click on Esc or Tab counts as the key pressed with the modifiers held.
  connect(reserved_, &ReservedKeyButtons::chosen, this, [this](int vk) {
    capture_.keyDown(vk, heldModifiers(QGuiApplication::keyboardModifiers()));
    showCapture();
  });
  connect(frame_, &DialogFrame::cleared, this, &AssemblyKeyDialog::clear);
  connect(frame_, &DialogFrame::confirmed, this, [this] {
    const AssemblyResult result = capture_.confirm();
    emit confirmed(QString::fromStdString(result.Text), QString::fromStdString(result.Code));
  });
}

void AssemblyKeyDialog::open() { frame_->open(); }

// Watches the field only: keys sent anywhere else in the dialog are not captured.
bool AssemblyKeyDialog::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FocusOut) {
    // Releases the field does not see must not leave a box ticked. (This
    // also runs while the frame closes, so only the field and the boxes are
    // touched.)
    capture_.releaseHeld();
    showCapture();
    return false;
  }
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (ReservedKeyButtons::worksTheDialog(*key)) return false;
  // A held key repeats as release and press: it is still held.
  if (type == QEvent::KeyRelease && key->isAutoRepeat()) return true;
  const HeldModifiers held = heldModifiers(key->modifiers());
  if (type == QEvent::KeyPress) {
    capture_.keyDown(keyEventToVk(*key), held);
  } else {
    capture_.keyUp(keyEventToVk(*key), held);
  }
  showCapture();
  // Every other key belongs to the capture: none edits the field.
  return true;
}

void AssemblyKeyDialog::setBox(ModifierBox box, bool checked) {
  capture_.setBox(box, checked);
  showCapture();
  // The next key pressed is meant for the field, not for the box.
  field_->setFocus();
}

void AssemblyKeyDialog::clear() {
  capture_.clear();
  showCapture();
}

void AssemblyKeyDialog::showCapture() {
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    const QSignalBlocker quiet(boxes_[i]);
    boxes_[i]->setChecked(capture_.box(kBoxes[i].box));
  }
  field_->setText(QString::fromStdString(capture_.field()));
}

}  // namespace orva::gui
