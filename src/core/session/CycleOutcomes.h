#pragma once
// What a failed Apply or whole-image write comes to, in words: the one
// explanation orvactl prints and the window shows under its "Fail".

#include <string>

#include "core/session/ParameterCycles.h"

namespace orva {

// Empty for an apply that was written.
std::string applyFailureReason(const ApplyResult& result);

// Empty for a verified write that the mouse closed and for the file problems
// the caller checks before writing (FileUnreadable, ForeignImage).
std::string writeFailureReason(const WriteResult& result);

}  // namespace orva
