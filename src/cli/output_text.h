// Program text written for the person's terminal: UTF-8 where the locale's
// character set is UTF-8, otherwise plain ASCII in the forms a keyboard
// types, so that what is printed can be typed back as a unit name.
#pragma once

#include <string>
#include <string_view>

namespace kalvor::cli {

enum class OutputCharset { kUtf8, kAscii };

// The character set of the locale the environment selects (LC_ALL,
// LC_CTYPE, LANG). Sets the program's character type locale as a side
// effect; number texts never depend on it.
OutputCharset CharsetOfLocale();

// `programText` in the program's one-byte character set, written out. In
// ASCII a run of superscripts becomes '^' and its plain characters (m^2,
// s^-1, 10^-5), µ becomes u, Ω ohm, ° deg, the dots between units '.',
// and every other character its screen stand-in.
std::string OutputText(std::string_view programText, OutputCharset charset);

// Appends OutputText(programText, charset) to `out`.
void AppendOutputText(std::string& out, std::string_view programText, OutputCharset charset);

}  // namespace kalvor::cli
