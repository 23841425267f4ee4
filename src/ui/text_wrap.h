// Breaking text into lines of a given width: pure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvor::ui {

// Paragraphs are separated by a blank line ("\n\n") and kept apart by an
// empty line; a single "\n" breaks the line where it stands. Words longer
// than the width are cut.
std::vector<std::string> WrapText(std::string_view text, int width);

}  // namespace kalvor::ui
