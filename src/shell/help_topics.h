// The help window's 57 numbered topics: their names and texts.
//
// Their numbers, the ones shown for a step of a conversion and the class
// topics among them, are named in core/help_topic.h; a class topic's name is its
// class menu item's text.
//
// Names and texts are in the program's character set (core/charset.h). A text
// is made of paragraphs separated by a blank line ("\n\n"), which the help
// window word-wraps to 68 columns; a single "\n" forces a line break, and a
// line ended that way is never longer than 68 columns.
#pragma once

#include <span>

#include "core/help_topic.h"
#include "ui/help_text.h"

namespace kalvor::shell {

// Topic n is HelpTopics()[n - 1], a name of at most 40 characters and a text.
std::span<const ui::HelpText> HelpTopics();

}  // namespace kalvor::shell
