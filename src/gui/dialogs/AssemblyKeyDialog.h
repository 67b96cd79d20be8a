#pragma once
// The combination-key dialog: the dialog frame of the "Assembly Key" kind
// driving the capture logic. A key pressed in the field, with the modifier
// keys held, and the four modifier boxes make the combination; Confirm hands
// over its text and keyboard code. Esc closes the dialog and Tab walks it,
// so those two are captured with the buttons beside the field.
//
// Modeless; the dialog lives as long as its frame, which deletes itself
// (and the dialog with it) when it closes.

#include <QObject>
#include <QString>

#include <array>

#include "core/keys/AssemblyKeyCapture.h"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace orva::gui {

class DialogFrame;
class ReservedKeyButtons;

class AssemblyKeyDialog : public QObject {
  Q_OBJECT

 public:
  // Builds the frame in language `languageIndex` (1..3) over `mainWindow`.
  // Hidden until open().
  AssemblyKeyDialog(int languageIndex, QWidget* mainWindow);

  void open();
  DialogFrame* frame() const { return frame_; }
  ReservedKeyButtons* reservedKeys() const { return reserved_; }

 signals:
  // Confirm was clicked: the field's text and the code ("02" + modifier byte
  // + usage). The dialog closes afterwards. The close box and Esc hand nothing
  // over.
  void confirmed(const QString& text, const QString& code);

 protected:
  bool eventFilter(QObject* field, QEvent* event) override;

 private:
  void setBox(ModifierBox box, bool checked);
  void clear();
  // The boxes and the field show the capture.
  void showCapture();

  DialogFrame* frame_;
  ReservedKeyButtons* reserved_;
  QLineEdit* field_;
  std::array<QCheckBox*, 4> boxes_{};  // in the order of ModifierBox
  AssemblyKeyCapture capture_;
};

}  // namespace orva::gui
