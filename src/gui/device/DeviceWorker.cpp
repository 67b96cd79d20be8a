#include "gui/device/DeviceWorker.h"

#include <QLoggingCategory>

namespace orva::gui {

Q_LOGGING_CATEGORY(lcDevice, "orva.device")

// What one job sees of the device thread.
class DeviceWorker::Context final : public JobContext {
 public:
  explicit Context(DeviceWorker& worker) : worker_(worker) {}
  HidDevice& device() override { return worker_.backend_->device(); }
  Clock& clock() override { return worker_.backend_->clock(); }
  const AcceptedIdentities& identities() const override { return worker_.identities_; }
  const ImageBackups& backups() const override { return worker_.backups_; }
  PollResult pollPresence() override { return worker_.presence_.tick(); }
  std::string mousePath() override { return worker_.backend_->mousePath(); }
  void cover() override {
    if (covered_) return;
    covered_ = true;
    emit worker_.cycleStarted();
  }
  bool covered() const override { return covered_; }
  void post(std::function<void()> onUi) override { emit worker_.posted(std::move(onUi)); }

 private:
  DeviceWorker& worker_;
  bool covered_ = false;
};

DeviceWorker::DeviceWorker(std::unique_ptr<DeviceBackend> backend, const AcceptedIdentities& identities,
                           ImageBackups backups)
    : backend_(std::move(backend)),
      identities_(identities),
      backups_(std::move(backups)),
      presence_(backend_->device(), backend_->clock(), identities_) {
  backend_->device().setChunkProgress([this](int chunk, int count) { emit progress(chunk, count); });
}

DeviceWorker::~DeviceWorker() = default;

void DeviceWorker::run(DeviceJobPtr job) {
  std::string keepError;
  if (!job->cancelled()) {
    // The mouse is claimed for each job, so that orvactl (or a second
    // window) talks to it between jobs, never in the middle of one. A job
    // waits for as long as the other program takes, the window saying so;
    // the poll skips its turn instead.
    LockWait wait;
    bool noted = false;
    if (job->waitsForTheMouse()) {
      wait.giveUpAfter = std::chrono::milliseconds::max();
      wait.note = [this, &noted](const std::string&) {
        noted = true;
        emit mouseBusy(true);
      };
      wait.stop = [&job] { return job->cancelled(); };
    } else {
      wait.giveUpAfter = std::chrono::milliseconds(0);
    }
    MouseClaim claim;
    std::string error;
    const bool claimed = backend_->claimMouse(claim, error, wait);
    if (noted) emit mouseBusy(false);
    if (claimed) {
      Context context(*this);
      job->run(context);
      if (!backend_->keepVirtualMemory(keepError)) qCWarning(lcDevice, "%s", keepError.c_str());
    } else {
      job->cancel();  // it never ran; its finish knows
    }
  }
  emit finished(job, backend_->device().isOpen(), QString::fromStdString(keepError));
}

}  // namespace orva::gui
