// The names at which a typed name can match a unit at the exact and folded
// levels, prepared when the program is built: every form a unit's key
// compares at those levels, by its hash. A one-shot lookup then makes the
// keys of only the few units whose forms hash as what was typed, where a
// search over every unit would make the forms of each. Pure.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kalvor::engine {

// A form's hash and what has that form: an entry of the index or an offered
// unit's text, by number.
struct HashedForm {
  std::uint32_t hash;
  std::uint16_t owner;
};

struct ExactNames {
  std::span<const HashedForm> entries;  // sorted by hash; owner: the index's entry
  std::span<const HashedForm> offered;  // sorted by hash; owner: a text of offeredTexts
  // The text of each unit some unit converts to, once each (program text).
  std::span<const std::string_view> offeredTexts;

  bool Empty() const { return entries.empty(); }
};

// The hash of a form (FNV-1a): two forms that differ may share one, which
// only adds a unit to look at.
constexpr std::uint32_t FormHash(std::string_view form) {
  std::uint32_t hash = 2166136261U;
  for (const char c : form) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619U;
  }
  return hash;
}

// The owners of the forms with `hash` in a table sorted by hash, appended.
void AppendOwners(std::span<const HashedForm> table, std::uint32_t hash,
                  std::vector<std::uint16_t>& owners);

}  // namespace kalvor::engine
