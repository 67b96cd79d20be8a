#pragma once
// Whole-file reads and atomic whole-file writes: a crash or a full disk
// never leaves a half-written file behind, and neither a read nor a write
// ever touches anything but a regular file (a FIFO would hang the program,
// a device node would be replaced by a file).
//
// This is the one place in the core that speaks POSIX: the standard library
// can neither open a file without blocking nor keep a file's mode across the
// rename of an atomic write.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orva {

// The whole file (or its first `maxBytes`), or nothing with `error` set. Only
// a regular file is read; it is opened without blocking.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path,
                                                       std::string& error,
                                                       std::size_t maxBytes = SIZE_MAX);

// The bytes of a regular file of exactly `size` bytes; otherwise nothing and
// `error` names the size found ("x.bin is 100 bytes long, not 2048").
std::optional<std::vector<std::uint8_t>> readFileOfSize(const std::filesystem::path& path, std::size_t size,
                                                        std::string& error);

// Writes `bytes` to a temporary file beside the target, flushes it to disk
// and renames it over the target. A symbolic link is followed: its final
// target is replaced and the link stays. A replaced file keeps its mode.
// A target that exists and is not a regular file is refused. On failure
// the target is untouched and `error` says why.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error);

// Writes a new file as writeFileAtomically does, but never over anything:
// when `path` is taken (by any kind of file, or a link) nothing is written
// and Taken is returned, also when two programs pick the name at once.
enum class NewFile { Written, Taken, Failed };
NewFile writeNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

// False with `error` set when `path` (its links followed) exists and is not a
// regular file: a write there is refused, so callers can say so before any
// other work.
bool isWritableTarget(const std::filesystem::path& path, std::string& error);

// False with `error` set when writeFileAtomically could not write `path`:
// its folder is missing or not writable, or the path is taken by something
// other than a writable regular file.
bool canWriteFile(const std::filesystem::path& path, std::string& error);

// The path with every symbolic link along its last component followed: the
// file a write replaces. A dangling link gives the missing target.
std::filesystem::path finalTargetOf(std::filesystem::path path);

// Whether two paths name the same file, links followed (also when neither
// exists yet).
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace orva
