/*
 * Helpers that treat StoredPointerValues as four settings rather than six numbers. fieldsOf maps
 * each PointerSetting index to the member pointers that make up that setting: Precision is three
 * numbers, and each other setting is one. restrictedTo and differingSettings walk those lists.
 * overlay copies the values field by field, and precisionIn and putPrecision turn the three
 * acceleration numbers into a flag and back.
 */
#include "platform/pointer/PointerValues.h"

#include <span>

namespace orva {
namespace {

using Field = std::optional<int> StoredPointerValues::*;

// The numbers that make up each setting, by PointerSetting.
std::span<const Field> fieldsOf(std::size_t setting) {
  static constexpr Field kSpeed[] = {&StoredPointerValues::MouseSensitivity};
  static constexpr Field kPrecision[] = {&StoredPointerValues::MouseSpeed, &StoredPointerValues::MouseThreshold1,
                                         &StoredPointerValues::MouseThreshold2};
  static constexpr Field kDoubleClick[] = {&StoredPointerValues::DoubleClickSpeed};
  static constexpr Field kWheel[] = {&StoredPointerValues::WheelScrollLines};
  switch (static_cast<PointerSetting>(setting)) {
    case PointerSetting::Speed: return kSpeed;
    case PointerSetting::Precision: return kPrecision;
    case PointerSetting::DoubleClick: return kDoubleClick;
    case PointerSetting::Wheel: return kWheel;
  }
  // An index outside the four PointerSetting values matches no case and gets an empty span, so a
  // caller's loop over it does nothing.
  return {};
}

}  // namespace

std::optional<bool> precisionIn(const StoredPointerValues& values) {
  // One present number is enough to give an answer. The other numbers count as 0, so a partial
  // triple is compared whole.
  if (!values.MouseSpeed && !values.MouseThreshold1 && !values.MouseThreshold2) return std::nullopt;
  const AccelValues accel{values.MouseSpeed.value_or(0), values.MouseThreshold1.value_or(0),
                          values.MouseThreshold2.value_or(0)};
  // Any triple other than kPrecisionOff reads as on, including one that matches neither constant.
  return accel != kPrecisionOff;
}

void putPrecision(StoredPointerValues& values, bool on) {
  const AccelValues accel = on ? kPrecisionOn : kPrecisionOff;
  values.MouseSpeed = accel.MouseSpeed;
  values.MouseThreshold1 = accel.MouseThreshold1;
  values.MouseThreshold2 = accel.MouseThreshold2;
}

void overlay(StoredPointerValues& base, const StoredPointerValues& over) {
  for (auto field : {&StoredPointerValues::MouseSensitivity, &StoredPointerValues::MouseSpeed,
                     &StoredPointerValues::MouseThreshold1, &StoredPointerValues::MouseThreshold2,
                     &StoredPointerValues::DoubleClickSpeed, &StoredPointerValues::WheelScrollLines}) {
    // Only the fields that `over` has replace those of `base`. A missing field never clears one in
    // `base`.
    if (over.*field) base.*field = over.*field;
  }
}

StoredPointerValues restrictedTo(const StoredPointerValues& values, const PointerSettingSet& settings) {
  StoredPointerValues chosen;
  for (std::size_t i = 0; i < settings.size(); ++i) {
    if (!settings[i]) continue;
    // A missing value is copied as missing, so a chosen setting that `values` lacks stays absent
    // in the result.
    for (Field field : fieldsOf(i)) chosen.*field = values.*field;
  }
  return chosen;
}

PointerSettingSet differingSettings(const StoredPointerValues& a, const StoredPointerValues& b) {
  PointerSettingSet differing{};
  for (std::size_t i = 0; i < differing.size(); ++i) {
    // A setting differs when any of its numbers differ, and presence counts: a missing number
    // against a present one is a difference.
    for (Field field : fieldsOf(i)) differing[i] = differing[i] || a.*field != b.*field;
  }
  return differing;
}

}  // namespace orva
