#include "gui/dialogs/SingleKeyDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QtGlobal>

#include "gui/dialogs/DialogFrame.h"
#include "gui/dialogs/ReservedKeyButtons.h"
#include "gui/input/KeyTranslation.h"

namespace orva::gui {
namespace {

KeyLineKind lineKind(EditKind kind) {
  // The other kinds have dialogs of their own; the macro page never opens
  // this one for them.
  if (kind != EditKind::Press && kind != EditKind::Release) {
    qFatal("single-key dialog opened for a line of kind %d", static_cast<int>(kind));
  }
  return kind == EditKind::Press ? KeyLineKind::Press : KeyLineKind::Release;
}

}  // namespace

SingleKeyDialog::SingleKeyDialog(int languageIndex, EditKind kind, QWidget* mainWindow)
    : frame_(new DialogFrame(DialogKind::EditKey, languageIndex, mainWindow)),
      reserved_(new ReservedKeyButtons(frame_, languageIndex)),
      capture_(lineKind(kind)) {
  // Owned by the frame: gone when the frame deletes itself on closing.
  setParent(frame_);
  frame_->field()->installEventFilter(this);
  connect(reserved_, &ReservedKeyButtons::chosen, this, &SingleKeyDialog::capture);
  connect(frame_, &DialogFrame::cleared, this, [this] { capture_.clear(); });
  connect(frame_, &DialogFrame::confirmed, this, [this] {
    if (!capture_.result().empty()) emit confirmed(QString::fromStdString(capture_.result()));
  });
}

void SingleKeyDialog::open() { frame_->open(); }

// Watches the field only: keys sent anywhere else in the dialog are not captured.
bool SingleKeyDialog::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (ReservedKeyButtons::worksTheDialog(*key)) return false;
  capture(keyEventToVk(*key));
  // Every other key belongs to the capture: none edits the field.
  return true;
}

void SingleKeyDialog::capture(int vk) {
  capture_.keyDown(vk);
  frame_->field()->setText(QString::fromStdString(capture_.field()));
}

}  // namespace orva::gui
