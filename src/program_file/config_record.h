// The program's one setting, kept in a record of its initialised data that is
// written back into its own executable: the value stored in the file is in
// force as soon as the program is loaded.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "core/number_text.h"

namespace kalvor::shell {

inline constexpr std::size_t kConfigRecordSize = 117;
// The record starts with its marker: a length byte, the letters and two zero
// bytes. The marker is also the pattern the record is found by in the file.
inline constexpr std::size_t kConfigMarkerSize = 9;
inline constexpr std::size_t kNotationModeOffset = 9;

// The record as it is in memory (and, once stored, in the file).
std::span<unsigned char, kConfigRecordSize> ConfigRecord();
// Its first bytes: the search pattern, taken from the record itself so that
// the program holds it only once.
std::array<unsigned char, kConfigMarkerSize> ConfigMarker();

// The byte at kNotationModeOffset: 0 ten notation (as shipped), 1 E notation.
engine::Notation StoredNotationMode();
void SetStoredNotationMode(engine::Notation notation);

}  // namespace kalvor::shell
