/*
 * Turns a start without a usable display into a one-line note on stderr and exit status 1, instead
 * of Qt's abort. DisplayCheck checks the display variables when it is made, then routes Qt's
 * messages through handleStartMessage until it is destroyed, when the earlier handler is put back.
 * secondStartNote words the note for a start that found the program already running.
 */
#include "gui/app/StartNotes.h"

#include <cstdio>
#include <cstdlib>

#include <QtGlobal>

namespace orva::gui {

namespace {

QtMessageHandler previousHandler = nullptr;

[[noreturn]] void noDisplay(const char* detail) {
  std::fprintf(stderr,
               "orva-config: no display was found%s%s; run it on a desktop, or on a virtual display: "
               "xvfb-run -a orva-config [OPTIONS]\n",
               *detail ? ": " : "", detail);
  // std::_Exit ends the process at once with status 1, without running atexit handlers or static
  // destructors.
  std::_Exit(1);
}

// A fatal message while the application object is made is the platform's:
// no display could be opened.
void handleStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) noDisplay("the window system could not be reached");
  if (previousHandler) previousHandler(type, context, text);
}

bool named(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable set to an empty value counts as unset.
  return value && *value;
}

}  // namespace

DisplayCheck::DisplayCheck() {
  if (!named("QT_QPA_PLATFORM") && !named("DISPLAY") && !named("WAYLAND_DISPLAY")) {
    noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  previousHandler = qInstallMessageHandler(handleStartMessage);
}

DisplayCheck::~DisplayCheck() { qInstallMessageHandler(previousHandler); }

QString secondStartNote(const QStringList& arguments) {
  if (arguments.isEmpty()) return "orva-config is running already: its window was brought to the front";
  return "orva-config is running already: its window was brought to the front; these options were not taken, "
         "it keeps its own: " +
         arguments.join(' ');
}

}  // namespace orva::gui
