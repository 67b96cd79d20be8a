#include "gui/device/DeviceWorker.h"

#include <QLoggingCategory>

namespace orva::gui {

Q_LOGGING_CATEGORY(lcDevice, "orva.device")

namespace {

// A whole-image write that was refused before it began leaves the window's
// state as it was.
bool changedByWrite(const WriteResult& write) {
  switch (write.outcome) {
    case WriteOutcome::FileUnreadable:
    case WriteOutcome::ForeignImage:
    case WriteOutcome::BackupFailed:
      return false;
    default:
      return true;
  }
}

}  // namespace

DeviceWorker::DeviceWorker(std::unique_ptr<DeviceBackend> backend, const AcceptedIdentities& identities,
                           ImageBackups backups)
    : backend_(std::move(backend)),
      identities_(identities),
      backups_(std::move(backups)),
      presence_(backend_->device(), backend_->clock(), identities_) {
  backend_->device().setChunkProgress([this](int chunk, int count) { emit progress(chunk, count); });
}

DeviceWorker::~DeviceWorker() = default;

void DeviceWorker::startCycle(CycleReport& report) {
  if (report.covered) return;
  report.covered = true;
  emit cycleStarted();
}

void DeviceWorker::run(CycleRequestPtr request) {
  auto report = std::make_shared<CycleReport>();
  report->kind = request->kind;
  report->thenClose = request->thenClose;
  HidDevice& device = backend_->device();
  ParameterState& state = request->state;
  switch (request->kind) {
    case CycleKind::Poll:
      poll(*request, *report);
      break;
    case CycleKind::Read:
      report->devInfo = ReadDevInfo(device, identities_);
      if (report->devInfo->outcome == DevInfoOutcome::Accepted) readAccepted(*request, *report);
      break;
    case CycleKind::Apply:
      startCycle(*report);
      report->apply = DownloadParameter(state, device);
      report->stateChanged = true;
      break;
    case CycleKind::Default:
      startCycle(*report);
      report->write = TLDefaultParameter(state, device, request->defaultNumber, request->defaultFile,
                                               report->fileError, &backups_);
      report->stateChanged = changedByWrite(*report->write);
      break;
    case CycleKind::Save:
      startCycle(*report);
      report->save = SaveProfile(state, device, identities_, request->file);
      report->devInfo = report->save->devInfo;
      report->read = report->save->read;
      report->stateChanged = report->read && report->read->ok;
      break;
    case CycleKind::Load:
      startCycle(*report);
      report->write = LoadProfile(state, device, request->file, identities_, report->fileError, &backups_);
      report->stateChanged = changedByWrite(*report->write);
      break;
  }
  report->mouseOpen = device.isOpen();
  if (report->stateChanged) report->state = std::move(state);
  std::string error;
  if (!backend_->keepVirtualMemory(error)) qCWarning(lcDevice, "%s", error.c_str());
  emit finished(report);
}

void DeviceWorker::poll(CycleRequest& request, CycleReport& report) {
  report.poll = presence_.tick();
  if (report.poll->accessDenied) report.accessPath = backend_->mousePath();
  if (report.poll->devInfo) {
    report.devInfo = report.poll->devInfo;
    if (report.devInfo->outcome == DevInfoOutcome::Accepted) readAccepted(request, report);
  }
}

void DeviceWorker::readAccepted(CycleRequest& request, CycleReport& report) {
  startCycle(report);
  report.read = readCycle(request.state, backend_->device(), /*full=*/false);
  report.stateChanged = report.read->ok;
}

}  // namespace orva::gui
