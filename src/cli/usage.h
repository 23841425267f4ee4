// What the command line says about itself: --help, --version and the usage
// lines that follow a usage error. The manual page says the same.
#pragma once

#include <string>
#include <string_view>

namespace kalvor::cli {

// The synopsis, for standard error after a usage error.
std::string_view UsageText();

// --help: the synopsis, the options and the exit statuses.
std::string_view HelpText();

// --version: "kalvor" and the version of the build.
std::string VersionText();

}  // namespace kalvor::cli
