// --list: the classes of the class menu, or the units of one class's screen.
#pragma once

#include <span>
#include <string>

#include "cli/output_text.h"
#include "cli/report.h"

namespace kalvor::cli {

// The 38 class texts, one a line, in the class menu's order.
Report ListClasses();

// The units of the screen a class opens, one a line in the list's order, an
// SI unit followed by "(SI)" and a decimal multiple of one by "(SI
// multiple)". The class is named by its text, capital or small letters
// alike, or by words that occur in one class text only.
Report ListClass(std::span<const std::string> words, OutputCharset charset);

}  // namespace kalvor::cli
