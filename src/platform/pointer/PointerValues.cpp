#include "platform/pointer/PointerValues.h"

namespace orva {

std::optional<bool> precisionIn(const StoredPointerValues& values) {
  if (!values.MouseSpeed && !values.MouseThreshold1 && !values.MouseThreshold2) return std::nullopt;
  const AccelValues accel{values.MouseSpeed.value_or(0), values.MouseThreshold1.value_or(0),
                          values.MouseThreshold2.value_or(0)};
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
    if (over.*field) base.*field = over.*field;
  }
}

}  // namespace orva
