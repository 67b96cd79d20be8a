#pragma once
// The input capture in Qt's terms: watches the capture's descriptors with
// socket notifiers on the UI thread's event loop (no timer, no thread) and
// turns what it delivers into signals, in the order it happened.

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "platform/input/InputCapture.h"

class QSocketNotifier;

namespace orva::gui {

class CaptureNotifier : public QObject {
  Q_OBJECT
 public:
  explicit CaptureNotifier(std::unique_ptr<InputCapture> capture, QObject* parent = nullptr);
  ~CaptureNotifier() override;

  // False when the capture cannot start; why() then says what to fix.
  bool start();
  void stop();
  QString why() const;
  bool capturing() const { return capturing_; }

 signals:
  void key(int vk, bool down);
  void button(orva::MouseButton button, bool down);

 private:
  void readable();
  // Follows the capture's descriptors, which change when a device goes.
  void watch();
  // Later, not now: the notifier may be the one whose signal is running.
  void dropNotifiers();

  std::unique_ptr<InputCapture> capture_;
  std::vector<QSocketNotifier*> notifiers_;  // children
  std::vector<int> watched_;
  bool capturing_ = false;
};

}  // namespace orva::gui
