#pragma once
// A pointer settings store of the test's own: it holds the settings it is
// given, answers reads with values the test may change, and notes every
// write (in a list that outlives the store, which the window owns).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pointer/PointerStore.h"
#include "platform/pointer/SystemPointer.h"

namespace orva::test {

class FakePointerStore final : public PointerStore {
 public:
  // A store named "file" keeps what it holds; another applies it, or fails
  // it with `failure`.
  FakePointerStore(std::string name, std::vector<PointerSetting> held, StoredPointerValues values,
                   std::optional<std::string> failure = std::nullopt)
      : name_(std::move(name)), held_(std::move(held)), failure_(std::move(failure)) {
    *this->values = values;
  }
  std::string name() const override { return name_; }
  StoredPointerValues read() override { return *values; }
  std::array<std::optional<SettingOutcome>, 4> write(const StoredPointerValues& written) override {
    this->written->push_back(written);
    std::array<std::optional<SettingOutcome>, 4> outcomes;
    for (PointerSetting setting : held_) {
      outcomes[static_cast<std::size_t>(setting)] =
          failure_ ? SettingOutcome{PointerOutcome::Failed, *failure_}
                   : SettingOutcome{name_ == "file" ? PointerOutcome::Kept : PointerOutcome::Applied, {}};
    }
    return outcomes;
  }

  std::shared_ptr<StoredPointerValues> values = std::make_shared<StoredPointerValues>();
  std::shared_ptr<std::vector<StoredPointerValues>> written = std::make_shared<std::vector<StoredPointerValues>>();

 private:
  std::string name_;
  std::vector<PointerSetting> held_;
  std::optional<std::string> failure_;
};

inline const std::vector<PointerSetting> kAllPointerSettings(kPointerSettings.begin(), kPointerSettings.end());

// A session of two fake stores: the program's file, which keeps every
// setting, and one desktop store that applies `held` (or fails them).
struct FakePointerSession {
  FakePointerSession(StoredPointerValues fileValues, std::vector<PointerSetting> held,
                     StoredPointerValues desktopValues, std::optional<std::string> desktopFailure = std::nullopt) {
    auto file = std::make_unique<FakePointerStore>("file", kAllPointerSettings, fileValues);
    auto desktop = std::make_unique<FakePointerStore>("desktop", std::move(held), desktopValues, std::move(desktopFailure));
    this->fileValues = file->values;
    fileWrites = file->written;
    desktopWrites = desktop->written;
    std::vector<std::unique_ptr<PointerStore>> desktops;
    desktops.push_back(std::move(desktop));
    system = std::make_unique<SystemPointer>(std::move(file), std::move(desktops));
  }
  std::shared_ptr<StoredPointerValues> fileValues;
  std::shared_ptr<std::vector<StoredPointerValues>> fileWrites;
  std::shared_ptr<std::vector<StoredPointerValues>> desktopWrites;
  std::unique_ptr<SystemPointer> system;
};

}  // namespace orva::test
