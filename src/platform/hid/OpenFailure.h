#pragma once
// Why an open of a hidraw node failed, as the open's result tells it.

#include <string>

#include "core/device/Transport.h"

namespace orva {

// Classifies a failed open of `path`. `openErrno` is errno right after the
// failed call; since the HID library may overwrite errno while reporting the
// failure, the path is checked again with access(2) first.
OpenError classifyOpenFailure(const std::string& path, int openErrno);

}  // namespace orva
