#pragma once
// The comma lists of the virtual mouse's options ("status=3,stuck=1500",
// "0x0001@0.5,0x0201@2"): items without their blanks, and numbers in
// decimal or 0x-prefixed hexadecimal.

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace orva {

// The items of `list` without surrounding blanks; empty items are left out.
inline std::vector<std::string_view> listItems(std::string_view list) {
  std::vector<std::string_view> items;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// The whole of `text` as a number within min..max; nothing otherwise.
inline std::optional<long> listNumber(std::string_view text, long min, long max) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

}  // namespace orva
