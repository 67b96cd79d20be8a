#pragma once
// The combination-key dialog: the dialog frame of the "Assembly Key" kind
// driving the capture logic. Keys typed in the field and the four modifier
// boxes make the combination; Confirm hands over its text and keyboard code.
//
// Modeless; the dialog lives as long as its frame, which deletes itself
// (and the dialog with it) when it closes.

#include <QObject>
#include <QString>

#include "core/keys/AssemblyKeyCapture.h"

class QWidget;

namespace orva::gui {

class DialogFrame;

class AssemblyKeyDialog : public QObject {
  Q_OBJECT

 public:
  // Builds the frame in language `languageIndex` (1..3) over `mainWindow`.
  // Hidden until open().
  AssemblyKeyDialog(int languageIndex, QWidget* mainWindow);

  void open();
  DialogFrame* frame() const { return frame_; }

 signals:
  // Confirm was clicked: the field's text and the code ("02" + modifier byte
  // + usage). The dialog closes afterwards. The close box hands nothing over.
  void confirmed(const QString& text, const QString& code);

 protected:
  bool eventFilter(QObject* field, QEvent* event) override;

 private:
  void setBox(ModifierBox box, bool checked);
  void clear();
  void showField();

  DialogFrame* frame_;
  AssemblyKeyCapture capture_;
};

}  // namespace orva::gui
