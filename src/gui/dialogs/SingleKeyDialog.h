#pragma once
// The single-key dialog ("Input One Key") of the macro editor: the key
// pressed in its field, any key (modifiers and Enter too), replaces the one
// before; OK hands over the key text of the press or release line being
// edited ("A CODE:8204"). Esc closes the dialog and Tab walks it, so those
// two are captured with the buttons beside the field.
//
// Modeless; the dialog lives as long as its frame, which deletes itself
// (and the dialog with it) when it closes.

#include <QObject>
#include <QString>

#include "core/macros/editor/EditKind.h"
#include "core/macros/editor/SingleKeyCapture.h"

class QWidget;

namespace orva::gui {

class DialogFrame;
class ReservedKeyButtons;

class SingleKeyDialog : public QObject {
  Q_OBJECT

 public:
  // `kind` is Press or Release: the key text carries the line's event byte.
  // Hidden until open().
  SingleKeyDialog(int languageIndex, EditKind kind, QWidget* mainWindow);

  void open();
  DialogFrame* frame() const { return frame_; }
  ReservedKeyButtons* reservedKeys() const { return reserved_; }

 signals:
  // OK was clicked with a key captured; the dialog closes afterwards. OK
  // with no key (none pressed yet, or Clear since) closes it too but hands
  // nothing over, nor do the close box and Esc.
  void confirmed(const QString& keyText);

 protected:
  bool eventFilter(QObject* field, QEvent* event) override;

 private:
  void capture(int vk);

  DialogFrame* frame_;
  ReservedKeyButtons* reserved_;
  SingleKeyCapture capture_;
};

}  // namespace orva::gui
