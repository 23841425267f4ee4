// What a command prints and how it ends.
#pragma once

#include <string>

namespace kalvor::cli {

// Exit statuses.
inline constexpr int kSucceeded = 0;
inline constexpr int kRefused = 1;  // a conversion refused, or a batch line failed
inline constexpr int kMisused = 2;  // a usage error; a unit unknown, ambiguous or mismatched

struct Report {
  std::string out;  // standard output
  std::string err;  // standard error, lines starting "kalvor: "
  int status = kSucceeded;

  // A line for standard error and the status it ends with.
  Report& Fail(int failStatus, std::string_view line) {
    err.append("kalvor: ");
    err.append(line);
    err.push_back('\n');
    status = failStatus;
    return *this;
  }
};

}  // namespace kalvor::cli
