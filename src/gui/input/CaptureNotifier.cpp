/*
 * Bridges an InputCapture to Qt signals. start() hands the capture a sink that emits key and
 * button, then puts a socket notifier on each descriptor the capture reports. When a descriptor
 * becomes readable, dispatch() delivers the pending events, and the notifier set is then refreshed
 * to match the capture's current descriptors.
 */
#include "gui/input/CaptureNotifier.h"

#include <QSocketNotifier>

namespace orva::gui {

CaptureNotifier::CaptureNotifier(std::unique_ptr<InputCapture> capture, QObject* parent)
    : QObject(parent), capture_(std::move(capture)) {}

CaptureNotifier::~CaptureNotifier() { stop(); }

bool CaptureNotifier::start() {
  // Starting twice is a no-op that reports success.
  if (capturing_) return true;
  InputSink sink{[this](int vk, bool down) { emit key(vk, down); },
                 [this](MouseButton b, bool down) { emit button(b, down); }};
  if (!capture_->start(std::move(sink))) return false;
  capturing_ = true;
  watch();
  return true;
}

void CaptureNotifier::stop() {
  if (!capturing_) return;
  // The flag is cleared first, so readable() does not re-watch once stop() has run inside a
  // dispatch.
  capturing_ = false;
  dropNotifiers();
  capture_->stop();
}

QString CaptureNotifier::why() const { return QString::fromStdString(capture_->why()); }

void CaptureNotifier::readable() {
  capture_->dispatch();
  // A slot of a signal emitted above may have stopped the capture.
  if (capturing_) watch();
}

void CaptureNotifier::watch() {
  const std::vector<int> fds = capture_->descriptors();
  // An unchanged descriptor list keeps the existing notifiers instead of recreating them on every
  // dispatch.
  if (fds == watched_) return;
  dropNotifiers();
  for (const int fd : fds) {
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &CaptureNotifier::readable);
    notifiers_.push_back(notifier);
  }
  watched_ = fds;
}

void CaptureNotifier::dropNotifiers() {
  for (QSocketNotifier* notifier : notifiers_) {
    // Disabled at once, so a notifier waiting for deletion delivers nothing more.
    notifier->setEnabled(false);
    notifier->deleteLater();
  }
  notifiers_.clear();
  watched_.clear();
}

}  // namespace orva::gui
