// A batch line split into words as a shell would split it, so that a unit
// name of several words can be quoted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor::cli {

// Blanks and tabs separate words. Single quotes keep everything up to the
// next single quote; double quotes group words too, and inside them a
// backslash escapes only ", \, $ and `. Outside quotes a backslash keeps the
// next character as it is. A '#' that starts a word begins a comment. An
// unbalanced quote or a backslash at the end of the line makes the line bad:
// nullopt.
std::optional<std::vector<std::string>> SplitWords(std::string_view line);

}  // namespace kalvor::cli
