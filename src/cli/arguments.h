// The command line read into what it asks for; no unit is looked up here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalvor::cli {

enum class Action {
  kConvert,   // VALUE FROM [TO]
  kBatch,     // lines VALUE FROM TO from standard input
  kMaterial,  // the densities of a material
  kList,      // the classes, or the units of one class
  kComplete,  // the words a shell offers to complete a command line
  kHelp,
  kVersion,
};

// How scientific results are written: as stored by the full-screen program,
// or as asked for this one command.
enum class NotationChoice { kStored, kE, kTen };

struct Invocation {
  Action action = Action::kConvert;
  bool terse = false;
  NotationChoice notation = NotationChoice::kStored;
  // kConvert: VALUE, FROM and perhaps TO. kMaterial, kList: the words of
  // the name (none for the list of classes). kComplete: what to list
  // (options, classes, materials, units) and, after units, perhaps FROM.
  std::vector<std::string> operands;
};

// What is wrong, in one line without the program's name.
struct UsageError {
  std::string message;
};

// `arguments` without the program's name. A word that starts with '-' and
// then a digit or '.' is a value, not an option; "--" ends the options and
// "-" alone reads standard input. Every word after --complete is its
// operand.
std::variant<Invocation, UsageError> ParseArguments(std::span<const std::string_view> arguments);

}  // namespace kalvor::cli
