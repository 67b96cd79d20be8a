#include "gui/device/DeviceController.h"

#include <QPointer>

#include "gui/device/jobs/PollJob.h"
#include "gui/texts/WindowTexts.h"

namespace orva::gui {

DeviceController::DeviceController(std::unique_ptr<DeviceBackend> backend, const AcceptedIdentities& identities,
                                   const ImageBackups& backups, DeviceView& view, Document& document,
                                   PollIntervals intervals, QObject* parent)
    : QObject(parent), view_(view), document_(document) {
  qRegisterMetaType<DeviceJobPtr>();
  qRegisterMetaType<UiCall>();
  DevTimerFirst_.setInterval(intervals.firstMs);
  DevTimer_.setInterval(intervals.everyMs);
  connect(&DevTimerFirst_, &QTimer::timeout, this, &DeviceController::DevTimerTimer);
  connect(&DevTimer_, &QTimer::timeout, this, &DeviceController::DevTimerTimer);

  worker_ = new DeviceWorker(std::move(backend), identities, backups);
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  connect(worker_, &DeviceWorker::cycleStarted, this, &DeviceController::onCycleStarted);
  connect(worker_, &DeviceWorker::progress, this,
          [this](int chunk, int count) { view_.setLoadingProgress(chunk, count); });
  connect(worker_, &DeviceWorker::posted, this, [](const UiCall& call) { call(); });
  connect(worker_, &DeviceWorker::finished, this, &DeviceController::onFinished);
  connect(worker_, &DeviceWorker::mouseBusy, this, [this](bool busy) { view_.mouseBusy(busy); });
  thread_.setObjectName("device");
  thread_.start();
}

DeviceController::~DeviceController() {
  // A running write is finished, not cut off: the mouse is never left in
  // the middle of one. Long jobs that look at cancelled() stop.
  if (current_) current_->cancel();
  for (const DeviceJobPtr& job : queue_) job->cancel();
  thread_.quit();
  thread_.wait();
}

void DeviceController::startPolling() { DevTimerFirst_.start(); }

// Outlives the controller harmlessly: a message closed after the window went.
class DeviceController::Hold final : public PollHold {
 public:
  explicit Hold(DeviceController* controller) : controller_(controller) {}
  ~Hold() override {
    if (controller_) controller_->releaseHold();
  }

 private:
  QPointer<DeviceController> controller_;
};

PollHoldPtr DeviceController::holdPoll() {
  ++pollHolds_;
  DevTimerFirst_.stop();
  DevTimer_.stop();
  return std::make_shared<Hold>(this);
}

void DeviceController::releaseHold() {
  --pollHolds_;
  restartPoll();
}

void DeviceController::DevTimerTimer() {
  // One tick at a time; a tick that comes while a job runs is dropped.
  if (busy()) return;
  submit(std::make_shared<PollJob>());
}

JobHandle DeviceController::submit(DeviceJobPtr job) {
  if (job->replacesDocument()) document_.holdEdits(true);
  if (job->holdsPoll()) jobHolds_[job.get()] = holdPoll();
  JobHandle handle(job);
  queue_.push_back(std::move(job));
  startNext();
  return handle;
}

void DeviceController::startNext() {
  if (current_ || queue_.empty()) return;
  current_ = std::move(queue_.front());
  queue_.pop_front();
  current_->start(document_);
  coveredBefore_ = view_.isCovered();
  QMetaObject::invokeMethod(worker_, "run", Qt::QueuedConnection, Q_ARG(orva::gui::DeviceJobPtr, current_));
}

void DeviceController::onCycleStarted() {
  DevTimer_.stop();
  view_.cover(true);
  view_.setLoadingProgress(0, 0);
  view_.ShowLoading();
}

void DeviceController::onFinished(DeviceJobPtr job, bool mouseOpen, QString keepError) {
  current_.reset();
  if (mouseOpen_ != mouseOpen) {
    mouseOpen_ = mouseOpen;
    view_.mouseOpenChanged(mouseOpen_);
  }
  // What the job brings is taken in now; edits after that (the page shown
  // after a read among them) go on top of it.
  if (job->replacesDocument()) document_.holdEdits(false);
  job->finish(*this);
  // A virtual mouse whose memory cannot be kept fails the work as orvactl
  // does: said once (every later job would say it again), and what the mouse
  // holds is unknown, so Apply stays marked.
  if (keepError != keepError_) {
    keepError_ = keepError;
    if (!keepError.isEmpty()) {
      document_.forgetMouse();
      view_.showMessage("Str109", windowText(WindowText::VirtualMouseNotKept, view_.language()).arg(keepError));
    }
  }
  jobHolds_.erase(job.get());
  emit jobFinished(job->name());
  startNext();
  restartPoll();
}

void DeviceController::endCycle(bool uncover) {
  view_.hideLoading();
  view_.cover(uncover ? false : coveredBefore_);
}

void DeviceController::restoreCover() {
  view_.hideLoading();
  view_.cover(coveredBefore_);
}

void DeviceController::restartPoll() {
  if (busy() || pollHolds_ > 0) return;
  DevTimerFirst_.stop();
  DevTimer_.start();
}

}  // namespace orva::gui
