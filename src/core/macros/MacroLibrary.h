#pragma once
// The PC-side macro libraries and their files:
//   MacroLibrary        "Macro.bin", always 100 MacroRecords (25,600 bytes)
//   DriverMacroLibrary  "Driver_Macro.bin", one DriverMacroRecord per macro
// The library holds the records in use, in file order, so that list item i
// is record i; records without a name are dropped when a file is read and
// written back as empty records (Macro.bin) or not at all. Every change is
// saved at once by an atomic rewrite of the whole file; when the save fails
// the library and the file both stay as they were. A change holds the file's
// lock and is made to what the file holds at that moment: another program's
// change since the library was read is kept, never overwritten.
// A file is read as a library or a macro only when it has the exact size of
// one and every record in it is plausible (macroRecordPlausible); anything
// else is refused before the library or its file changes.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/FileLock.h"
#include "core/macros/MacroRecord.h"

namespace orva {

inline constexpr std::string_view kMacroLibraryFileName = "Macro.bin";
inline constexpr std::string_view kDriverMacroLibraryFileName = "Driver_Macro.bin";
inline constexpr std::string_view kPCMacroDataResource = "PCMacroData";

enum class MacroLibraryStatus {
  Done,
  NothingSelected,  // no list item with that index
  LibraryFull,      // the name limit of the operation is reached
  AlreadyExists,    // another macro has that name ("Str106")
  InvalidName,      // empty, not UTF-8, a control character, or longer than 16 UTF-16 code units
  NotAMacro,        // the file to import is not one named record; see `fileError`
  NotALibrary,      // the library file or the file to import all from is none; see `fileError`
  NotLoaded,        // the library file was not loaded at start (`fileError` says why): changes would lose it
  ReadFailed,       // see `fileError`
  WriteFailed,      // see `fileError` (also: another program held the file too long); nothing changed
  ChangedOnDisk,    // another program changed the file and took the list item's macro away
                    // (it was read again; nothing changed)
};

struct MacroLibraryResult {
  MacroLibraryStatus status = MacroLibraryStatus::Done;
  int selected = -1;  // the list item to select afterwards; -1: none
  std::string fileError;  // why a file was refused or failed, naming it

  bool ok() const { return status == MacroLibraryStatus::Done; }
};

// The records in use of a library file's bytes (short files read as padded
// with zeros): 100 records of Macro.bin, or every whole driver record.
template <class Record>
std::vector<Record> macroRecordsInUse(std::span<const std::uint8_t> file);

template <class Record>
class MacroLibraryOf {
 public:
  explicit MacroLibraryOf(std::filesystem::path file) : file_(std::move(file)) {}

  // Start-up load. A missing Macro.bin is created from the built-in empty
  // library; a missing Driver_Macro.bin leaves the library empty and creates
  // nothing. A file that exists but cannot be read (ReadFailed) or is no
  // library (NotALibrary) leaves the library empty and refuses every change
  // (NotLoaded) so it is never overwritten.
  MacroLibraryResult CheckPCMacro();

  const std::filesystem::path& file() const { return file_; }

  // Whether the start-up load succeeded; when not, every change is refused
  // and loadError() says why.
  bool loaded() const { return loaded_; }
  const std::string& loadError() const { return loadError_; }

  // How long a change waits for another program that holds the file.
  void setLockWait(LockWait wait) { lockWait_ = std::move(wait); }

  // Reads the file again (another program may have changed it); `changed`
  // says whether the list differs now. On failure the list stays.
  MacroLibraryResult readAgain(bool& changed);

  // The names of the list, in record order.
  std::vector<std::string> names() const;
  int size() const { return static_cast<int>(records_.size()); }
  const Record& record(int index) const { return records_.at(index); }
  const std::vector<Record>& records() const { return records_; }

  // Whether New and Import one are open at the current count.
  bool canAddNew() const;
  bool canImportOne() const;

  MacroLibraryResult newMacro(std::string_view name);
  MacroLibraryResult rename(int index, std::string_view name);
  MacroLibraryResult remove(int index);
  // The editor's save of a changed macro.
  MacroLibraryResult storeData(int index, const typename Record::Data& data);

  // Import one appends the record of a one-record file (256 or 2048 bytes)
  // with a name; Import all replaces the library with the records of a file
  // of the library's size (NotAMacro, NotALibrary otherwise).
  MacroLibraryResult importOne(const std::filesystem::path& file);
  MacroLibraryResult importAll(const std::filesystem::path& file);
  // `file` is the final path; nothing is appended to it.
  MacroLibraryResult exportOne(int index, const std::filesystem::path& file) const;
  MacroLibraryResult exportAll(const std::filesystem::path& file) const;

 private:
  MacroLibraryResult load();
  // Runs `edit` on the file's present records under the file's lock. The
  // list item an edit is about follows its macro when the file changed.
  template <class Edit>
  MacroLibraryResult change(int* listItem, Edit edit);
  // Writes `records` as the library; called by the edits change() runs, so
  // under the file's lock and only for a loaded library.
  MacroLibraryResult save(std::vector<Record> records, int selected);
  MacroLibraryResult checkName(std::string_view text, MacroName& name) const;
  bool nameTaken(const MacroName& name) const;

  std::filesystem::path file_;
  std::vector<Record> records_;
  bool loaded_ = false;
  std::string loadError_;  // why it is not loaded
  LockWait lockWait_;
};

using MacroLibrary = MacroLibraryOf<MacroRecord>;
using DriverMacroLibrary = MacroLibraryOf<DriverMacroRecord>;

}  // namespace orva
