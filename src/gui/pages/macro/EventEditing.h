#pragma once
// Edit and delete of the selected event of the shown macro (Pnl_DevContent's
// Edit and Delete). Edit opens the dialog of the line's kind with the
// line's value; when it confirms, the line is replaced and `commit` saves
// the macro. Delete takes a key's press and release together.

#include <functional>

#include <QObject>

#include "gui/pages/macro/MacroDialogs.h"
#include "gui/pages/macro/MacroSession.h"

namespace orva::gui {

// The value an edit dialog starts from: the delay's milliseconds, the
// movement (−128..127) or the repetition count (1..256); 0 for other lines.
int editStartValue(const std::string& line);

class EventEditing : public QObject {
  Q_OBJECT
 public:
  // `commit`: encode and save after a change.
  EventEditing(MacroSession& session, const MacroDialogs& dialogs, std::function<void()> commit, QObject* parent);

  // Btn_EditClick: nothing without a selection.
  void editSelected();
  // Btn_DelClick: nothing without a selection.
  void deleteSelected();
  // The dialog's result for the remembered line.
  void delayConfirmed(int ms);
  void keyConfirmed(const QString& keyText);
  void valueConfirmed(int value);

 private:
  void done(EditResult result);

  MacroSession& session_;
  const MacroDialogs& dialogs_;
  std::function<void()> commit_;
};

}  // namespace orva::gui
