#pragma once
// What orva-config says on stderr when a start does not open a window.

#include <QStringList>

namespace orva::gui {

// Until the application object has been made: a start without a display
// (none named, or one that cannot be reached) says so and how to run the
// program on a virtual display, and exits with 1, instead of Qt's abort.
class DisplayCheck {
 public:
  DisplayCheck();
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;
};

// A second start raised the running window: says so, and which of its
// options (the arguments as given) the running window did not take.
QString secondStartNote(const QStringList& arguments);

}  // namespace orva::gui
