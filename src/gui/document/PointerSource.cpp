/*
 * Mirrors the desktop's pointer settings. load() refreshes state_ from the system, and edit()
 * applies a page's change and writes it at once. userSet_ records which settings the user changed,
 * and it is passed with every write.
 */
#include "gui/document/PointerSource.h"

#include <QMetaObject>

namespace orva::gui {

PointerSource::PointerSource(SystemPointer& system, QObject* parent) : SettingsSource(parent), system_(system) {
  system_.watch([this] {
    // The reload is queued to this object's thread when the watch calls back from another thread.
    QMetaObject::invokeMethod(this, [this] {
      std::string unused;
      load(unused);
    });
  });
}

bool PointerSource::load(std::string&) {
  RefreshMouseSystemParameters(state_, system_.read());
  emit changed();
  return true;
}

void PointerSource::edit(const std::function<void(PointerState&)>& change) {
  const StoredPointerValues before = ApplyMouseSettings(state_);
  change(state_);
  const PointerSettingSet edited = differingSettings(before, ApplyMouseSettings(state_));
  // Flags only accumulate: a setting changed once stays marked even after it is set back.
  for (std::size_t i = 0; i < edited.size(); ++i) userSet_[i] = userSet_[i] || edited[i];
  write();
  emit changed();
}

bool PointerSource::store(std::string&) {
  write();
  emit changed();
  return true;
}

void PointerSource::write() { lastWrite_ = system_.write(ApplyMouseSettings(state_), userSet_); }

}  // namespace orva::gui
