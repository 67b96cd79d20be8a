#include "gui/pages/macro/MacroRecording.h"

#include <QSocketNotifier>
#include <QTimer>

#include "core/macros/KeyTableNames.h"

namespace orva::gui {

MacroRecording::MacroRecording(MacroSession& session, PageServices& services, QObject* parent)
    : QObject(parent),
      session_(session),
      services_(services),
      recorder_(session.editor(), ticks_, keyTableLookup()) {}

MacroRecording::~MacroRecording() { endCapture(); }

bool MacroRecording::start(std::optional<InsertSide> insert, DelayMode mode, int fixedDelayMs) {
  why_.clear();
  if (!services_.inputCapture) {
    why_ = "Recording needs an input capture, and this build has none.";
    return false;
  }
  capture_ = services_.inputCapture();
  if (!capture_) {
    why_ = "Recording needs an input capture, and none could be made.";
    return false;
  }
  const InputSink sink{[this](int vk, bool down) { key(vk, down); },
                       [this](MouseButton which, bool down) { button(which, down); }};
  if (!capture_->start(sink)) {
    why_ = QString::fromStdString(capture_->why());
    if (why_.isEmpty()) why_ = QString::fromStdString(capture_->name()) + " could not start.";
    capture_.reset();
    return false;
  }
  if (insert) {
    if (recorder_.startInsert(*insert, mode, fixedDelayMs) != InsertStart::Started) {
      why_ = "The macro has no room for more keys.";
      endCapture();
      return false;
    }
  } else {
    recorder_.start(mode, fixedDelayMs);
  }
  // The capture's descriptors are read when readable, on this thread's event loop.
  for (const int fd : capture_->descriptors()) {
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
      if (capture_) capture_->dispatch();
    });
    notifiers_.push_back(notifier);
  }
  if (services_.holdPoll) services_.holdPoll(true);
  return true;
}

void MacroRecording::stop() {
  if (!recorder_.recording()) return;
  recorder_.stop();
  endCapture();
  if (services_.holdPoll) services_.holdPoll(false);
}

void MacroRecording::endCapture() {
  for (QSocketNotifier* notifier : notifiers_) {
    notifier->setEnabled(false);
    notifier->deleteLater();
  }
  notifiers_.clear();
  if (!capture_) return;
  capture_->stop();
  // The capture may be the caller (a key that filled the macro arrives in
  // its dispatch): it goes once that call has returned.
  std::shared_ptr<InputCapture> ended(capture_.release());
  QTimer::singleShot(0, this, [ended] {});
}

void MacroRecording::key(int vk, bool down) { outcome(down ? recorder_.keyDown(vk) : recorder_.keyUp(vk)); }

void MacroRecording::button(MouseButton which, bool down) {
  outcome(down ? recorder_.mouseDown(which) : recorder_.mouseUp(which));
}

void MacroRecording::outcome(RecordOutcome result) {
  if (result == RecordOutcome::Taken) emit recorded();
  if (result == RecordOutcome::Stopped) {
    endCapture();
    if (services_.holdPoll) services_.holdPoll(false);
    emit stoppedFull();
  }
}

}  // namespace orva::gui
