#pragma once
// The desktop's pointer settings for this session, from every store that
// holds them: orva-config's own file always (the only one for values no
// desktop store holds), GNOME's settings when the desktop is GNOME and its
// schema is installed, and the X server's pointer control on an X11
// session. Stores are chosen when the session starts.

#include <memory>
#include <string>
#include <vector>

#include "platform/pointer/PointerStore.h"
#include "platform/pointer/PointerValues.h"

namespace orva {

struct PointerWrite {
  PointerOutcomes settings;  // by PointerSetting
  // Empty when the file kept the values; else why it could not.
  std::string notKept;
};

class SystemPointer {
 public:
  // `folder`: where the file lives ($XDG_CONFIG_HOME/orva-config, or
  // ~/.config/orva-config).
  static std::unique_ptr<SystemPointer> forThisSession(const std::string& folder);
  SystemPointer(std::unique_ptr<PointerStore> file, std::vector<std::unique_ptr<PointerStore>> desktop);

  // The names of the stores the values come from, by PointerSetting.
  using Places = std::array<std::string, 4>;
  // The file's values with the desktop's over them: the running desktop's
  // value wins where it has one. `from`, when given, gets the store each
  // setting's value came from.
  StoredPointerValues read(Places* from = nullptr);
  // Writes every value to every desktop store, and to the file the settings
  // of `toFile` only: the file keeps what the user set, never a value that
  // was only read from the desktop. A setting a desktop store applied (and
  // read back) is Applied; one only the file holds is Kept; one a store
  // failed to take is Failed with the store's reason.
  PointerWrite write(const StoredPointerValues& values, const PointerSettingSet& toFile = kEveryPointerSetting);
  // The names of the stores, the file first.
  std::vector<std::string> storeNames() const;
  // `changed` runs when a desktop store says another program changed it.
  void watch(std::function<void()> changed);

 private:
  std::unique_ptr<PointerStore> file_;
  std::vector<std::unique_ptr<PointerStore>> desktop_;
};

}  // namespace orva
