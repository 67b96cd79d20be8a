#include "platform/link/AccessHint.h"

namespace orva {

std::string accessDeniedHint(const std::string& path) {
  return "No permission to open " + path +
         ". Install the udev rule that gives the logged-in user access to the mouse:\n  " + udevRuleCommands() +
         "\nthen unplug the mouse and plug it in again.";
}

std::string udevRuleCommands() {
  return "sudo cp packaging/70-orva-mouse.rules /etc/udev/rules.d/ && "
         "sudo udevadm control --reload && sudo udevadm trigger";
}

}  // namespace orva
