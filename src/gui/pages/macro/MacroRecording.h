#pragma once
// A recording of the shown macro from the live keyboard and mouse: the
// input capture the window lends (made when a recording starts, ended when
// it stops) feeds the recorder on the UI thread's event loop, and the
// presence poll rests meanwhile. Whole recordings and insert recordings
// (keys before or after the selected event) go through here.
//
// Escape typed while the program's window is active asks for the stop and
// is not recorded (pressed in another window it is recorded): so a
// recording started from the keyboard can be ended from it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

#include "core/macros/editor/MacroRecorder.h"
#include "core/macros/editor/TickSource.h"
#include "gui/input/CaptureNotifier.h"
#include "gui/pages/WindowPage.h"
#include "gui/pages/macro/MacroSession.h"

namespace orva::gui {

class MacroRecording : public QObject {
  Q_OBJECT
 public:
  MacroRecording(MacroSession& session, PageContext& context, QObject* parent);
  ~MacroRecording() override;

  // Starts a recording of the whole macro, or of keys beside the selected
  // event (`insert`); false when it cannot, with why() set.
  bool start(std::optional<InsertSide> insert, DelayMode mode, int fixedDelayMs);
  // Ends the capture; the caller stores the macro.
  void stop();
  bool recording() const { return recorder_.recording(); }
  bool inserting() const { return recorder_.insertRecording(); }
  // Why the last start failed.
  QString why() const { return why_; }
  // Whether the pointer stands on a record button now: its clicks start
  // and stop, and are not recorded. Asked at each left-button change,
  // because a raw press can arrive before the window hears that the
  // pointer entered the button.
  void setPointerOnRecordButton(std::function<bool()> test) { onRecordButton_ = std::move(test); }

  // What the capture delivers, in its order.
  void key(int vk, bool down);
  void button(MouseButton button, bool down);

 signals:
  // Lines were added to the macro.
  void recorded();
  // A key found the macro full: the recording stopped by itself.
  void stoppedFull();
  // Escape in the program's window: the page stops the recording.
  void stopAsked();

 private:
  void outcome(RecordOutcome result);
  void endCapture();

  MacroSession& session_;
  PageContext& context_;
  PollHoldPtr pollHold_;  // while recording
  SteadyTickSource ticks_;
  MacroRecorder recorder_;
  CaptureNotifier* capture_ = nullptr;  // while recording
  std::function<bool()> onRecordButton_;
  QString why_;
};

}  // namespace orva::gui
