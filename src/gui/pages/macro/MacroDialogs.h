#pragma once
// The small dialogs the macro page opens: the name dialog (new, rename),
// the delay, value and single-key dialogs (edit of an event). Each opener
// shows its dialog without blocking and calls `confirmed` with the result;
// a dialog closed otherwise calls nothing. This is the one place where the
// page meets the dialog classes.

#include <functional>

#include <QString>

#include "core/macros/editor/EditKind.h"

class QWidget;

namespace orva::gui {

struct MacroDialogs {
  std::function<void(const QString& name, std::function<void(const QString&)> confirmed)> name;
  std::function<void(int ms, std::function<void(int)> confirmed)> delay;
  std::function<void(EditKind kind, int value, std::function<void(int)> confirmed)> value;
  // `kind`: the press or the release being edited.
  std::function<void(EditKind kind, std::function<void(const QString& keyText)> confirmed)> singleKey;
};

// The program's dialogs in `language`, over `parent`'s window.
MacroDialogs programMacroDialogs(QWidget* parent, std::function<int()> language);

}  // namespace orva::gui
