#pragma once
// One place where the desktop's pointer settings live: the desktop's own
// settings (GNOME's), the X server's pointer control, or orva-config's own
// file. Each holds some of the four settings; SystemPointer puts the
// stores of this session together.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/system/PointerSettings.h"

namespace orva {

class PointerStore {
 public:
  virtual ~PointerStore() = default;
  // As the hint names it: "GNOME's settings", "the X server", "orva-config's file".
  virtual std::string name() const = 0;
  // The values it holds; missing where it has none or cannot read one.
  virtual StoredPointerValues read() = 0;
  // Writes what it holds of `values`; for each setting it holds (by
  // PointerSetting), what became of it. Settings it does not hold are
  // missing.
  virtual std::array<std::optional<SettingOutcome>, 4> write(const StoredPointerValues& values) = 0;
  // `changed` runs (on the thread that runs the GLib main loop, Qt's own
  // on Linux) when another program changed what it holds. Most stores
  // never call it.
  virtual void watch(std::function<void()> changed) { (void)changed; }
};

}  // namespace orva
