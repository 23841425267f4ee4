#include "test_files.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kalvor::test {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string RecordMarker() {
  std::string marker = "\x06KAL";
  marker += "VOR";
  marker.append(2, '\0');
  return marker;
}

int CountRecordMarkers(std::string_view bytes) {
  const std::string marker = RecordMarker();
  int count = 0;
  for (std::size_t at = bytes.find(marker); at != std::string_view::npos;
       at = bytes.find(marker, at + 1)) {
    ++count;
  }
  return count;
}

ProgramCopy::ProgramCopy(const std::string& built) {
  std::string pattern = (fs::temp_directory_path() / "kalvor-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp");
  }
  dir_ = pattern;
  path_ = (fs::path(dir_) / fs::path(built).filename()).string();
  try {
    fs::copy_file(built, path_);
    fs::permissions(path_, fs::status(built).permissions());
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
    throw;
  }
}

ProgramCopy::~ProgramCopy() {
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

}  // namespace kalvor::test
