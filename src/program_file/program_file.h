// The program's own executable, searched for its configuration record and
// written back safely: the only code of the program that writes a file.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kalvor::shell {

// What the file's date and time become when it is closed.
enum class TimeStampMode {
  kRestore = 0,          // the date and time it had when opened
  kTodayAtSameTime = 1,  // today's date, the time of day it had
  kAsWritten = 2,        // whatever the system gives the written file
};

// Result codes: 0 while all is well; otherwise the system's error code of the
// first failure, plus this when it came while searching or writing.
inline constexpr int kSearchOrWriteFailure = 10000;

struct ProgramFile {
  std::string path;
  int fd = -1;
  std::vector<unsigned char> buffer;
  off_t size = 0;
  struct stat opened {};  // mode and times as opened
  TimeStampMode timeStamps = TimeStampMode::kAsWritten;
  std::optional<off_t> recordPosition;
  int result = 0;
  bool written = false;
};

// The program's own path as the system knows it (not argument 0).
std::string OwnExecutablePath();

// Opens `path` to be searched and rewritten; nothing when it cannot be read,
// or cannot be replaced (a read-only file or directory), or its replacement
// could not keep its owner and group (another user's file, and no right to
// give files away).
std::optional<ProgramFile> OpenProgramFile(const std::string& path, TimeStampMode timeStamps,
                                           std::size_t bufferSize);

// Searches backwards from `startDistance` bytes before the end for
// `pattern`; records and reports where it starts.
bool FindMarker(ProgramFile& file, std::span<const unsigned char> pattern, off_t startDistance);

// Reads exactly `count` bytes at `offset` into `into`; false on failure.
using ReadAtFunction = std::function<bool(unsigned char* into, std::size_t count, off_t offset)>;

// The search FindMarker makes, over any `size` bytes that `readAt` reads: from
// `startDistance` bytes before the end backwards, in reads of `buffer`'s size
// (which must exceed the pattern's), each byte read once. Where the pattern
// starts; nothing when it is not there or a read failed (`readFailed`).
std::optional<off_t> SearchBackwards(off_t size, off_t startDistance,
                                     std::span<const unsigned char> pattern,
                                     std::span<unsigned char> buffer, const ReadAtFunction& readAt,
                                     bool& readFailed);

// Removes the patched copies that stores ended before their rename (a killed
// program) left beside the file at `path`, and no other file: only files of
// a copy's name, with no other link, of this user or of the file's owner.
// Nothing at all unless `path` is absolute and names a file.
void RemoveLeftCopies(const std::string& path);

// Writes `bytes` at `position`: a patched copy of the file is written beside
// it, flushed, given the file's owner, group, extended attributes (access
// control list, capabilities and the rest) and mode and renamed over it, so
// that the file is always either the old one or the new one. On failure (one
// of those that cannot be given, a write beyond the file-size limit) the file
// is left as it was, the copy removed and the result code set. The copy is
// named after the file, then ".storing-" and six characters; copies that
// stores ended before their rename (a killed program) left under such names
// are removed first.
void StoreAt(ProgramFile& file, off_t position, std::span<const unsigned char> bytes);

// Applies the time-stamp mode to a written file and closes it.
void CloseProgramFile(ProgramFile& file);

}  // namespace kalvor::shell
