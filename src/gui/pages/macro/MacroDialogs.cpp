/*
 * Builds the macro page's dialog openers. Each opener captures the parent widget and a language
 * getter, creates a new dialog over the parent's window, and connects the dialog's confirmed
 * signal to the caller's callback before opening it.
 */
#include "gui/pages/macro/MacroDialogs.h"

#include <QWidget>

#include "gui/dialogs/DelayDialog.h"
#include "gui/dialogs/MacroNameDialog.h"
#include "gui/dialogs/SingleKeyDialog.h"
#include "gui/dialogs/ValueDialog.h"

namespace orva::gui {
namespace {

// Opens `dialog`; its confirmation goes to `confirmed` while `parent`
// lives. The dialog deletes itself when it closes.
template <typename Dialog, typename Signal, typename Callback>
void openDialog(Dialog* dialog, QWidget* parent, Signal signal, Callback confirmed) {
  // `parent` is the connection's context object, so the callback is not called once `parent` has
  // been destroyed.
  QObject::connect(dialog, signal, parent, std::move(confirmed));
  dialog->open();
}

}  // namespace

// `language` is called each time a dialog opens, so a dialog follows the language current at that
// moment.
MacroDialogs programMacroDialogs(QWidget* parent, std::function<int()> language) {
  MacroDialogs dialogs;
  dialogs.name = [parent, language](const QString& name, std::function<void(const QString&)> confirmed) {
    openDialog(new MacroNameDialog(language(), name, parent->window()), parent, &MacroNameDialog::confirmed,
               std::move(confirmed));
  };
  dialogs.delay = [parent, language](int ms, std::function<void(int)> confirmed) {
    openDialog(new DelayDialog(language(), ms, parent->window()), parent, &DelayDialog::confirmed,
               std::move(confirmed));
  };
  dialogs.value = [parent, language](EditKind kind, int value, std::function<void(int)> confirmed) {
    openDialog(new ValueDialog(language(), kind, value, parent->window()), parent, &ValueDialog::confirmed,
               std::move(confirmed));
  };
  dialogs.singleKey = [parent, language](EditKind kind, std::function<void(const QString&)> confirmed) {
    openDialog(new SingleKeyDialog(language(), kind, parent->window()), parent, &SingleKeyDialog::confirmed,
               std::move(confirmed));
  };
  return dialogs;
}

}  // namespace orva::gui
