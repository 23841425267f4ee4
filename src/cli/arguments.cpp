#include "cli/arguments.h"

#include "cli/typed_text.h"

namespace kalvor::cli {
namespace {

bool LooksLikeValue(std::string_view word) {
  return word.size() >= 2 && word[0] == '-' &&
         ((word[1] >= '0' && word[1] <= '9') || word[1] == '.');
}

std::string Quoted(std::string_view word) {
  return QuotedInput(word);
}

std::optional<NotationChoice> NotationNamed(std::string_view name) {
  if (name == "e") return NotationChoice::kE;
  if (name == "ten") return NotationChoice::kTen;
  return std::nullopt;
}

std::string OptionOf(Action action) {
  switch (action) {
    case Action::kBatch:
      return "--batch";
    case Action::kMaterial:
      return "--material";
    case Action::kList:
      return "--list";
    case Action::kComplete:
      return "--complete";
    default:
      return {};
  }
}

// The operands fit the action chosen; nullopt when they do.
std::optional<UsageError> CheckOperands(const Invocation& invocation) {
  const std::size_t count = invocation.operands.size();
  switch (invocation.action) {
    case Action::kConvert:
      if (count == 0) return UsageError{"missing VALUE and unit FROM"};
      if (count == 1)
        return UsageError{"missing unit FROM after " + Quoted(invocation.operands[0])};
      if (count > 3) {
        return UsageError{"too many arguments from " + Quoted(invocation.operands[3]) +
                          " on (quote a unit name of several words)"};
      }
      return std::nullopt;
    case Action::kBatch:
      if (count > 0)
        return UsageError{"--batch reads its lines from standard input, not " +
                          Quoted(invocation.operands[0])};
      return std::nullopt;
    case Action::kMaterial:
      if (count == 0) return UsageError{"--material needs the name of a material"};
      return std::nullopt;
    case Action::kComplete: {
      const std::string_view kind =
          count > 0 ? std::string_view(invocation.operands[0]) : std::string_view();
      const bool known =
          kind == "options" || kind == "classes" || kind == "materials" || kind == "units";
      if (!known) return UsageError{"--complete takes options, classes, materials or units"};
      if (count > (kind == "units" ? 2u : 1u)) {
        return UsageError{"too many arguments from " + Quoted(invocation.operands.back()) + " on"};
      }
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::variant<Invocation, UsageError> ParseArguments(std::span<const std::string_view> arguments) {
  Invocation invocation;
  bool help = false;
  bool version = false;
  bool optionsEnded = false;
  // One of --batch, --material, --list at most.
  const auto choose = [&invocation](Action action) -> std::optional<UsageError> {
    if (invocation.action != Action::kConvert && invocation.action != action) {
      return UsageError{OptionOf(invocation.action) + " and " + OptionOf(action) +
                        " cannot be combined"};
    }
    invocation.action = action;
    return std::nullopt;
  };

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    if (optionsEnded || word.empty() || word[0] != '-' || LooksLikeValue(word)) {
      invocation.operands.emplace_back(word);
      continue;
    }
    std::optional<UsageError> error;
    if (word == "--") {
      optionsEnded = true;
    } else if (word == "-t" || word == "--terse") {
      invocation.terse = true;
    } else if (word == "-h" || word == "--help") {
      help = true;
    } else if (word == "--version") {
      version = true;
    } else if (word == "-" || word == "--batch") {
      error = choose(Action::kBatch);
    } else if (word == "--complete") {
      error = choose(Action::kComplete);
      optionsEnded = true;
    } else if (word == "--list") {
      error = choose(Action::kList);
    } else if (word == "--material") {
      error = choose(Action::kMaterial);
    } else if (word.starts_with("--material=")) {
      error = choose(Action::kMaterial);
      invocation.operands.emplace_back(word.substr(11));
    } else if (word == "--notation" || word.starts_with("--notation=")) {
      std::string_view name;
      if (word == "--notation") {
        if (i + 1 == arguments.size()) return UsageError{"--notation needs e or ten"};
        name = arguments[++i];
      } else {
        name = word.substr(11);
      }
      const auto notation = NotationNamed(name);
      if (!notation) return UsageError{"--notation takes e or ten, not " + Quoted(name)};
      invocation.notation = *notation;
    } else {
      return UsageError{"unknown option " + Quoted(word)};
    }
    if (error) return *error;
  }

  if (help)
    invocation.action = Action::kHelp;
  else if (version)
    invocation.action = Action::kVersion;
  if (const auto error = CheckOperands(invocation)) return *error;
  return invocation;
}

}  // namespace kalvor::cli
