/*
 * Runs device cycles on a thread of their own, one at a time. Read, Apply, Default, Save, Load and
 * poll ticks each queue a request. startNext copies the current state into the request and hands
 * it to the worker by a queued call. The report comes back to onFinished, which takes in the
 * state, sets the cover, loading window, messages and poll timers by the cycle's kind, and then
 * starts the next request. The first-poll timer repeats until a poll report arrives; after that
 * only the regular timer runs.
 */
#include "gui/device/CycleController.h"

#include "gui/device/DeviceWorker.h"

namespace orva::gui {
namespace {

// Confirm closes the window this long after its apply, as after a click.
constexpr int kConfirmCloseDelayMs = 110;

}  // namespace

CycleController::CycleController(std::unique_ptr<DeviceBackend> backend, const AcceptedIdentities& identities,
                                 const ImageBackups& backups, CycleView& view, QObject* parent)
    : QObject(parent), view_(view) {
  // The shared pointers cross threads through queued connections and Q_ARG, which needs their
  // metatypes registered before the first request.
  qRegisterMetaType<CycleRequestPtr>();
  qRegisterMetaType<CycleReportPtr>();
  DevTimerFirst_.setInterval(kFirstPollMs);
  DevTimer_.setInterval(kPollMs);
  connect(&DevTimerFirst_, &QTimer::timeout, this, &CycleController::DevTimerTimer);
  connect(&DevTimer_, &QTimer::timeout, this, &CycleController::DevTimerTimer);

  // The worker has no parent so it can be moved to thread_. It is deleted only through deleteLater
  // when the thread finishes, never by the controller.
  worker_ = new DeviceWorker(std::move(backend), identities, backups);
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  connect(worker_, &DeviceWorker::cycleStarted, this, &CycleController::onCycleStarted);
  connect(worker_, &DeviceWorker::progress, this,
          [this](int chunk, int count) { view_.setLoadingProgress(chunk, count); });
  connect(worker_, &DeviceWorker::finished, this, &CycleController::onFinished);
  thread_.setObjectName("device");
  thread_.start();
}

CycleController::~CycleController() {
  // A running cycle is finished, not cut off: the mouse is never left in
  // the middle of a write.
  thread_.quit();
  thread_.wait();
}

void CycleController::startPolling() { DevTimerFirst_.start(); }

void CycleController::DevTimerTimer() {
  // One tick at a time; a tick that comes while a cycle runs is dropped.
  if (busy()) return;
  enqueue(CycleKind::Poll);
}

void CycleController::Read() { enqueue(CycleKind::Read); }

void CycleController::Apply(bool thenClose) {
  enqueue(CycleKind::Apply, [thenClose](CycleRequest& r) { r.thenClose = thenClose; });
}

void CycleController::Default(int number, const std::string& defaultFile) {
  enqueue(CycleKind::Default, [number, defaultFile](CycleRequest& r) {
    r.defaultNumber = number;
    r.defaultFile = defaultFile;
  });
}

void CycleController::Save(const std::filesystem::path& chosen) {
  enqueue(CycleKind::Save, [chosen](CycleRequest& r) { r.file = chosen; });
}

void CycleController::Load(const std::filesystem::path& file) {
  enqueue(CycleKind::Load, [file](CycleRequest& r) { r.file = file; });
}

void CycleController::enqueue(CycleKind kind, std::function<void(CycleRequest&)> fill) {
  auto request = std::make_shared<CycleRequest>();
  request->kind = kind;
  // Poll and Read pass no filler, so fill may be empty.
  if (fill) fill(*request);
  queue_.push_back(std::move(request));
  startNext();
}

void CycleController::startNext() {
  // running_ stays true until onFinished, so requests queued meanwhile wait their turn here.
  if (running_ || queue_.empty()) return;
  CycleRequestPtr request = std::move(queue_.front());
  queue_.pop_front();
  // The state as it is now, after every earlier cycle and every edit.
  request->state = state_;
  running_ = true;
  // Kept so that a cycle ending without uncovering can put the window back as it was before.
  coveredBefore_ = view_.isCovered();
  QMetaObject::invokeMethod(worker_, "run", Qt::QueuedConnection, Q_ARG(orva::gui::CycleRequestPtr, request));
}

// The worker sends this only for cycles that cover the window; the regular timer stays stopped
// until restartPoll.
void CycleController::onCycleStarted() {
  DevTimer_.stop();
  view_.cover(true);
  view_.setLoadingProgress(0, 0);
  view_.ShowLoading();
}

void CycleController::onFinished(CycleReportPtr report) {
  running_ = false;
  // The view hears of the mouse only when its open state changes.
  if (mouseOpen_ != report->mouseOpen) {
    mouseOpen_ = report->mouseOpen;
    view_.mouseOpenChanged(mouseOpen_);
  }
  // When stateChanged is false the report holds the request's copy, and keeping state_ keeps the
  // edits made while the cycle ran.
  if (report->stateChanged) state_ = std::move(report->state);
  switch (report->kind) {
    case CycleKind::Poll:
      handlePoll(*report);
      break;
    case CycleKind::Read:
      finishCheck(*report);
      break;
    case CycleKind::Apply: {
      endCycle(true);
      const bool written = report->apply->outcome == ApplyOutcome::Written;
      // A write that did not happen must not look like one that did.
      if (!written) view_.showMessage("Str109", QString::fromStdString(report->apply->failure));
      // The window closes only after a write that happened; a failed Confirm leaves it open with
      // the message.
      if (written && report->thenClose) {
        QTimer::singleShot(kConfirmCloseDelayMs, this, [this] { view_.closeWindow(); });
      }
      break;
    }
    case CycleKind::Default:
    case CycleKind::Load:
      if (report->stateChanged) view_.stateTakenIn();
      endCycle(true);
      showWriteOutcome(*report);
      break;
    case CycleKind::Save: {
      // finishCheck runs first, so a failed read has been reported by handleDevInfo before the
      // file's own outcome is looked at.
      const SaveResult& save = *report->save;
      finishCheck(*report);
      if (save.outcome == SaveOutcome::FileError) {
        view_.showMessage("Str109", QString::fromStdString(save.error));
      } else if (save.outcome == SaveOutcome::NotRead && report->devInfo &&
                 report->devInfo->outcome == DevInfoOutcome::Stopped) {
        // A refused mouse has said why already; a failed read says it below.
        view_.showMessage("Str109", "The mouse's settings could not be read, so no file was written.");
      }
      break;
    }
  }
  emit cycleFinished(report->kind);
  startNext();
}

void CycleController::handlePoll(const CycleReport& report) {
  // Ticks of the first-poll timer were dropped by busy() while this poll ran, so it stops once any
  // poll report arrives.
  DevTimerFirst_.stop();
  if (report.poll->deviceLost) {
    view_.DeviceLost(report.accessPath);
    // Polling goes on at the regular interval, so the mouse is found again when it returns.
    restartPoll();
    return;
  }
  finishCheck(report);
}

void CycleController::finishCheck(const CycleReport& report) {
  // On true, handleDevInfo has already hidden the loading window, set the cover and restarted the
  // poll.
  if (handleDevInfo(report)) return;
  // Only a cycle that covered the window has a loading window to hide and a cover to undo.
  if (report.covered) {
    view_.hideLoading();
    view_.cover(coveredBefore_);
  }
  // After a refused mouse the poll resumes when the user closes the message.
  const bool waitsForMessage = report.devInfo && (report.devInfo->outcome == DevInfoOutcome::IdentityMismatch ||
                                                  report.devInfo->outcome == DevInfoOutcome::NotUsable);
  // In those two cases the message's onClosed starts DevTimer_ instead.
  if (!waitsForMessage) restartPoll();
}

void CycleController::showWriteOutcome(const CycleReport& report) {
  const WriteResult& write = *report.write;
  const QString fileError = QString::fromStdString(report.fileError);
  switch (write.outcome) {
    case WriteOutcome::Verified:
      // A verified write needs no message.
      return;
    case WriteOutcome::FileUnreadable:
      // A profile of the wrong size or kind: "BIN file type error".
      view_.showMessage(report.kind == CycleKind::Load ? "Str102" : "Str109", fileError);
      return;
    case WriteOutcome::ForeignImage:
      view_.showMessage("Str107", fileError);
      return;
    case WriteOutcome::BackupFailed:
      view_.showMessage("Str109", QString::fromStdString("Nothing was written: " + write.failure + "."));
      return;
    case WriteOutcome::Aborted:
      view_.showMessage("Str109", QString::fromStdString(write.failure + "."));
      return;
    // Any other outcome gets the general message with no detail line.
    default:
      view_.showMessage("Str109");
      return;
  }
}

bool CycleController::handleDevInfo(const CycleReport& report) {
  // No check ran, so the caller goes on as for an unchecked cycle.
  if (!report.devInfo) return false;
  view_.deviceChecked(*report.devInfo);
  switch (report.devInfo->outcome) {
    // deviceChecked has already let the window show its hint; the caller then uncovers and
    // restarts the poll.
    case DevInfoOutcome::Stopped:
      return false;
    case DevInfoOutcome::IdentityMismatch:
      DevTimer_.stop();
      view_.showMessage("Str107", {}, [this] {
        DevTimerFirst_.stop();
        DevTimer_.start();
      });
      return false;
    case DevInfoOutcome::NotUsable:
      DevTimer_.stop();
      view_.showMessage("Str020", {}, [this] { DevTimer_.start(); });
      return false;
    case DevInfoOutcome::Accepted:
      break;
  }
  // Only an accepted mouse gets this far. A missing read counts as a mouse that did not answer.
  if (!report.read || !report.read->ok) {
    // The mouse took the identity check but not the read: what the window
    // shows stays as it was, and the user is told.
    endCycle(false);
    const std::string why = report.read ? describeTransfer(report.read->transfer) : "the mouse did not answer";
    // For a failed Save the text reads "The settings could not be read (why). No file was written.
    // The window shows them as they were before."
    const std::string after = report.kind == CycleKind::Save ? " No file was written." : "";
    view_.showMessage("Str109", QString::fromStdString("The settings could not be read (" + why + ")." + after +
                                                       " The window shows them as they were before."));
    return true;
  }
  view_.stateTakenIn();
  view_.readFinished();
  // A successful read uncovers the window even if it was covered before the cycle.
  endCycle(true);
  return true;
}

void CycleController::endCycle(bool uncover) {
  view_.hideLoading();
  restartPoll();
  // With uncover false the cover the window had before the cycle comes back.
  view_.cover(uncover ? false : coveredBefore_);
}

void CycleController::restartPoll() {
  DevTimerFirst_.stop();
  // QTimer::start on a running timer restarts its count, so the next tick is a full interval after
  // this cycle.
  DevTimer_.start();
}

}  // namespace orva::gui
