#pragma once
// A pointer settings store of the test's own: it answers reads with values
// the test may change, notes every write (in a list that outlives the
// store, which the window or the session owns), answers with the outcomes
// it is given, and tells its watcher of a change made elsewhere.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pointer/PointerStore.h"
#include "platform/pointer/SystemPointer.h"

namespace orva::test {

using StoreOutcomes = std::array<std::optional<SettingOutcome>, 4>;

class FakePointerStore final : public PointerStore {
 public:
  // Answers every write with `outcomes`.
  FakePointerStore(std::string name, StoreOutcomes outcomes, StoredPointerValues values = {})
      : name_(std::move(name)), outcomes_(outcomes) {
    *this->values = values;
  }
  // Holds the settings `held`: a store named "file" keeps them; another
  // applies them, or fails them with `failure`.
  FakePointerStore(std::string name, const std::vector<PointerSetting>& held, StoredPointerValues values,
                   std::optional<std::string> failure = std::nullopt)
      : FakePointerStore(name, outcomesOf(name, held, failure), values) {}

  std::string name() const override { return name_; }
  StoredPointerValues read() override { return *values; }
  StoreOutcomes write(const StoredPointerValues& written) override {
    this->written->push_back(written);
    return outcomes_;
  }
  void watch(std::function<void()> changed) override { changed_ = std::move(changed); }
  // The desktop changed a value behind the program's back.
  void changeFromElsewhere() const {
    if (changed_) changed_();
  }

  std::shared_ptr<StoredPointerValues> values = std::make_shared<StoredPointerValues>();
  std::shared_ptr<std::vector<StoredPointerValues>> written = std::make_shared<std::vector<StoredPointerValues>>();

 private:
  static StoreOutcomes outcomesOf(const std::string& name, const std::vector<PointerSetting>& held,
                                  const std::optional<std::string>& failure) {
    StoreOutcomes outcomes;
    for (PointerSetting setting : held) {
      outcomes[static_cast<std::size_t>(setting)] =
          failure ? SettingOutcome{PointerOutcome::Failed, *failure}
                  : SettingOutcome{name == "file" ? PointerOutcome::Kept : PointerOutcome::Applied, {}};
    }
    return outcomes;
  }

  std::string name_;
  StoreOutcomes outcomes_;
  std::function<void()> changed_;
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
