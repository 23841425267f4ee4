// The help window's 57 numbered topics: their names and texts.
//
// Topics 1 to 18 are general; some of them are shown for one step of a
// conversion (2 the notation list, 4 a CONVERT FROM list, 5 the value field,
// 6 a CONVERT TO list, 7 the result). Topics 19 to 56 describe the classes of
// the class menu in its order: class item k has topic k + 18, and its name is
// the item's text. Topic 57 is the Find window's.
//
// Names and texts are in the program's character set (ui/charset.h). A text
// is made of paragraphs separated by a blank line ("\n\n"), which the help
// window word-wraps to 68 columns; a single "\n" forces a line break, and a
// line ended that way is never longer than 68 columns.
#pragma once

#include <span>

#include "ui/help_window.h"

namespace kalvor::shell {

// A name of at most 40 characters and a text.
using HelpTopic = ui::HelpText;

inline constexpr int kHelpTopicCount = 57;

// Topic n is HelpTopics()[n - 1]; 57 topics.
std::span<const HelpTopic> HelpTopics();

}  // namespace kalvor::shell
