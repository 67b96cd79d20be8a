#include "platform/pointer/FilePointerStore.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/io/FileIo.h"
#include "core/io/FileLock.h"
#include "platform/pointer/PointerValues.h"

namespace orva {
namespace {

constexpr const char* kFileName = "pointer.ini";
// Six short lines; anything much larger is no file of ours and is not read.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

struct Line {
  std::string_view name;
  std::optional<int> StoredPointerValues::*field;
};
constexpr Line kLines[] = {
    {"MouseSensitivity", &StoredPointerValues::MouseSensitivity},
    {"MouseSpeed", &StoredPointerValues::MouseSpeed},
    {"MouseThreshold1", &StoredPointerValues::MouseThreshold1},
    {"MouseThreshold2", &StoredPointerValues::MouseThreshold2},
    {"DoubleClickSpeed", &StoredPointerValues::DoubleClickSpeed},
    {"WheelScrollLines", &StoredPointerValues::WheelScrollLines},
};

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// The whole of `text` as an int; nothing for anything else, a number
// beyond int's range too.
std::optional<int> numberIn(std::string_view text) {
  text = trimmed(text);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

FilePointerStore::FilePointerStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

namespace {

// Another program holds the file for a moment only; the window writes it on
// its UI thread, which must not hang on one that holds it longer.
LockWait pointerFileWait() {
  LockWait wait;
  wait.giveUpAfter = std::chrono::milliseconds(500);
  return wait;
}

}  // namespace

StoredPointerValues FilePointerStore::read() {
  StoredPointerValues values;
  std::string error;
  const auto bytes = readWholeFile(folder_ / kFileName, error, kMaxFileBytes + 1);
  if (!bytes || bytes->size() > kMaxFileBytes) return values;
  std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    for (const Line& known : kLines) {
      if (trimmed(line.substr(0, equals)) == known.name) values.*known.field = numberIn(line.substr(equals + 1));
    }
  }
  return values;
}

std::array<std::optional<SettingOutcome>, 4> FilePointerStore::write(const StoredPointerValues& values) {
  const PointerSettingSet given = differingSettings(values, StoredPointerValues{});
  if (std::ranges::none_of(given, [](bool g) { return g; })) return {};
  std::error_code created;
  std::filesystem::create_directories(folder_, created);
  std::string error;
  bool written = false;
  if (created) {
    error = "cannot create " + folder_.string() + ": " + created.message();
  } else if (const auto lock = FileLock::forChangesOf(folder_ / kFileName, error, pointerFileWait())) {
    // Held from the read to the write: a setting another program changed
    // meanwhile is kept.
    StoredPointerValues all = read();
    overlay(all, values);
    std::string text;
    for (const Line& line : kLines) {
      if (const auto& value = all.*line.field) text += std::string(line.name) + "=" + std::to_string(*value) + "\n";
    }
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    written = writeFileAtomically(folder_ / kFileName, bytes, error);
  }
  const SettingOutcome outcome = written ? SettingOutcome{PointerOutcome::Kept}
                                         : SettingOutcome{PointerOutcome::Failed, "the values could not be kept: " + error};
  std::array<std::optional<SettingOutcome>, 4> outcomes;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    if (given[i]) outcomes[i] = outcome;
  }
  return outcomes;
}

}  // namespace orva
