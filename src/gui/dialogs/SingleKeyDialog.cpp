#include "gui/dialogs/SingleKeyDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QtGlobal>

#include "gui/dialogs/DialogFrame.h"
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
    : frame_(new DialogFrame(DialogKind::EditKey, languageIndex, mainWindow)), capture_(lineKind(kind)) {
  // Owned by the frame: gone when the frame deletes itself on closing.
  setParent(frame_);
  frame_->field()->installEventFilter(this);
  connect(frame_, &DialogFrame::cleared, this, [this] { capture_.clear(); });
  connect(frame_, &DialogFrame::confirmed, this, [this] {
    if (!capture_.result().empty()) emit confirmed(QString::fromStdString(capture_.result()));
  });
}

void SingleKeyDialog::open() { frame_->open(); }

// Watches the field only: keys sent anywhere else in the dialog are not captured.
bool SingleKeyDialog::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  capture_.keyDown(keyEventToVk(*static_cast<QKeyEvent*>(event)));
  frame_->field()->setText(QString::fromStdString(capture_.field()));
  // Every key belongs to the capture: none moves the focus or edits the field.
  return true;
}

}  // namespace orva::gui
