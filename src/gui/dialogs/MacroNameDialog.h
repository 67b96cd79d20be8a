#pragma once
// The macro name dialog ("Macro Name"): the name for a new macro or a
// renamed one. The field holds at most 16 UTF-16 code units and drops what
// a stored name may not hold (control characters, a surrogate pair cut in
// half), so whatever it shows is a name the library takes.
//
// Modeless; the dialog lives as long as its frame, which deletes itself
// (and the dialog with it) when it closes.

#include <QObject>
#include <QString>

class QWidget;

namespace orva::gui {

class DialogFrame;

class MacroNameDialog : public QObject {
  Q_OBJECT

 public:
  // Shows `name` to start from (empty for a new macro). Hidden until open().
  MacroNameDialog(int languageIndex, const QString& name, QWidget* mainWindow);

  void open();
  DialogFrame* frame() const { return frame_; }

 signals:
  // Confirm was clicked (or Enter pressed) on a name; the dialog closes
  // afterwards. Confirm on an empty field closes it too but hands nothing
  // over: there is no macro without a name. The close box hands nothing over.
  void confirmed(const QString& name);

 private:
  void correct();

  DialogFrame* frame_;
};

}  // namespace orva::gui
