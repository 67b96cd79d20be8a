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
  if (!job->cancelled()) {
    Context context(*this);
    job->run(context);
  }
  std::string error;
  if (!backend_->keepVirtualMemory(error)) qCWarning(lcDevice, "%s", error.c_str());
  emit finished(job, backend_->device().isOpen(), QString::fromStdString(error));
}

}  // namespace orva::gui
