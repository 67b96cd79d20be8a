/*
 * Keeps a macro library file and an in-memory list of its records in step, for two record kinds
 * chosen by LibraryRules. One kind uses a fixed file of 100 records; the other uses a
 * variable-length file of up to 9999. CheckPCMacro must run first: it loads the file or creates it
 * from the built-in resource, and until a load succeeds every edit is refused. Each edit goes
 * through change: it takes the file lock, re-reads the file, finds the picked macro again by name
 * and runs the edit. Each edit then calls save, which writes the whole file atomically before
 * replacing the memory copy.
 */
#include "core/macros/MacroLibrary.h"

#include <algorithm>

#include "core/io/FileIo.h"
#include "core/io/FileLock.h"
#include "core/resources/Resources.h"

namespace orva {

namespace {

namespace fs = std::filesystem;

template <class Record>
struct LibraryRules;

template <>
struct LibraryRules<MacroRecord> {
  // The fixed kind may hold up to 100 names. Importing a single file is allowed only below 99
  // names.
  static constexpr int kFileRecords = 100;  // the file always holds this many
  static constexpr int kMaxNames = kFileRecords;
  static constexpr int kImportOneBelow = 99;
  static constexpr bool kCreateWhenMissing = true;
};

template <>
struct LibraryRules<DriverMacroRecord> {
  // A zero kFileRecords marks the variable-length kind; maxFileBytes and macroRecordsInUse then
  // fall back on kMaxNames.
  static constexpr int kFileRecords = 0;  // as many as there are macros
  // No more than a file can be read back with: New stops here too.
  static constexpr int kMaxNames = 9999;
  static constexpr int kImportOneBelow = 9999;
  static constexpr bool kCreateWhenMissing = false;
};

template <class Record>
constexpr std::size_t maxFileBytes() {
  using Rules = LibraryRules<Record>;
  // For the fixed kind this is 100 * kSize; for the variable kind, 9999 * kSize.
  return static_cast<std::size_t>(Rules::kFileRecords ? Rules::kFileRecords : Rules::kMaxNames) * Record::kSize;
}

MacroLibraryResult failure(MacroLibraryStatus status, std::string fileError = {}) {
  MacroLibraryResult result;
  result.status = status;
  result.fileError = std::move(fileError);
  return result;
}

std::string lengthOf(const fs::path& file, std::uintmax_t size) {
  return file.string() + " is " + std::to_string(size) + " bytes long";
}

// Why a library file of `size` bytes cannot be one; empty when it can.
template <class Record>
std::string librarySizeFault(const fs::path& file, std::uintmax_t size) {
  using Rules = LibraryRules<Record>;
  if constexpr (Rules::kFileRecords != 0) {
    // The fixed file must be exactly 100 records long; one byte more or less is refused.
    if (size != maxFileBytes<Record>()) return lengthOf(file, size) + ", not " + std::to_string(maxFileBytes<Record>());
  } else {
    // An empty variable-length file passes both checks and loads as an empty library.
    if (size % Record::kSize != 0) {
      return lengthOf(file, size) + ", not a whole number of " + std::to_string(Record::kSize) + "-byte records";
    }
    if (size > maxFileBytes<Record>()) {
      return lengthOf(file, size) + ", more than " + std::to_string(Rules::kMaxNames) + " records";
    }
  }
  return {};
}

// Why the whole records of `bytes` are not all plausible; empty when they are.
template <class Record>
std::string damagedRecordFault(const fs::path& file, std::span<const std::uint8_t> bytes) {
  // A trailing partial record is never examined. The size check has already refused such a file
  // before this runs.
  for (std::size_t i = 0; i + Record::kSize <= bytes.size(); i += Record::kSize) {
    if (!macroRecordPlausible(Record::fromBytes(bytes.subspan(i, Record::kSize)))) {
      // Records are numbered from 1 in the message.
      return "record " + std::to_string(i / Record::kSize + 1) + " of " + file.string() +
             " has a damaged name, stop mode, length or checksum";
    }
  }
  return {};
}

struct InputFile {
  MacroLibraryResult result;
  std::vector<std::uint8_t> bytes{};
  std::uintmax_t size = 0;  // the file's length, also when only a part of it was read
};

// At most `limit` + 1 bytes of `file`: enough to tell an oversized file
// without reading it whole. Anything but an existing regular file is refused
// with `refusal` before it is opened, so a FIFO or a device never blocks.
InputFile readInput(const fs::path& file, std::size_t limit, MacroLibraryStatus refusal) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // not_found is tested before ec, so a missing file is a refusal rather than a read failure.
  if (status.type() == fs::file_type::not_found) return {failure(refusal, file.string() + " does not exist")};
  if (ec == std::errc::too_many_symbolic_link_levels) return {failure(refusal, file.string() + ": " + ec.message())};
  if (ec) return {failure(MacroLibraryStatus::ReadFailed, "cannot look at " + file.string() + ": " + ec.message())};
  // A folder, FIFO or device gets the caller's refusal status, not ReadFailed.
  if (fs::is_directory(status)) return {failure(refusal, file.string() + " is a folder, not a file")};
  if (!fs::is_regular_file(status)) return {failure(refusal, file.string() + " is not a regular file")};
  std::string error;
  // Reading limit + 1 bytes is enough to tell that a file is too long without loading all of it.
  auto bytes = readWholeFile(file, error, limit + 1);
  if (!bytes) return {failure(MacroLibraryStatus::ReadFailed, error)};
  std::uintmax_t size = bytes->size();
  if (size > limit) {
    // The stated length replaces the truncated one only when larger. Example: a 3 * kSize file
    // imported as one record reads kSize + 1 bytes but reports 3 * kSize.
    const std::uintmax_t stated = fs::file_size(file, ec);
    if (!ec && stated > size) size = stated;
  }
  return {{}, std::move(*bytes), size};
}

// The records in use of a library file of the right size whose records are
// all plausible; otherwise NotALibrary (or ReadFailed) and `records` untouched.
template <class Record>
MacroLibraryResult readLibraryFile(const fs::path& file, std::vector<Record>& records) {
  const InputFile input = readInput(file, maxFileBytes<Record>(), MacroLibraryStatus::NotALibrary);
  if (!input.result.ok()) return input.result;
  std::string fault = librarySizeFault<Record>(file, input.size);
  // The size is checked first, so damaged records are searched for only in a file of acceptable
  // length.
  if (fault.empty()) fault = damagedRecordFault<Record>(file, input.bytes);
  if (!fault.empty()) return failure(MacroLibraryStatus::NotALibrary, std::move(fault));
  // Only records whose names are in use are kept, and they are packed in file order, so gaps
  // between them disappear.
  records = macroRecordsInUse<Record>(input.bytes);
  return {};
}

// The whole file: Macro.bin always holds 100 records.
template <class Record>
std::vector<std::uint8_t> libraryFileBytes(const std::vector<Record>& records) {
  // The fixed kind is padded with zero bytes up to 100 records: three records give 97 zeroed ones
  // after them. The variable kind writes exactly its records.
  const std::size_t count = std::max<std::size_t>(records.size(), LibraryRules<Record>::kFileRecords);
  std::vector<std::uint8_t> bytes(count * Record::kSize, 0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].toBytes(std::span<std::uint8_t, Record::kSize>(bytes.data() + i * Record::kSize, Record::kSize));
  }
  return bytes;
}

}  // namespace

template <class Record>
std::vector<Record> macroRecordsInUse(std::span<const std::uint8_t> file) {
  using Rules = LibraryRules<Record>;
  // The fixed kind always decodes 100 positions, even from a shorter buffer such as the built-in
  // seed.
  const std::size_t count = Rules::kFileRecords ? Rules::kFileRecords
                                                : std::min<std::size_t>(file.size() / Record::kSize, Rules::kMaxNames);
  std::vector<Record> records;
  for (std::size_t i = 0; i < count; ++i) {
    // Past the end of a short buffer the offset is clamped, and the record is built from a shorter
    // or empty span.
    const std::size_t offset = std::min(i * Record::kSize, file.size());
    Record record = Record::fromBytes(file.subspan(offset, std::min<std::size_t>(Record::kSize, file.size() - offset)));
    if (macroNameInUse(record.name)) records.push_back(record);
  }
  return records;
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::CheckPCMacro() {
  // Clearing the list and loaded_ first means a failed load leaves an empty, unloaded library.
  records_.clear();
  loaded_ = false;
  MacroLibraryResult result = load();
  // The load error is kept so that each later edit can report why it was refused with NotLoaded.
  loadError_ = loaded_ ? std::string() : result.fileError;
  return result;
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::load() {
  std::error_code ec;
  const bool exists = fs::exists(file_, ec);
  // A loop of links is no library: what the user named is bad.
  if (ec == std::errc::too_many_symbolic_link_levels) {
    // A symlink loop counts as a bad library name, not as a read failure.
    return failure(MacroLibraryStatus::NotALibrary, file_.string() + ": " + ec.message());
  }
  if (ec) return failure(MacroLibraryStatus::ReadFailed, "cannot look for " + file_.string() + ": " + ec.message());
  if (exists) {
    MacroLibraryResult read = readLibraryFile(file_, records_);
    loaded_ = read.ok();
    return read;
  }
  if constexpr (LibraryRules<Record>::kCreateWhenMissing) {
    const auto seed = findResource(kPCMacroDataResource);
    if (!seed) return failure(MacroLibraryStatus::ReadFailed, "the built-in macro library is missing");
    std::string error;
    // The lock is taken before creating the file, so two programs do not both seed it.
    const auto lock = FileLock::forChangesOf(file_, error, lockWait_);
    if (!lock) return failure(MacroLibraryStatus::WriteFailed, error);
    // Another program may have made it meanwhile.
    if (fs::exists(file_, ec)) {
      MacroLibraryResult read = readLibraryFile(file_, records_);
      loaded_ = read.ok();
      return read;
    }
    // The seed's records become the library before the write. If the write then fails, the list is
    // still usable in memory and loaded_ stays true.
    records_ = macroRecordsInUse<Record>(*seed);
    loaded_ = true;
    if (!writeFileAtomically(file_, libraryFileBytes(records_), error)) {
      return failure(MacroLibraryStatus::WriteFailed, error);
    }
    return {};
  } else {
    // The variable-length kind starts empty when its file does not exist. Nothing is written until
    // the first edit.
    loaded_ = true;
    return {};
  }
}

template <class Record>
std::vector<std::string> MacroLibraryOf<Record>::names() const {
  std::vector<std::string> list;
  for (const Record& r : records_) list.push_back(macroNameText(r.name));
  return list;
}

template <class Record>
bool MacroLibraryOf<Record>::canAddNew() const {
  // Example for the fixed kind: with 99 names one more can be added; with 100 it cannot.
  return size() < LibraryRules<Record>::kMaxNames;
}

template <class Record>
bool MacroLibraryOf<Record>::canImportOne() const {
  return size() < LibraryRules<Record>::kImportOneBelow;
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::newMacro(std::string_view text) {
  return change(nullptr, [&]() -> MacroLibraryResult {
    if (!canAddNew()) return failure(MacroLibraryStatus::LibraryFull);
    Record record;
    if (auto checked = checkName(text, record.name); !checked.ok()) return checked;
    std::vector<Record> records = records_;
    records.push_back(record);
    // The old size is the index the new record takes, so it becomes the selection.
    return save(std::move(records), size());
  });
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::rename(int index, std::string_view text) {
  // The lambda captures index by reference, so it sees the position change has remapped after
  // re-reading the file.
  return change(&index, [&]() -> MacroLibraryResult {
    if (index < 0 || index >= size()) return failure(MacroLibraryStatus::NothingSelected);
    MacroName name;
    // checkName compares against every record, this one included.
    if (auto checked = checkName(text, name); !checked.ok()) return checked;
    std::vector<Record> records = records_;
    records[index].name = name;
    return save(std::move(records), index);
  });
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::remove(int index) {
  return change(&index, [&]() -> MacroLibraryResult {
    if (index < 0 || index >= size()) return failure(MacroLibraryStatus::NothingSelected);
    std::vector<Record> records = records_;
    records.erase(records.begin() + index);
    // After a removal the record above is selected: removing index 2 selects 1, removing index 0
    // selects 0, and an empty list selects −1.
    const int selected = records.empty() ? -1 : std::max(index - 1, 0);
    return save(std::move(records), selected);
  });
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::storeData(int index, const typename Record::Data& data) {
  return change(&index, [&]() -> MacroLibraryResult {
    if (index < 0 || index >= size()) return failure(MacroLibraryStatus::NothingSelected);
    std::vector<Record> records = records_;
    records[index].data = data;
    return save(std::move(records), index);
  });
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::importOne(const std::filesystem::path& file) {
  return change(nullptr, [&]() -> MacroLibraryResult {
    if (!canImportOne()) return failure(MacroLibraryStatus::LibraryFull);
    // Reading at most kSize + 1 bytes is enough to tell a file that is longer than one record.
    const InputFile input = readInput(file, Record::kSize, MacroLibraryStatus::NotAMacro);
    if (!input.result.ok()) return input.result;
    if (input.size != Record::kSize) {
      return failure(MacroLibraryStatus::NotAMacro,
                     lengthOf(file, input.size) + ", not " + std::to_string(Record::kSize));
    }
    const Record record = Record::fromBytes(input.bytes);
    if (!macroRecordPlausible(record)) {
      return failure(MacroLibraryStatus::NotAMacro,
                     file.string() + " has a damaged name, stop mode, length or checksum");
    }
    if (!macroNameInUse(record.name)) {
      return failure(MacroLibraryStatus::NotAMacro, file.string() + " holds a macro without a name");
    }
    // A name already in the library is refused without a file message.
    if (nameTaken(record.name)) return failure(MacroLibraryStatus::AlreadyExists);
    std::vector<Record> records = records_;
    records.push_back(record);
    return save(std::move(records), size());
  });
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::importAll(const std::filesystem::path& file) {
  return change(nullptr, [&]() -> MacroLibraryResult {
    std::vector<Record> records;
    // Reading into a local list means a bad file leaves the library as it was.
    if (MacroLibraryResult read = readLibraryFile(file, records); !read.ok()) return read;
    // The imported records replace the whole library, and nothing is selected.
    return save(std::move(records), -1);
  });
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::exportOne(int index, const std::filesystem::path& file) const {
  // Exports use only the list in memory; they need no lock and no prior load.
  if (index < 0 || index >= size()) return failure(MacroLibraryStatus::NothingSelected);
  std::array<std::uint8_t, Record::kSize> bytes;
  records_[index].toBytes(bytes);
  std::string error;
  if (!writeFileAtomically(file, bytes, error)) return failure(MacroLibraryStatus::WriteFailed, error);
  return {};
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::exportAll(const std::filesystem::path& file) const {
  std::string error;
  if (!writeFileAtomically(file, libraryFileBytes(records_), error)) {
    return failure(MacroLibraryStatus::WriteFailed, error);
  }
  return {};
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::readAgain(bool& changed) {
  changed = false;
  std::vector<Record> now;
  std::error_code ec;
  // A library another program removed holds nothing now; the next change
  // writes it again.
  if (fs::exists(file_, ec) || ec) {
    if (MacroLibraryResult read = readLibraryFile(file_, now); !read.ok()) return read;
  }
  // changed tells change whether stored list positions may now point at other records.
  changed = now != records_;
  records_ = std::move(now);
  return {};
}

template <class Record>
template <class Edit>
MacroLibraryResult MacroLibraryOf<Record>::change(int* listItem, Edit edit) {
  if (!loaded_) return failure(MacroLibraryStatus::NotLoaded, loadError_);
  std::string error;
  // The lock lives until return, so re-reading, the edit and its save all happen under one lock.
  const auto lock = FileLock::forChangesOf(file_, error, lockWait_);
  if (!lock) return failure(MacroLibraryStatus::WriteFailed, error);
  // Another program may have changed the file since it was read: the change
  // is made to what the file holds now, never to an older copy. The macro
  // the user picked is found again by its name, which is unique.
  std::optional<MacroName> picked;
  // The name is taken before re-reading, while the index still points at the record the user saw.
  if (listItem && *listItem >= 0 && *listItem < size()) picked = records_[*listItem].name;
  bool changed = false;
  if (MacroLibraryResult read = readAgain(changed); !read.ok()) return read;
  // When the file is unchanged, the index is kept as it was. An out-of-range index has no picked
  // name, and the edit's own range check refuses it.
  if (changed && picked) {
    const auto found = std::ranges::find(records_, *picked, &Record::name);
    if (found == records_.end()) {
      return failure(MacroLibraryStatus::ChangedOnDisk, file_.string() +
                                                            " was changed by another program and has been read "
                                                            "again: the macro is no longer in it");
    }
    *listItem = static_cast<int>(found - records_.begin());
  }
  return edit();
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::save(std::vector<Record> records, int selected) {
  std::string error;
  // The file is written before the list is replaced, so a failed write leaves memory matching the
  // file.
  if (!writeFileAtomically(file_, libraryFileBytes(records), error)) {
    return failure(MacroLibraryStatus::WriteFailed, error);
  }
  records_ = std::move(records);
  MacroLibraryResult result;
  result.selected = selected;
  return result;
}

template <class Record>
MacroLibraryResult MacroLibraryOf<Record>::checkName(std::string_view text, MacroName& name) const {
  const auto converted = MacroNameStrToUnicode(text);
  // Text that MacroNameStrToUnicode cannot convert is InvalidName. A name that is already taken is
  // AlreadyExists.
  if (!converted) return failure(MacroLibraryStatus::InvalidName);
  if (nameTaken(*converted)) return failure(MacroLibraryStatus::AlreadyExists);
  name = *converted;
  return {};
}

template <class Record>
bool MacroLibraryOf<Record>::nameTaken(const MacroName& name) const {
  // Names are compared exactly, so only an identical name counts as taken.
  return std::ranges::any_of(records_, [&](const Record& r) { return r.name == name; });
}

// The templates are defined in this file, so both record kinds are instantiated here for use
// elsewhere.
template class MacroLibraryOf<MacroRecord>;
template class MacroLibraryOf<DriverMacroRecord>;
template std::vector<MacroRecord> macroRecordsInUse<MacroRecord>(std::span<const std::uint8_t>);
template std::vector<DriverMacroRecord> macroRecordsInUse<DriverMacroRecord>(std::span<const std::uint8_t>);

}  // namespace orva
