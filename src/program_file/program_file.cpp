#include "program_file/program_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#include "program_file/file_attributes.h"

namespace kalvor::shell {
namespace {

// The patched copy is written beside the file under the file's name, this
// mark and six characters of mkstemp; nothing else is given such a name.
constexpr std::string_view kTemporaryMark = ".storing-";
constexpr std::size_t kUniqueLength = 6;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string_view NameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool IsTemporaryOf(std::string_view entry, std::string_view name) {
  if (entry.size() != name.size() + kTemporaryMark.size() + kUniqueLength ||
      !entry.starts_with(name) ||
      entry.substr(name.size(), kTemporaryMark.size()) != kTemporaryMark) {
    return false;
  }
  const std::string_view unique = entry.substr(entry.size() - kUniqueLength);
  return std::all_of(unique.begin(), unique.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Creates the patched copy, locked; -1 on failure. Another store may take a
// copy for a left one in the moment before the lock is on: it is gone then,
// and a new one is made.
int CreateLockedCopy(const std::string& path, std::string& temporary) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    temporary = path;
    temporary.append(kTemporaryMark).append(kUniqueLength, 'X');
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return -1;
    int locked;
    do {
      locked = flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    struct stat created {};
    if (fstat(fd, &created) == 0 && created.st_nlink > 0) return fd;
    close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Whether this process may give a file away to any owner and group.
bool MayChangeAnyOwner() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, data) != 0) return geteuid() == 0;
  return (data[CAP_TO_INDEX(CAP_CHOWN)].effective & CAP_TO_MASK(CAP_CHOWN)) != 0;
}

bool InOwnGroups(gid_t group) {
  if (group == getegid()) return true;
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = getgroups(count, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// The copy that replaces the file is this process's own file at first; it
// can be given the file's owner and group only by their owner (to a group of
// its own) or by a process that may give files away.
bool CanKeepOwner(const struct stat& original) {
  if (original.st_uid == geteuid() && InOwnGroups(original.st_gid)) return true;
  return MayChangeAnyOwner();
}

// Reads exactly `count` bytes at `offset`; false on failure or a short file.
bool ReadAt(int fd, unsigned char* into, std::size_t count, off_t offset) {
  while (count > 0) {
    const ssize_t n = pread(fd, into, count, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    into += n;
    count -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

bool WriteAll(int fd, const unsigned char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t n = write(fd, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

// Gives the copy `fd` the owner and group of the original.
bool KeepOwner(int fd, const struct stat& original) {
  struct stat copy {};
  if (fstat(fd, &copy) != 0) return false;
  if (copy.st_uid == original.st_uid && copy.st_gid == original.st_gid) return true;
  return fchown(fd, original.st_uid, original.st_gid) == 0;
}

// While it lives, a write beyond the file-size limit fails with EFBIG
// instead of ending the program by SIGXFSZ; the handling before is put back.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    restore_ = sigaction(SIGXFSZ, &ignore, &before_) == 0;
  }
  ~FileSizeSignalIgnored() {
    if (restore_) sigaction(SIGXFSZ, &before_, nullptr);
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction before_ {};
  bool restore_ = false;
};

void Fail(ProgramFile& file, int error, bool searchOrWrite) {
  if (file.result == 0) file.result = error + (searchOrWrite ? kSearchOrWriteFailure : 0);
}

std::ptrdiff_t SearchFront(const unsigned char* data, std::size_t length,
                           std::span<const unsigned char> pattern) {
  const auto* end = data + length;
  const auto* found = std::search(data, end, pattern.begin(), pattern.end());
  return found == end ? -1 : found - data;
}

}  // namespace

// A store holds its copy locked until the rename, and the system drops the
// lock when the process ends however it ends: a copy that can be locked is
// nobody's any more.
void RemoveLeftCopies(const std::string& path) {
  // Only beside the program file itself, where it is known for certain: a
  // path that is not absolute (none at all, when the system could not tell
  // it) names no directory but the current one, which is the user's.
  if (!path.starts_with('/')) return;
  struct stat program {};
  if (stat(path.c_str(), &program) != 0 || !S_ISREG(program.st_mode)) return;
  const std::string directoryPath = DirectoryOf(path);
  // Where nothing can be removed, nothing is read: a program installed in a
  // system directory costs no scan of it.
  if (access(directoryPath.c_str(), W_OK | X_OK) != 0) return;
  DIR* directory = opendir(directoryPath.c_str());
  if (directory == nullptr) return;
  const int at = dirfd(directory);
  const std::string_view name = NameOf(path);
  while (const dirent* entry = readdir(directory)) {
    if (!IsTemporaryOf(entry->d_name, name)) continue;
    const int fd = openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    struct stat named {};
    // A copy a store made: a file of its own (no other name links to it),
    // which belongs to whoever stores (this user, as far as this user's
    // leftovers go) or, once given away, to the program file's owner. Still
    // under that name once locked: not renamed meanwhile by its store.
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink == 1 &&
        (opened.st_uid == geteuid() || opened.st_uid == program.st_uid) &&
        flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(at, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
      unlinkat(at, entry->d_name, 0);
    }
    close(fd);
  }
  closedir(directory);
}

std::string OwnExecutablePath() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  return std::string(path, static_cast<std::size_t>(n));
}

std::optional<ProgramFile> OpenProgramFile(const std::string& path, TimeStampMode timeStamps,
                                           std::size_t bufferSize) {
  ProgramFile file;
  file.path = path;
  file.timeStamps = timeStamps;
  file.fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file.fd < 0) return std::nullopt;
  // The file is replaced by renaming a new one over it: its directory must
  // take a new file, and the file itself must not be marked read-only (its
  // write bits are honoured even for a user whom the system would let write).
  const std::string directory = DirectoryOf(path);
  // The replacement keeps the file's owner and group, or the file is left
  // alone.
  if (fstat(file.fd, &file.opened) != 0 || !S_ISREG(file.opened.st_mode) ||
      (file.opened.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0 ||
      access(directory.c_str(), W_OK | X_OK) != 0 || !CanKeepOwner(file.opened)) {
    close(file.fd);
    return std::nullopt;
  }
  file.size = file.opened.st_size;
  file.buffer.resize(bufferSize);
  return file;
}

std::optional<off_t> SearchBackwards(off_t size, off_t startDistance,
                                     std::span<const unsigned char> pattern,
                                     std::span<unsigned char> buffer, const ReadAtFunction& readAt,
                                     bool& readFailed) {
  readFailed = false;
  const std::size_t capacity = buffer.size();
  const std::size_t n = pattern.size();
  if (n == 0 || capacity <= n) return std::nullopt;
  unsigned char* bytes = buffer.data();
  // The bytes searched end here; everything before it is searched, in reads
  // of the buffer's size from the end backwards.
  const off_t end = size - startDistance;
  if (end < static_cast<off_t>(n)) return std::nullopt;
  off_t position = std::max<off_t>(0, end - static_cast<off_t>(capacity));
  std::size_t length = static_cast<std::size_t>(end - position);
  if (!readAt(bytes, length, position)) {
    readFailed = true;
    return std::nullopt;
  }
  std::ptrdiff_t found = SearchFront(bytes, length, pattern);
  while (found < 0 && position > 0) {
    // Keep the first n bytes of what was read, right behind the next read,
    // so that a pattern lying across the two reads is found. Only the bytes
    // before the previous read are read, however close to the start.
    const off_t next = std::max<off_t>(0, position - static_cast<off_t>(capacity - n));
    const std::size_t count = static_cast<std::size_t>(position - next);
    std::memmove(bytes + count, bytes, n);
    if (!readAt(bytes, count, next)) {
      readFailed = true;
      return std::nullopt;
    }
    position = next;
    length = count + n;
    found = SearchFront(bytes, length, pattern);
  }
  if (found < 0) return std::nullopt;
  return position + found;
}

bool FindMarker(ProgramFile& file, std::span<const unsigned char> pattern, off_t startDistance) {
  file.recordPosition.reset();
  int error = 0;
  bool readFailed = false;
  file.recordPosition = SearchBackwards(
      file.size, startDistance, pattern, file.buffer,
      [&file, &error](unsigned char* into, std::size_t count, off_t offset) {
        if (ReadAt(file.fd, into, count, offset)) return true;
        error = errno;
        return false;
      },
      readFailed);
  if (readFailed) Fail(file, error, true);
  return file.recordPosition.has_value();
}

void StoreAt(ProgramFile& file, off_t position, std::span<const unsigned char> bytes) {
  if (file.result != 0) return;
  if (position < 0 || position + static_cast<off_t>(bytes.size()) > file.size) {
    Fail(file, EINVAL, true);
    return;
  }
  RemoveLeftCopies(file.path);
  // A file-size limit smaller than the file fails the store, and only it.
  const FileSizeSignalIgnored fileSizeSignalIgnored;
  std::string temporary;
  const int out = CreateLockedCopy(file.path, temporary);
  if (out < 0) {
    Fail(file, errno, true);
    return;
  }
  // Copy the file through the buffer, patching the bytes on the way.
  bool ok = true;
  const std::size_t capacity = std::max<std::size_t>(file.buffer.size(), 1);
  for (off_t offset = 0; ok && offset < file.size;) {
    const std::size_t count =
        static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(capacity), file.size - offset));
    ok = ReadAt(file.fd, file.buffer.data(), count, offset);
    if (!ok) break;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const off_t at = position + static_cast<off_t>(i);
      if (at >= offset && at < offset + static_cast<off_t>(count)) {
        file.buffer[static_cast<std::size_t>(at - offset)] = bytes[i];
      }
    }
    ok = WriteAll(out, file.buffer.data(), count);
    offset += static_cast<off_t>(count);
  }
  // The owner first: a change of owner clears the set-user-ID and
  // set-group-ID bits and the capabilities. Then the extended attributes
  // (access control list, capabilities and the rest), which must all come
  // along or the file is not replaced: a copy without its access control
  // list would give its group what the list's mask withheld. Then the mode,
  // whose group bits are that mask, and which puts back the bits the change
  // of owner cleared.
  ok = ok && KeepOwner(out, file.opened);
  ok = ok && CopyExtendedAttributes(file.fd, out);
  ok = ok && fchmod(out, file.opened.st_mode & 07777) == 0;
  ok = ok && fsync(out) == 0;
  // Renamed while still locked, so that no other store takes it for a left
  // copy.
  ok = ok && rename(temporary.c_str(), file.path.c_str()) == 0;
  int error = ok ? 0 : errno;
  if (!ok) unlink(temporary.c_str());
  if (close(out) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    Fail(file, error, true);
    return;
  }
  // Make the rename itself durable.
  const int directory = open(DirectoryOf(file.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    fsync(directory);
    close(directory);
  }
  file.written = true;
}

void CloseProgramFile(ProgramFile& file) {
  file.buffer.clear();
  file.buffer.shrink_to_fit();
  if (file.written && file.timeStamps != TimeStampMode::kAsWritten) {
    timespec times[2] = {file.opened.st_atim, file.opened.st_mtim};
    if (file.timeStamps == TimeStampMode::kTodayAtSameTime) {
      // Today's date with the time of day the file had.
      const time_t now = time(nullptr);
      tm today{};
      tm then{};
      localtime_r(&now, &today);
      localtime_r(&file.opened.st_mtim.tv_sec, &then);
      today.tm_hour = then.tm_hour;
      today.tm_min = then.tm_min;
      today.tm_sec = then.tm_sec;
      today.tm_isdst = -1;
      times[1].tv_sec = mktime(&today);
      times[0] = times[1];
    }
    if (utimensat(AT_FDCWD, file.path.c_str(), times, 0) != 0) Fail(file, errno, false);
  }
  if (file.fd >= 0 && close(file.fd) != 0) Fail(file, errno, false);
  file.fd = -1;
}

}  // namespace kalvor::shell
