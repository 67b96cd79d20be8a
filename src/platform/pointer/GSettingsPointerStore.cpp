#include "platform/pointer/GSettingsPointerStore.h"

#include <gio/gio.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/system/PointerTables.h"
#include "platform/pointer/PointerValues.h"

namespace orva {
namespace {

constexpr const char* kSpeed = "speed";
constexpr const char* kAccelProfile = "accel-profile";
constexpr const char* kDoubleClick = "double-click";

// The key of each setting held, with the type its values must have.
struct Key {
  PointerSetting setting;
  const char* name;
  const char* type;
};
constexpr Key kKeys[] = {
    {PointerSetting::Speed, kSpeed, "d"},
    {PointerSetting::Precision, kAccelProfile, "s"},  // an enum's values are strings
    {PointerSetting::DoubleClick, kDoubleClick, "i"},
};

// speed 0 is the middle step, and each step is a fifth of the way to ±1.
constexpr int kMiddleSpeedStep = 6;
constexpr double kStepsPerUnit = 5.0;

double speedForStep(int step) { return (step - kMiddleSpeedStep) / kStepsPerUnit; }

int stepForSpeed(double speed) {
  const double within = std::isnan(speed) ? 0.0 : std::clamp(speed, -1.0, 1.0);
  return std::clamp(static_cast<int>(std::lround(within * kStepsPerUnit)) + kMiddleSpeedStep, kFirstSliderStep,
                    kLastSliderStep);
}

bool hasKeyOfType(GSettingsSchema* schema, const Key& key) {
  if (!g_settings_schema_has_key(schema, key.name)) return false;
  GSettingsSchemaKey* found = g_settings_schema_get_key(schema, key.name);
  const bool typed = g_variant_type_equal(g_settings_schema_key_get_value_type(found), G_VARIANT_TYPE(key.type));
  g_settings_schema_key_unref(found);
  return typed;
}

std::string printed(GVariant* value) {
  // A double as its shortest exact form: -0.6, not -0.59999999999999998.
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_DOUBLE)) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, g_variant_get_double(value)).ptr;
    return std::string(text, end);
  }
  gchar* text = g_variant_print(value, FALSE);
  std::string copy = text;
  g_free(text);
  return copy;
}

// Sets `key` to `value` (the caller keeps its reference). The range is
// checked first: GIO would take a value outside it as a programming error.
SettingOutcome setKey(GSettings* settings, GSettingsSchema* schema, const char* key, GVariant* value) {
  GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(schema, key);
  SettingOutcome outcome{PointerOutcome::Applied};
  if (!g_settings_is_writable(settings, key)) {
    outcome = {PointerOutcome::Failed, std::string("GNOME's settings keep ") + key + " locked"};
  } else if (!g_settings_schema_key_range_check(schemaKey, value)) {
    outcome = {PointerOutcome::Failed, std::string(key) + " does not take " + printed(value)};
  } else if (!g_settings_set_value(settings, key, value)) {
    outcome = {PointerOutcome::Failed, std::string("GNOME's settings refused ") + key + " = " + printed(value)};
  }
  g_settings_schema_key_unref(schemaKey);
  return outcome;
}

// After the write has been handed on (g_settings_sync), the value a fresh
// read gives: a desktop whose settings service could not save it (no
// session bus, say) drops the change there, though GSettings took it.
SettingOutcome readBack(GSettingsSchema* schema, const char* key, GVariant* written, SettingOutcome outcome) {
  if (outcome.outcome != PointerOutcome::Applied) return outcome;
  GSettings* fresh = g_settings_new_full(schema, nullptr, nullptr);
  GVariant* now = g_settings_get_value(fresh, key);
  if (!g_variant_equal(now, written)) {
    outcome = {PointerOutcome::Failed, std::string("the settings service did not keep ") + key + " = " +
                                           printed(written) + " (it reads " + printed(now) + " after the write)"};
  }
  g_variant_unref(now);
  g_object_unref(fresh);
  return outcome;
}

}  // namespace

std::unique_ptr<GSettingsPointerStore> GSettingsPointerStore::open(std::string& why, const std::string& schemaId,
                                                                   GSettingsSchemaSource* source) {
  if (source == nullptr) source = g_settings_schema_source_get_default();
  if (source == nullptr) {
    why = "no GSettings schemas are installed";
    return nullptr;
  }
  GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId.c_str(), TRUE);
  if (schema == nullptr) {
    why = "the GSettings schema " + schemaId + " is not installed";
    return nullptr;
  }
  std::array<bool, 4> held{};
  for (const Key& key : kKeys) held[indexOf(key.setting)] = hasKeyOfType(schema, key);
  // A schema without a path of its own (a relocatable one) cannot be opened
  // without one; GNOME's mouse schema has its path.
  if (g_settings_schema_get_path(schema) == nullptr) {
    why = "the GSettings schema " + schemaId + " has no path";
  } else if (std::ranges::none_of(held, [](bool h) { return h; })) {
    why = "the GSettings schema " + schemaId + " has none of the pointer's keys";
  } else {
    return std::unique_ptr<GSettingsPointerStore>(
        new GSettingsPointerStore(schema, g_settings_new_full(schema, nullptr, nullptr), held));
  }
  g_settings_schema_unref(schema);
  return nullptr;
}

GSettingsPointerStore::GSettingsPointerStore(GSettingsSchema* schema, GSettings* settings, std::array<bool, 4> held)
    : schema_(schema), settings_(settings), held_(held) {
  g_signal_connect(settings_, "changed", G_CALLBACK(onChanged), this);
}

GSettingsPointerStore::~GSettingsPointerStore() {
  // A change still waiting for the main loop keeps the GSettings object
  // alive beyond this store.
  g_signal_handlers_disconnect_by_data(settings_, this);
  g_object_unref(settings_);
  g_settings_schema_unref(schema_);
}

bool GSettingsPointerStore::holds(PointerSetting setting) const { return held_[indexOf(setting)]; }

StoredPointerValues GSettingsPointerStore::read() {
  StoredPointerValues values;
  if (holds(PointerSetting::Speed)) {
    values.MouseSensitivity = MouseSensitivityForStep(stepForSpeed(g_settings_get_double(settings_, kSpeed)));
  }
  if (holds(PointerSetting::Precision)) {
    gchar* text = g_settings_get_string(settings_, kAccelProfile);
    const std::string_view profile = text;
    if (profile == "adaptive" || profile == "default") putPrecision(values, true);
    if (profile == "flat") putPrecision(values, false);
    g_free(text);
  }
  if (holds(PointerSetting::DoubleClick)) values.DoubleClickSpeed = g_settings_get_int(settings_, kDoubleClick);
  return values;
}

std::array<std::optional<SettingOutcome>, 4> GSettingsPointerStore::write(const StoredPointerValues& values) {
  // The value each held setting is given, by PointerSetting.
  std::array<GVariant*, 4> wanted{};
  if (holds(PointerSetting::Speed) && values.MouseSensitivity) {
    const double speed = speedForStep(SpeedStepForSensitivity(*values.MouseSensitivity));
    wanted[indexOf(PointerSetting::Speed)] = g_variant_new_double(speed);
  }
  if (const auto on = precisionIn(values); holds(PointerSetting::Precision) && on) {
    wanted[indexOf(PointerSetting::Precision)] = g_variant_new_string(*on ? "adaptive" : "flat");
  }
  if (holds(PointerSetting::DoubleClick) && values.DoubleClickSpeed) {
    wanted[indexOf(PointerSetting::DoubleClick)] = g_variant_new_int32(*values.DoubleClickSpeed);
  }
  std::array<std::optional<SettingOutcome>, 4> outcomes;
  writing_ = true;
  for (const Key& key : kKeys) {
    if (GVariant* value = wanted[indexOf(key.setting)]) {
      g_variant_ref_sink(value);
      outcomes[indexOf(key.setting)] = setKey(settings_, schema_, key.name, value);
    }
  }
  writing_ = false;
  g_settings_sync();
  for (const Key& key : kKeys) {
    if (GVariant* value = wanted[indexOf(key.setting)]) {
      auto& outcome = outcomes[indexOf(key.setting)];
      outcome = readBack(schema_, key.name, value, *outcome);
      g_variant_unref(value);
    }
  }
  return outcomes;
}

void GSettingsPointerStore::watch(std::function<void()> changed) { changed_ = std::move(changed); }

void GSettingsPointerStore::onChanged(GSettings*, const char* key, void* self) {
  auto* store = static_cast<GSettingsPointerStore*>(self);
  const auto isKey = [key](const Key& k) { return std::string_view(k.name) == key; };
  const auto* held = std::ranges::find_if(kKeys, isKey);
  if (held != std::end(kKeys) && store->holds(held->setting) && !store->writing_ && store->changed_) {
    store->changed_();
  }
}

}  // namespace orva
