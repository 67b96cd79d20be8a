#pragma once
// What a failed Apply, Confirm of the fire macros or whole-image write comes
// to, in words: the one explanation orvactl prints. The window words the
// same outcomes in its own language (gui/texts/MouseTexts).

#include <string>

#include "core/session/FireCycles.h"
#include "core/session/ParameterCycles.h"

namespace orva {

// Empty for an apply that was written.
std::string applyFailureReason(const ApplyResult& result);

// Empty for a write of the fire areas that was done; else why not and what
// the mouse holds.
std::string fireWriteFailureReason(const FireWriteResult& result);

// Empty for a verified write that the mouse closed and for the file problems
// the caller checks before writing (FileUnreadable, ForeignImage).
std::string writeFailureReason(const WriteResult& result);

}  // namespace orva
