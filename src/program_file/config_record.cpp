#include "program_file/config_record.h"

#include <algorithm>

namespace kalvor::shell {

// Not const, so it lives in the initialised data written in the executable,
// and the compiler cannot fold a copy of the marker into the code.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
unsigned char g_kalvorConfigRecord[kConfigRecordSize] = {
    6, 'K', 'A', 'L', 'V', 'O', 'R', 0, 0,  // marker
    0,                                      // notation mode: ten notation
                                            // the rest reserved, written back unchanged
};

std::span<unsigned char, kConfigRecordSize> ConfigRecord() {
  return std::span<unsigned char, kConfigRecordSize>(g_kalvorConfigRecord);
}

std::array<unsigned char, kConfigMarkerSize> ConfigMarker() {
  std::array<unsigned char, kConfigMarkerSize> marker{};
  std::copy_n(g_kalvorConfigRecord, kConfigMarkerSize, marker.begin());
  return marker;
}

// Any byte but E notation's reads as ten notation, as shipped.
engine::Notation StoredNotationMode() {
  return g_kalvorConfigRecord[kNotationModeOffset] ==
                 static_cast<unsigned char>(engine::Notation::kE)
             ? engine::Notation::kE
             : engine::Notation::kTen;
}

void SetStoredNotationMode(engine::Notation notation) {
  g_kalvorConfigRecord[kNotationModeOffset] = static_cast<unsigned char>(notation);
}

}  // namespace kalvor::shell
