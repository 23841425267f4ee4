// Finding the configuration record in a file and storing it safely.
#include "program_file/program_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "program_file/config_record.h"

namespace kalvor::shell {
namespace {

namespace fs = std::filesystem;

// A 9-byte pattern built here, so this binary holds no copy of the real one.
const std::vector<unsigned char> kPattern = {6, 'T', 'E', 'S', 'T', 'E', 'R', 0, 0};

// `size` bytes of filler (never forming the pattern) with the pattern at `at`
// (or nowhere, for at < 0).
std::vector<unsigned char> Filler(std::size_t size, long at) {
  std::vector<unsigned char> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(0x20 + i % 90);
  if (at >= 0) std::copy(kPattern.begin(), kPattern.end(), bytes.begin() + at);
  return bytes;
}

// Where the marker search finds the pattern in `bytes`, read as from a file
// with a buffer of `bufferSize`. Every read must lie within the bytes, before
// all earlier ones: no byte is read twice.
std::optional<off_t> SearchIn(const std::vector<unsigned char>& bytes, std::size_t bufferSize) {
  std::vector<unsigned char> buffer(bufferSize);
  auto unread = static_cast<off_t>(bytes.size());  // every byte from here on was read
  bool failed = false;
  const auto found = SearchBackwards(
      static_cast<off_t>(bytes.size()), 0, kPattern, buffer,
      [&](unsigned char* into, std::size_t count, off_t offset) {
        if (offset < 0 || count > bufferSize || offset + static_cast<off_t>(count) > unread) {
          ADD_FAILURE() << "a read of " << count << " at " << offset << " (read from " << unread
                        << " on)";
          return false;
        }
        unread = offset;
        std::copy_n(bytes.begin() + offset, count, into);
        return true;
      },
      failed);
  EXPECT_FALSE(failed);
  return found;
}

TEST(MarkerSearchTest, FindsThePatternWhereverItLies) {
  // Every placement around the edges of the reads, on files a little shorter
  // and longer than one, two and three reads. The reads go backwards from the
  // end, each keeping the pattern's length of the one after it.
  for (const std::size_t buffer : {16u, 4096u}) {
    const std::size_t step = buffer - kPattern.size();
    std::vector<std::size_t> sizes;
    for (const std::size_t reads : {1u, 2u, 3u}) {
      const std::size_t edge = buffer + (reads - 1) * step;
      for (std::size_t size = edge - 10; size <= edge + 10; ++size) sizes.push_back(size);
    }
    sizes.push_back(kPattern.size());
    sizes.push_back(kPattern.size() + 1);
    for (const std::size_t size : sizes) {
      const std::vector<unsigned char> filler = Filler(size, -1);
      std::vector<unsigned char> bytes = filler;
      for (std::size_t at = 0; at + kPattern.size() <= size; ++at) {
        // The big buffer: only the placements near a read's edge matter.
        if (buffer == 4096 && at > 40 && size - at > 40 && (size - at) % step > 40 &&
            step - (size - at) % step > 40) {
          continue;
        }
        std::copy(kPattern.begin(), kPattern.end(), bytes.begin() + static_cast<long>(at));
        const auto found = SearchIn(bytes, buffer);
        std::copy_n(filler.begin() + static_cast<long>(at), kPattern.size(),
                    bytes.begin() + static_cast<long>(at));
        ASSERT_TRUE(found.has_value()) << "buffer " << buffer << " size " << size << " at " << at;
        ASSERT_EQ(*found, static_cast<off_t>(at)) << "buffer " << buffer << " size " << size;
      }
    }
    EXPECT_FALSE(SearchIn(Filler(3 * buffer, -1), buffer).has_value());
  }
}

TEST(MarkerSearchTest, ThePatternAcrossTheLastReadIsFound) {
  // With a 4096-byte buffer, a file of 8176 to 8182 bytes reaches back to its
  // start with a short last read; a pattern lying across that boundary used to
  // be missed.
  for (std::size_t size = 8176; size <= 8182; ++size) {
    for (std::size_t at = 4079; at <= 4085; ++at) {
      const auto found = SearchIn(Filler(size, static_cast<long>(at)), 4096);
      ASSERT_TRUE(found.has_value()) << "size " << size << " at " << at;
      EXPECT_EQ(*found, static_cast<off_t>(at));
    }
  }
}

TEST(MarkerSearchTest, AFailedReadEndsTheSearch) {
  const auto bytes = Filler(100, 0);
  std::vector<unsigned char> buffer(16);
  int reads = 0;
  bool failed = false;
  const auto found = SearchBackwards(
      static_cast<off_t>(bytes.size()), 0, kPattern, buffer,
      [&reads](unsigned char*, std::size_t, off_t) { return ++reads < 3; }, failed);
  EXPECT_FALSE(found.has_value());
  EXPECT_TRUE(failed);
  EXPECT_EQ(reads, 3);
}

class ProgramFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/kalvor-program-file-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    directory_ = name;
    path_ = directory_ + "/program";
  }
  void TearDown() override {
    fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(directory_);
  }

  // A file of Filler(size, at).
  std::vector<unsigned char> Write(std::size_t size, long at) {
    const std::vector<unsigned char> bytes = Filler(size, at);
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
    fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_exec);
    return bytes;
  }
  std::vector<unsigned char> Read() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::optional<off_t> Find(std::size_t bufferSize) {
    auto file = OpenProgramFile(path_, TimeStampMode::kAsWritten, bufferSize);
    EXPECT_TRUE(file.has_value());
    if (!file) return std::nullopt;
    const bool found = FindMarker(*file, kPattern, 0);
    EXPECT_EQ(found, file->recordPosition.has_value());
    EXPECT_EQ(file->result, 0);
    const auto position = file->recordPosition;
    CloseProgramFile(*file);
    return position;
  }

  std::string directory_;
  std::string path_;
};

TEST_F(ProgramFileTest, FindsThePatternInTheFile) {
  // Across the reads of a small buffer; where the search itself is checked
  // through its seam above, this is the file behind it.
  Write(1000, 517);
  EXPECT_EQ(Find(16), 517);
}

TEST_F(ProgramFileTest, AFileWithoutThePatternIsLeftUntouched) {
  const auto before = Write(10000, -1);
  EXPECT_FALSE(Find(4096).has_value());
  EXPECT_EQ(Read(), before);
  Write(5, -1);  // shorter than the pattern
  EXPECT_FALSE(Find(4096).has_value());
}

TEST_F(ProgramFileTest, StoringChangesOnlyTheRecordAndKeepsTheMode) {
  auto expected = Write(20000, 12345);
  const std::array<unsigned char, 3> record = {'a', 'b', 'c'};
  auto file = OpenProgramFile(path_, TimeStampMode::kAsWritten, 4096);
  ASSERT_TRUE(file.has_value());
  ASSERT_TRUE(FindMarker(*file, kPattern, 0));
  StoreAt(*file, *file->recordPosition + 9, record);
  EXPECT_EQ(file->result, 0);
  CloseProgramFile(*file);
  std::copy(record.begin(), record.end(), expected.begin() + 12345 + 9);
  EXPECT_EQ(Read(), expected);
  EXPECT_EQ(fs::status(path_).permissions(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::others_exec);
  // Nothing else is left in the directory.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

TEST_F(ProgramFileTest, TimeStampModes) {
  const std::array<unsigned char, 1> record = {'x'};
  for (const TimeStampMode mode : {TimeStampMode::kRestore, TimeStampMode::kTodayAtSameTime}) {
    Write(100, 10);
    // A date long ago, at 13:14:15 local time.
    tm old{};
    old.tm_year = 99;
    old.tm_mon = 5;
    old.tm_mday = 7;
    old.tm_hour = 13;
    old.tm_min = 14;
    old.tm_sec = 15;
    old.tm_isdst = -1;
    const timespec times[2] = {{mktime(&old), 0}, {mktime(&old), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path_.c_str(), times, 0), 0);

    auto file = OpenProgramFile(path_, mode, 64);
    ASSERT_TRUE(file.has_value());
    StoreAt(*file, 0, record);
    CloseProgramFile(*file);
    EXPECT_EQ(file->result, 0);
    struct stat after {};
    ASSERT_EQ(stat(path_.c_str(), &after), 0);
    tm written{};
    localtime_r(&after.st_mtim.tv_sec, &written);
    EXPECT_EQ(written.tm_hour * 3600 + written.tm_min * 60 + written.tm_sec,
              13 * 3600 + 14 * 60 + 15);
    if (mode == TimeStampMode::kRestore) {
      EXPECT_EQ(after.st_mtim.tv_sec, times[1].tv_sec);
    } else {
      const time_t now = time(nullptr);
      tm today{};
      localtime_r(&now, &today);
      EXPECT_EQ(written.tm_yday, today.tm_yday);
      EXPECT_EQ(written.tm_year, today.tm_year);
    }
  }
}

TEST_F(ProgramFileTest, AReadOnlyFileOrDirectoryIsNotOpened) {
  Write(100, 10);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(OpenProgramFile(path_, TimeStampMode::kAsWritten, 4096).has_value());
  EXPECT_FALSE(OpenProgramFile(directory_ + "/missing", TimeStampMode::kAsWritten, 4096));
}

TEST_F(ProgramFileTest, AFailedStoreLeavesTheFileAsItWas) {
  const auto before = Write(5000, 100);
  auto file = OpenProgramFile(path_, TimeStampMode::kAsWritten, 4096);
  ASSERT_TRUE(file.has_value());
  // A position beyond the file cannot be written.
  const std::array<unsigned char, 4> record = {1, 2, 3, 4};
  StoreAt(*file, 4998, record);
  EXPECT_GE(file->result, kSearchOrWriteFailure);
  CloseProgramFile(*file);
  EXPECT_EQ(Read(), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

// Who stores into a file that belongs to someone else.
struct Storer {
  const char* who;
  uid_t uid;         // 0: root
  gid_t group;       // the storer's group
  gid_t otherGroup;  // a further group it belongs to; 0 for none
  bool mayChown;     // whether root keeps its right to give files away
  mode_t mode;       // the file's mode
  bool stored;       // whether the store goes ahead
};

constexpr uid_t kOwner = 4321;
constexpr gid_t kGroup = 5432;

// Runs one store as `storer` in a child process, which takes on its
// identity: 0 when the record was stored, 1 when the file was not opened,
// 2 when the store failed.
int StoreAs(const Storer& storer, const std::string& path) {
  const pid_t child = fork();
  if (child == 0) {
    if (storer.uid != 0) {
      const gid_t groups[] = {storer.group, storer.otherGroup};
      if (setgroups(storer.otherGroup != 0 ? 2 : 1, groups) != 0 ||
          setresgid(storer.group, storer.group, storer.group) != 0 ||
          setresuid(storer.uid, storer.uid, storer.uid) != 0) {
        _exit(3);
      }
    } else if (!storer.mayChown) {
      __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
      __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
      if (syscall(SYS_capget, &header, caps) != 0) _exit(3);
      caps[CAP_TO_INDEX(CAP_CHOWN)].effective &= ~CAP_TO_MASK(CAP_CHOWN);
      if (syscall(SYS_capset, &header, caps) != 0) _exit(3);
    }
    auto file = OpenProgramFile(path, TimeStampMode::kAsWritten, 4096);
    if (!file) _exit(1);
    const std::array<unsigned char, 2> record = {'o', 'k'};
    StoreAt(*file, 10, record);
    CloseProgramFile(*file);
    _exit(file->result == 0 ? 0 : 2);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(ProgramFileTest, AStoreKeepsTheOwnerAndGroupOrDoesNotHappen) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to hand files to other users";
  const Storer kStorers[] = {
      {"root", 0, 0, 0, true, 06755, true},
      {"root without the right to give files away", 0, 0, 0, false, 0755, false},
      {"the owner, in the file's group", kOwner, 100, kGroup, false, 02775, true},
      {"the owner, not in the file's group", kOwner, 100, 0, false, 0775, false},
      {"another user who may write the file", 6543, kGroup, 0, false, 0777, false},
  };
  fs::permissions(directory_, fs::perms::all);
  for (const Storer& storer : kStorers) {
    SCOPED_TRACE(storer.who);
    auto expected = Write(100, -1);
    ASSERT_EQ(chown(path_.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(chmod(path_.c_str(), storer.mode), 0);

    ASSERT_EQ(StoreAs(storer, path_), storer.stored ? 0 : 1);
    if (storer.stored) {
      expected[10] = 'o';
      expected[11] = 'k';
    }
    EXPECT_EQ(Read(), expected);
    struct stat after {};
    ASSERT_EQ(stat(path_.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, kOwner);
    EXPECT_EQ(after.st_gid, kGroup);
    EXPECT_EQ(after.st_mode & 07777, storer.mode);
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
  }
}

// Every extended attribute of the file at `path`, by name.
std::map<std::string, std::string> Attributes(const std::string& path) {
  std::map<std::string, std::string> attributes;
  std::string names(4096, '\0');
  const ssize_t length = listxattr(path.c_str(), names.data(), names.size());
  EXPECT_GE(length, 0) << std::strerror(errno);
  names.resize(static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
  for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const std::string name = names.c_str() + at;
    std::string value(4096, '\0');
    const ssize_t size = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    EXPECT_GE(size, 0) << name;
    value.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    attributes[name] = value;
  }
  return attributes;
}

// Runs a shell command with $0 the file and $1 its directory; whether it worked.
bool RunShell(const std::string& command, const std::string& path, const std::string& directory) {
  return std::system(
             ("sh -c '" + command + "' " + path + " " + directory + " >/dev/null").c_str()) == 0;
}

TEST_F(ProgramFileTest, AStoreKeepsTheAttributesOrDoesNotHappen) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to set capabilities and hand files to others";
  ASSERT_TRUE(RunShell("command -v setfacl && command -v setcap && command -v setfattr", "", ""))
      << "the tools to set attributes (packages acl, libcap2-bin and attr) are missing";
  Write(10, -1);
  if (!RunShell("setfattr -n user.probe -v 1 \"$0\" && setfacl -m u:nobody:r \"$0\"", path_,
                directory_)) {
    GTEST_SKIP() << "the file system of " << directory_ << " has no extended attributes or ACLs";
  }
  // A named user's entry that the mask restricts, which a copy without the
  // list would give to the owning group in full.
  const std::string kAcl = "setfacl -m u:nobody:rwx,g::r-x,m::r-x \"$0\"";
  const std::string kCapability = "setcap cap_net_raw+ep \"$0\"";
  const std::string kUser = "setfattr -n user.origin -v kalvor \"$0\"";
  const Storer kRoot = {"root", 0, 0, 0, true, 0750, true};
  const Storer kOwnerInGroup = {"the owner", kOwner, 100, kGroup, false, 0750, true};
  const struct {
    const char* what;
    Storer storer;
    std::string setUp;  // what the file (or its directory) carries
    bool stored;
  } kCases[] = {
      {"root, an ACL, a capability and an attribute", kRoot,
       kAcl + " && " + kCapability + " && " + kUser, true},
      {"the owner, an ACL and an attribute", kOwnerInGroup, kAcl + " && " + kUser, true},
      // Only a process with the right may give a file capabilities.
      {"the owner, a capability", kOwnerInGroup, kCapability, false},
      // A new file takes the directory's default ACL; the file had none.
      {"root, a default ACL on the directory", kRoot, "setfacl -d -m u:nobody:rwx \"$1\"", true},
  };
  fs::permissions(directory_, fs::perms::all);
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.what);
    fs::remove(path_);  // a new file, without what the last one carried
    auto expected = Write(100, -1);
    ASSERT_EQ(chown(path_.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(chmod(path_.c_str(), test.storer.mode), 0);
    ASSERT_TRUE(RunShell(test.setUp, path_, directory_));
    const auto attributes = Attributes(path_);
    struct stat before {};
    ASSERT_EQ(stat(path_.c_str(), &before), 0);

    EXPECT_EQ(StoreAs(test.storer, path_), test.stored ? 0 : 2);
    if (test.stored) {
      expected[10] = 'o';
      expected[11] = 'k';
    }
    EXPECT_EQ(Read(), expected);
    EXPECT_EQ(Attributes(path_), attributes);
    struct stat after {};
    ASSERT_EQ(stat(path_.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, kOwner);
    EXPECT_EQ(after.st_gid, kGroup);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
    ASSERT_TRUE(RunShell("setfacl -k \"$1\"", path_, directory_));
  }
}

TEST_F(ProgramFileTest, AStoreBeyondTheFileSizeLimitFailsAndTheProgramGoesOn) {
  const auto before = Write(20000, -1);
  const pid_t child = fork();
  if (child == 0) {
    // In a child, so the limit stays there; the signal's default would end it.
    const rlimit limit = {8192, 8192};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || signal(SIGXFSZ, SIG_DFL) == SIG_ERR) _exit(3);
    auto file = OpenProgramFile(path_, TimeStampMode::kAsWritten, 4096);
    if (!file) _exit(4);
    const std::array<unsigned char, 2> record = {'o', 'k'};
    StoreAt(*file, 10, record);
    CloseProgramFile(*file);
    struct sigaction after {};
    if (sigaction(SIGXFSZ, nullptr, &after) != 0 || after.sa_handler != SIG_DFL) _exit(5);
    _exit(file->result == kSearchOrWriteFailure + EFBIG ? 0 : 6);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: no limit, 4: not opened, 5: the signal's handling "
                                       "not put back, 6: not the failure of a write too large";
  EXPECT_EQ(Read(), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

TEST_F(ProgramFileTest, WithoutTheFilesOwnDirectoryNothingIsRemoved) {
  // What the program has for its path when the system cannot tell it (none),
  // or a bare name: neither names the current directory, the user's.
  const fs::path before = fs::current_path();
  fs::current_path(directory_);
  const std::vector<std::string> kLookAlikes = {".storing-abc123", "program.storing-abc123"};
  for (const std::string& entry : kLookAlikes) std::ofstream(entry) << "the user's file";
  Write(100, -1);
  RemoveLeftCopies("");
  RemoveLeftCopies("program");
  fs::current_path(before);
  for (const std::string& entry : kLookAlikes) {
    EXPECT_TRUE(fs::exists(directory_ + "/" + entry)) << entry;
  }
}

TEST_F(ProgramFileTest, OnlyTheStoresOwnLeftCopiesAreRemoved) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to hand files to other users";
  Write(100, -1);
  ASSERT_EQ(chown(path_.c_str(), kOwner, kGroup), 0);
  std::ofstream(directory_ + "/elsewhere") << "another file";
  const struct {
    const char* name;
    uid_t owner;
    bool link;  // a second name of another file
    bool removed;
  } kCopies[] = {
      {"program.storing-mine01", 0, false, true},
      {"program.storing-given1", kOwner, false, true},
      {"program.storing-other1", 6543, false, false},
      {"program.storing-link01", 0, true, false},
  };
  for (const auto& copy : kCopies) {
    const std::string path = directory_ + "/" + copy.name;
    if (copy.link) {
      fs::create_hard_link(directory_ + "/elsewhere", path);
    } else {
      std::ofstream(path) << "partial copy";
      ASSERT_EQ(chown(path.c_str(), copy.owner, kGroup), 0);
    }
  }
  RemoveLeftCopies(path_);
  for (const auto& copy : kCopies) {
    EXPECT_EQ(fs::exists(directory_ + "/" + copy.name), !copy.removed) << copy.name;
  }
}

TEST(ConfigRecordTest, TheRecordStartsWithItsMarkerAndShipsTenNotation) {
  const auto record = ConfigRecord();
  const auto marker = ConfigMarker();
  EXPECT_EQ(record.size(), 117u);
  EXPECT_EQ(marker[0], 6);
  EXPECT_EQ(std::string(marker.begin() + 1, marker.begin() + 7), "KALVOR");
  EXPECT_EQ(marker[7], 0);
  EXPECT_EQ(marker[8], 0);
  EXPECT_EQ(StoredNotationMode(), engine::Notation::kTen);
  SetStoredNotationMode(engine::Notation::kE);
  EXPECT_EQ(record[9], 1);
  SetStoredNotationMode(engine::Notation::kTen);
}

}  // namespace
}  // namespace kalvor::shell
