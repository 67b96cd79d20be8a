/*
 * Parses the virtual mouse's list of button presses. Each comma item is split at '@' into a status
 * word and a time in seconds. Both are checked for range, the times are checked for order, and
 * each item becomes a ButtonPress with its time in whole milliseconds.
 */
#include "platform/virtual/VirtualButtons.h"

#include <charconv>
#include <cmath>

#include "platform/virtual/ListItems.h"

namespace orva {
namespace {

constexpr long kMaxWord = 0xFFFF;
// A day: later presses would never be reached by a test.
constexpr double kMaxSeconds = 86400;

std::optional<double> seconds(std::string_view text) {
  double value = 0;
  // The fixed format takes plain decimals such as "0.5" or "2" and no exponent form. The whole
  // text must be used.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
      value > kMaxSeconds) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::vector<ButtonPress>> parseVirtualButtons(std::string_view list, std::string& error) {
  std::vector<ButtonPress> presses;
  double previous = 0;  // the time given before, compared before it is rounded to milliseconds
  for (const std::string_view item : listItems(list)) {
    const auto bad = [&](const char* why) {
      error = "bad press '" + std::string(item) + "': " + why;
      return std::nullopt;
    };
    const std::size_t at = item.find('@');
    if (at == std::string_view::npos) return bad("expected WORD@SECONDS");
    const auto word = listNumber(item.substr(0, at), 0, kMaxWord);
    if (!word) return bad("expected a status word 0..0xFFFF");
    const auto time = seconds(item.substr(at + 1));
    if (!time) return bad("expected the seconds after BeginCmd, from 0 to 86400");
    // Order is checked on the seconds as written, so 0.0004 followed by 0.0003 is refused even
    // though both round to 0 ms. Equal times are allowed.
    if (!presses.empty() && *time < previous) return bad("earlier than the press before it");
    previous = *time;
    // For example, 0.5 seconds becomes 500 ms and 2 becomes 2000.
    presses.push_back({static_cast<std::uint16_t>(*word), std::llround(*time * 1000)});
  }
  // An empty or all-blank list is an error, not an empty result.
  if (presses.empty()) {
    error = "no presses given (expected WORD@SECONDS, ...)";
    return std::nullopt;
  }
  return presses;
}

}  // namespace orva
