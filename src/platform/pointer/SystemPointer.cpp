/*
 * Builds this session's pointer stores and merges what they say. A read starts from the file and
 * lays each desktop store over it in order, so the last store with a value wins. A write sends the
 * toFile settings to the file and every value to each desktop store, then picks one outcome per
 * setting from their answers. The order of desktop_ counts for both: the last store wins a read,
 * and the first store that applied a setting wins a write. watch reaches only the desktop stores.
 */
#include "platform/pointer/SystemPointer.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/pointer/FilePointerStore.h"
#include "platform/pointer/GSettingsPointerStore.h"
#include "platform/pointer/PointerValues.h"
#include "platform/pointer/X11PointerStore.h"

namespace orva {
namespace {

// XDG_CURRENT_DESKTOP is a list such as "ubuntu:GNOME".
bool onGnome() {
  const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
  std::string_view list = desktops != nullptr ? desktops : "";
  while (!list.empty()) {
    // For "ubuntu:GNOME", end is first 6 and "ubuntu" is compared. On the next pass find returns
    // npos, and min clamps it to the remaining size of 5, so "GNOME" is compared.
    const std::size_t end = std::min(list.find(':'), list.size());
    if (list.substr(0, end) == "GNOME") return true;
    // Clamping to the size keeps the last item, which has no ':', from removing past the end.
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return false;
}

using StoreOutcomes = std::array<std::optional<SettingOutcome>, 4>;

bool holds(const StoredPointerValues& values, PointerSetting setting) {
  switch (setting) {
    case PointerSetting::Speed: return values.MouseSensitivity.has_value();
    // Precision is held when any of its three numbers is present.
    case PointerSetting::Precision: return precisionIn(values).has_value();
    case PointerSetting::DoubleClick: return values.DoubleClickSpeed.has_value();
    case PointerSetting::Wheel: return values.WheelScrollLines.has_value();
  }
  return false;
}

}  // namespace

std::unique_ptr<SystemPointer> SystemPointer::forThisSession(const std::string& folder) {
  std::vector<std::unique_ptr<PointerStore>> desktop;
  std::string why;  // a store that cannot be used is simply left out
  // GNOME's settings come last so that the read takes their precision over
  // the X server's: GNOME sets the acceleration through libinput and leaves
  // the server's own control at its default.
  if (auto x11 = X11PointerStore::open(why)) desktop.push_back(std::move(x11));
  if (onGnome()) {
    if (auto gnome = GSettingsPointerStore::open(why)) desktop.push_back(std::move(gnome));
  }
  return std::make_unique<SystemPointer>(std::make_unique<FilePointerStore>(folder), std::move(desktop));
}

SystemPointer::SystemPointer(std::unique_ptr<PointerStore> file, std::vector<std::unique_ptr<PointerStore>> desktop)
    : file_(std::move(file)), desktop_(std::move(desktop)) {}

StoredPointerValues SystemPointer::read(Places* from) {
  StoredPointerValues values = file_->read();
  // fill names the file as the source of every setting first. Each desktop store then overwrites
  // the place of the settings it holds.
  if (from) from->fill(file_->name());
  for (const auto& store : desktop_) {
    const StoredPointerValues held = store->read();
    overlay(values, held);
    for (const PointerSetting setting : kPointerSettings) {
      if (from && holds(held, setting)) (*from)[indexOf(setting)] = store->name();
    }
  }
  return values;
}

PointerWrite SystemPointer::write(const StoredPointerValues& values, const PointerSettingSet& toFile) {
  // The file gets only the settings in toFile, and each desktop store gets the whole set. A store
  // answers only for the settings it holds.
  const StoreOutcomes kept = file_->write(restrictedTo(values, toFile));
  std::vector<StoreOutcomes> applied;
  for (const auto& store : desktop_) applied.push_back(store->write(values));

  PointerWrite result;
  for (const PointerSetting setting : kPointerSettings) {
    const std::size_t i = indexOf(setting);
    std::optional<SettingOutcome> outcome;
    for (std::size_t s = 0; s < desktop_.size(); ++s) {
      const std::optional<SettingOutcome>& mine = applied[s][i];
      if (!mine) continue;
      // The first store that applied the setting decides it and ends the search. A failure, with
      // the store's name in front, stands only until a later store applies the setting, and of
      // several failures the first is reported. Other outcomes from desktop stores are passed
      // over.
      if (mine->outcome == PointerOutcome::Applied) {
        outcome = mine;
        break;
      }
      if (mine->outcome == PointerOutcome::Failed && !outcome) {
        outcome = SettingOutcome{PointerOutcome::Failed, desktop_[s]->name() + ": " + mine->why};
      }
    }
    // One the file was not asked to take stays as the file has it.
    const SettingOutcome unheld = toFile[i] ? SettingOutcome{PointerOutcome::Failed, "no store holds it"}
                                            : SettingOutcome{PointerOutcome::Kept};
    // When no desktop store answered, the file's outcome is used. If the file has none either, a
    // setting it was asked to take is Failed and one it was not asked to take is Kept.
    if (!outcome) outcome = kept[i].value_or(unheld);
    result.settings[i] = *outcome;
    // notKept takes the reason from the first setting the file failed to keep.
    if (kept[i] && kept[i]->outcome == PointerOutcome::Failed && result.notKept.empty()) result.notKept = kept[i]->why;
  }
  return result;
}

std::vector<std::string> SystemPointer::storeNames() const {
  std::vector<std::string> names{file_->name()};
  for (const auto& store : desktop_) names.push_back(store->name());
  return names;
}

void SystemPointer::watch(std::function<void()> changed) {
  // The same callback goes to each desktop store. The file store is never watched.
  for (const auto& store : desktop_) store->watch(changed);
}

}  // namespace orva
