/*
 * Runs a live recording. start asks the window's factory for an input capture and wraps it in a
 * CaptureNotifier, whose key and button signals feed the MacroRecorder. It then starts the
 * recorder for the whole macro or as an insert; any failure sets why_ and tears the capture down.
 * Each recorder outcome becomes a signal: Taken emits recorded, Stopped ends the capture and emits
 * stoppedFull. The poll hold is kept from a successful start until the recording ends.
 */
#include "gui/pages/macro/MacroRecording.h"

#include <QApplication>

#include "core/keys/KeyTable.h"
#include "core/macros/KeyTableNames.h"
#include "gui/texts/WindowTexts.h"

namespace orva::gui {

MacroRecording::MacroRecording(MacroSession& session, PageContext& context, QObject* parent)
    : QObject(parent),
      session_(session),
      context_(context),
      recorder_(session.editor(), ticks_, keyTableLookup()) {}

// Ending the capture here means no notifier can deliver input to a recorder that is being
// destroyed.
MacroRecording::~MacroRecording() { endCapture(); }

bool MacroRecording::start(std::optional<InsertSide> insert, DelayMode mode, int fixedDelayMs) {
  // Cleared first, so a successful start leaves why() empty.
  why_.clear();
  const int language = context_.language();
  // A missing factory and a factory that returns nothing get separate messages.
  if (!context_.inputCapture()) {
    why_ = windowText(WindowText::RecordNoCapture, language);
    return false;
  }
  std::unique_ptr<InputCapture> made = context_.inputCapture()();
  if (!made) {
    why_ = windowText(WindowText::RecordNoCaptureMade, language);
    return false;
  }
  const QString name = QString::fromStdString(made->name());
  capture_ = new CaptureNotifier(std::move(made), this);
  connect(capture_, &CaptureNotifier::key, this, &MacroRecording::key);
  connect(capture_, &CaptureNotifier::button, this, &MacroRecording::button);
  if (!capture_->start()) {
    // The capture's own reason names what to fix, in the system's words.
    const QString why = capture_->why();
    // Without a reason from the capture, the message names the capture instead.
    why_ = why.isEmpty() ? windowText(WindowText::RecordNotStartedNamed, language).arg(name)
                         : windowText(WindowText::RecordNotStarted, language).arg(why);
    endCapture();
    return false;
  }
  if (insert) {
    // Any result other than Started is reported as a full macro.
    if (recorder_.startInsert(*insert, mode, fixedDelayMs) != InsertStart::Started) {
      why_ = windowText(WindowText::RecordMacroFull, language);
      endCapture();
      return false;
    }
  } else {
    recorder_.start(mode, fixedDelayMs);
  }
  // Taken only after every step succeeded, so a failed start never holds the poll.
  pollHold_ = context_.holdPoll();
  return true;
}

void MacroRecording::stop() {
  // Does nothing when no recording runs, such as after a recording that stopped itself because the
  // macro was full.
  if (!recorder_.recording()) return;
  recorder_.stop();
  endCapture();
  pollHold_.reset();
}

void MacroRecording::endCapture() {
  if (capture_ == nullptr) return;
  capture_->stop();
  // The capture may be the caller (a key that filled the macro arrives in
  // its signal): it goes once that call has returned.
  capture_->deleteLater();
  // Cleared at once, so a second endCapture does nothing.
  capture_ = nullptr;
}

void MacroRecording::key(int vk, bool down) {
  // With the program's window active, Escape never reaches the recorder: the press asks for the
  // stop and the release is dropped.
  if (vk == kVkEscape && QApplication::activeWindow() != nullptr) {
    if (down) emit stopAsked();
    return;
  }
  outcome(down ? recorder_.keyDown(vk) : recorder_.keyUp(vk));
}

void MacroRecording::button(MouseButton which, bool down) {
  if (which == MouseButton::Left) recorder_.setOverRecordButton(onRecordButton_ && onRecordButton_());
  outcome(down ? recorder_.mouseDown(which) : recorder_.mouseUp(which));
}

void MacroRecording::outcome(RecordOutcome result) {
  if (result == RecordOutcome::Taken) emit recorded();
  // The recorder has already stopped itself, so only the capture and the poll hold are released
  // here.
  if (result == RecordOutcome::Stopped) {
    endCapture();
    pollHold_.reset();
    emit stoppedFull();
  }
}

}  // namespace orva::gui
