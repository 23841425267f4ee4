// Number texts of results: pure functions of an extended value, independent
// of the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvor::engine {

// Below this a value is shown in scientific form, at or above FixedUpper too.
inline constexpr long double kFixedLower = 0.0001L;
inline constexpr float kFixedUpper = 1E+9F;

// "-", the integer digits ("0" below 1) and, for decimals > 0, "." and that
// many digits; blanks in front up to `minWidth`. A negative value that rounds
// to zero loses its sign unless `keepSignOfZero`.
std::string FixedText(long double value, int decimals, int minWidth, bool keepSignOfZero = false);

// Exactly `width` characters: a sign position (blank or "-"), one digit, ".",
// width - 9 digits, "E", the exponent's sign and four exponent digits; at
// least 2 significant digits.
std::string ScientificText(long double value, int width);

// A scientific text with its exponent in superscript codes after " x 10".
std::string TenNotationText(std::string_view scientific);

// How a scientific result reads: " 1.5 x 10³" (ten notation, as shipped) or
// " 1.5E+0003". The numbers are the program file's byte for it.
enum class Notation : std::uint8_t { kTen = 0, kE = 1 };

// The text a result is shown with: fixed point with up to 9 decimals for
// 0.0001 <= value < 1E+9, otherwise scientific in `notation`.
std::string ResultText(long double value, int width, Notation notation);

}  // namespace kalvor::engine
