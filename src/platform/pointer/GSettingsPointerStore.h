#pragma once
// GNOME's mouse settings through GSettings: the pointer speed, the
// acceleration profile and the double-click time. GNOME has no setting for
// the wheel's lines, so this store does not hold the wheel.
//
// speed (−1..1) ↔ speed step 1..11: speed = (step − 6) / 5, read back as
// round(speed · 5) + 6; the step goes through the sensitivity tables.
// accel-profile: precision on ↔ "adaptive", off ↔ "flat"; "default" reads
// as on, since libinput's default for a mouse is the adaptive profile.
// double-click: the milliseconds as they are.

#include <functional>
#include <memory>
#include <string>

#include "platform/pointer/PointerStore.h"

struct _GSettings;
struct _GSettingsSchema;
struct _GSettingsSchemaSource;

namespace orva {

class GSettingsPointerStore final : public PointerStore {
 public:
  static constexpr const char* kMouseSchema = "org.gnome.desktop.peripherals.mouse";

  // The store on `schemaId` from `source` (nullptr: the installed schemas);
  // null with `why` set when the schema is not there or has none of the
  // keys. The schema is looked up before GIO opens it: GIO ends the process
  // on a schema it does not know. A key that is missing or of another type
  // leaves its setting not held.
  static std::unique_ptr<GSettingsPointerStore> open(std::string& why, const std::string& schemaId = kMouseSchema,
                                                     _GSettingsSchemaSource* source = nullptr);
  ~GSettingsPointerStore() override;
  GSettingsPointerStore(const GSettingsPointerStore&) = delete;
  GSettingsPointerStore& operator=(const GSettingsPointerStore&) = delete;

  std::string name() const override { return "GNOME's settings"; }
  StoredPointerValues read() override;
  // Applied once a fresh read after the sync gives the value written (the
  // desktop applies it on the change); Failed when the key is locked or
  // refuses the value, or when the value was not kept (a settings service
  // that could not save it).
  std::array<std::optional<SettingOutcome>, 4> write(const StoredPointerValues& values) override;
  // Runs on a change of a held key by anyone but this store.
  void watch(std::function<void()> changed) override;

 private:
  GSettingsPointerStore(_GSettingsSchema* schema, _GSettings* settings, std::array<bool, 4> held);
  bool holds(PointerSetting setting) const;
  static void onChanged(_GSettings* settings, const char* key, void* self);

  _GSettingsSchema* schema_;
  _GSettings* settings_;
  std::array<bool, 4> held_;  // by PointerSetting
  std::function<void()> changed_;
  // GSettings reports this store's own changes too, while it makes them:
  // those are no news.
  bool writing_ = false;
};

}  // namespace orva
