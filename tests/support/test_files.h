// Files as the tests see them: a file read whole, the program's configuration
// record found in its bytes, and a copy of the program to run and rewrite.
// Shared by every test directory; no terminal and no libvterm here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvor::test {

// The file's bytes as they are; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// The marker that starts the configuration record in the program's file.
// It is put together at run time, so that a test's own binary holds no copy
// of it in one piece.
std::string RecordMarker();
// The notation byte's place in the record, counted from the marker's start.
inline constexpr std::size_t kNotationByte = 9;
// How many times the marker stands in `bytes`.
int CountRecordMarkers(std::string_view bytes);

// A copy of the built program in a fresh temporary directory, removed again
// with this object: a test that stores the notation rewrites only its copy.
class ProgramCopy {
 public:
  explicit ProgramCopy(const std::string& built);
  ~ProgramCopy();
  ProgramCopy(const ProgramCopy&) = delete;
  ProgramCopy& operator=(const ProgramCopy&) = delete;

  const std::string& Path() const { return path_; }
  const std::string& Directory() const { return dir_; }

 private:
  std::string dir_;
  std::string path_;
};

}  // namespace kalvor::test
