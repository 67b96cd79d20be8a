#pragma once
// The window's side of the device work: the presence-poll timers and the
// queue of jobs handed to the device thread. The window never waits for the
// mouse: jobs go to the device thread and come back as queued signals.

#include <deque>
#include <map>
#include <memory>

#include <QObject>
#include <QThread>
#include <QTimer>

#include "core/device/Discovery.h"
#include "gui/device/DeviceView.h"
#include "gui/device/DeviceWorker.h"
#include "gui/document/Document.h"
#include "platform/link/DeviceBackend.h"

namespace orva::gui {

// The presence poll: the first tick soon after start, then one every few
// seconds.
struct PollIntervals {
  int firstMs = 20;
  int everyMs = 3000;
};

class DeviceController : public QObject, private JobHost {
  Q_OBJECT
 public:
  DeviceController(std::unique_ptr<DeviceBackend> backend, const AcceptedIdentities& identities,
                   const ImageBackups& backups, DeviceView& view, Document& document, PollIntervals intervals,
                   QObject* parent = nullptr);
  ~DeviceController() override;

  // A mouse is open (the device gate lets operations through).
  bool mouseOpen() const { return mouseOpen_; }
  // A job is running or waiting.
  bool busy() const { return current_ || !queue_.empty(); }

  void startPolling();
  // The presence poll does not run while a hold lives, nor while a job runs.
  PollHoldPtr holdPoll() override;
  // Runs `job` after those before it.
  JobHandle submit(DeviceJobPtr job);

  // The poll's timers (tests look at them).
  const QTimer& DevTimerFirst() const { return DevTimerFirst_; }
  const QTimer& DevTimer() const { return DevTimer_; }

 signals:
  // A job finished (tests and measurements wait for it).
  void jobFinished(const QString& name);

 private:
  void DevTimerTimer();
  void startNext();
  void onCycleStarted();
  void onFinished(DeviceJobPtr job, bool mouseOpen, QString keepError);

  // JobHost
  Document& document() override { return document_; }
  DeviceView& view() override { return view_; }
  void endCycle(bool uncover) override;
  void restoreCover() override;
  QObject* owner() override { return this; }

  class Hold;
  void releaseHold();
  // The poll runs again unless a job is waiting or running or a hold lives.
  void restartPoll();

  DeviceView& view_;
  Document& document_;
  QString keepError_;  // the last the virtual mouse's memory file gave
  bool mouseOpen_ = false;
  int pollHolds_ = 0;
  DeviceJobPtr current_;  // on the device thread now
  bool coveredBefore_ = false;
  std::deque<DeviceJobPtr> queue_;
  std::map<const DeviceJob*, PollHoldPtr> jobHolds_;  // of the jobs that hold the poll, until they end
  QTimer DevTimerFirst_;
  QTimer DevTimer_;
  QThread thread_;
  DeviceWorker* worker_ = nullptr;  // lives on thread_, deleted when it ends
};

}  // namespace orva::gui
