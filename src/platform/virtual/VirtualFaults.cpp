/*
 * Parses the virtual mouse's fault list into one VirtualFaults. Each item is NAME or NAME=VALUE.
 * noack and noaccess take no value, and every other name needs a number in its own range. A later
 * item of the same name overwrites an earlier one, except stuck, which gathers every address
 * given.
 */
#include "platform/virtual/VirtualFaults.h"

#include "core/device/Commands.h"
#include "platform/virtual/ListItems.h"

namespace orva {

std::optional<VirtualFaults> parseVirtualFaults(std::string_view list, std::string& error) {
  VirtualFaults faults;
  for (const std::string_view item : listItems(list)) {
    const std::size_t eq = item.find('=');
    const std::string_view name = item.substr(0, eq);
    // An item with no '=' has no argument at all. "status=" has an empty argument, which
    // listNumber then refuses.
    const std::string_view arg = eq == std::string_view::npos ? std::string_view() : item.substr(eq + 1);
    const bool hasArg = eq != std::string_view::npos;
    auto bad = [&](const char* why) {
      error = "bad fault '" + std::string(item) + "': " + why;
      return std::nullopt;
    };

    if (name == "noack" || name == "noaccess") {
      if (hasArg) return bad("takes no value");
      (name == "noack" ? faults.noAck : faults.noAccess) = true;
      continue;
    }
    const bool known = name == "status" || name == "chip" || name == "stuck" ||
                       name == "unplug-after" || name == "nack-every";
    if (!known) {
      error = "unknown fault '" + std::string(name) +
              "' (known: noack, status=N, noaccess, chip=N, stuck=ADDR, unplug-after=N, nack-every=N)";
      return std::nullopt;
    }
    // An unknown name is reported before a missing value, so "foo" and "foo=1" give the same
    // error.
    if (!hasArg) return bad("needs a value");
    if (name == "status" || name == "chip") {
      // The same byte range applies to both, in decimal or 0x hexadecimal.
      const auto v = listNumber(arg, 0, 255);
      if (!v) return bad("expected a byte value 0..255");
      (name == "status" ? faults.status : faults.chip) = static_cast<std::uint8_t>(*v);
    } else if (name == "stuck") {
      // The address may be any byte of the memory image. A repeated address is kept as a separate
      // entry.
      const auto v = listNumber(arg, 0, kImageSize - 1);
      if (!v) return bad("expected an address 0..2047");
      faults.stuck.push_back(static_cast<std::uint16_t>(*v));
    } else {
      // Counts start at 1, so a zero is never stored for unplug-after or nack-every.
      const auto v = listNumber(arg, 1, 1'000'000'000);
      if (!v) return bad("expected a count of at least 1");
      (name == "unplug-after" ? faults.unplugAfter : faults.nackEvery) = static_cast<int>(*v);
    }
  }
  return faults;
}

}  // namespace orva
