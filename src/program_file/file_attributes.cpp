#include "program_file/file_attributes.h"

#include <sys/types.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace kalvor::shell {
namespace {

bool Unsupported(int error) {
  return error == ENOTSUP || error == EOPNOTSUPP;
}

// Asks `call` for a size, then for the data into a buffer of that size, again
// while the data grows in between. Nothing, with errno set, on failure.
template <typename Call>
std::optional<std::vector<char>> ReadGrowing(Call call) {
  for (;;) {
    const ssize_t size = call(nullptr, 0);
    if (size < 0) return std::nullopt;
    // A second call with no room would only ask for the size again.
    if (size == 0) return std::vector<char>{};
    std::vector<char> data(static_cast<std::size_t>(size));
    const ssize_t got = call(data.data(), data.size());
    if (got >= 0) {
      data.resize(static_cast<std::size_t>(got));
      return data;
    }
    if (errno != ERANGE) return std::nullopt;
  }
}

// The attribute names `fd` carries; none on a file system without them.
std::optional<std::vector<std::string>> Names(int fd) {
  const auto list =
      ReadGrowing([fd](char* into, std::size_t size) { return flistxattr(fd, into, size); });
  if (!list) {
    if (Unsupported(errno)) return std::vector<std::string>{};
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (auto at = list->begin(); at != list->end();) {
    const auto end = std::find(at, list->end(), '\0');
    if (end != at) names.emplace_back(at, end);
    at = end == list->end() ? end : end + 1;
  }
  return names;
}

std::optional<std::vector<char>> Value(int fd, const std::string& name) {
  return ReadGrowing([fd, &name](char* into, std::size_t size) {
    return fgetxattr(fd, name.c_str(), into, size);
  });
}

}  // namespace

bool CopyExtendedAttributes(int from, int to) {
  const auto wanted = Names(from);
  const auto present = Names(to);
  if (!wanted || !present) return false;
  for (const std::string& name : *present) {
    if (std::find(wanted->begin(), wanted->end(), name) != wanted->end()) continue;
    if (fremovexattr(to, name.c_str()) != 0 && errno != ENODATA) return false;
  }
  for (const std::string& name : *wanted) {
    const auto value = Value(from, name);
    if (!value) return false;
    // One the copy already has as it is (a security label the system gave
    // it, say) is left alone: setting it again may need a right the store
    // does not have.
    if (std::find(present->begin(), present->end(), name) != present->end() &&
        Value(to, name) == value) {
      continue;
    }
    if (fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) return false;
  }
  return true;
}

}  // namespace kalvor::shell
