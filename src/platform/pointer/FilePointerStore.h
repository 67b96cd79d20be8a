#pragma once
// orva-config's own file of the pointer settings, <folder>/pointer.ini, one
// "Name=value" line per value. It holds all four settings, so one that no
// desktop store holds is still there at the next start.

#include <filesystem>

#include "platform/pointer/PointerStore.h"

namespace orva {

class FilePointerStore final : public PointerStore {
 public:
  // The folder is created at the first write.
  explicit FilePointerStore(std::filesystem::path folder);

  std::string name() const override { return "orva-config's file"; }
  // A missing or unreadable file, or a line that is missing or no number,
  // leaves that value missing; numbers are not checked against the tables,
  // which map odd values themselves.
  StoredPointerValues read() override;
  // Values missing from `values` keep what the file had. Every setting
  // `values` has is Kept, or every one Failed with why; nothing is written
  // when it has none.
  std::array<std::optional<SettingOutcome>, 4> write(const StoredPointerValues& values) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace orva
