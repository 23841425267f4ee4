// kalvor --complete: the words a shell's completion offers, one a line, as
// they are typed on the command line. The completion scripts ask the program
// itself, so that they always offer what this catalogue holds.
#pragma once

#include <span>
#include <string>

#include "cli/output_text.h"
#include "cli/report.h"

namespace kalvor::cli {

// `operands` is one of:
//   options          the options
//   classes          the class texts (for --list)
//   materials        the material names (for --material)
//   units            every unit's text and symbol (for FROM)
//   units FROM       the units FROM converts to (for TO); when FROM names
//                    several units, those any of them converts to
// Nothing is printed for a FROM that names no unit.
Report CompletionWords(std::span<const std::string> operands, OutputCharset charset);

}  // namespace kalvor::cli
