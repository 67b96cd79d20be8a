#pragma once
// What to tell a user whose mouse is listed but may not be opened (the
// open's AccessDenied): the udev rule that gives the logged-in user access.

#include <string>

namespace orva {

// The whole hint for the mouse at `path`: install the rule, then replug.
std::string accessDeniedHint(const std::string& path);

// The commands that install the udev rule and make it take effect.
std::string udevRuleCommands();

}  // namespace orva
