// The program's numbered help topics.
#pragma once

#include <span>
#include <string_view>

namespace kalvor::shell {

struct HelpTopic {
  std::string_view name;
  std::string_view text;
};

// Topic n is HelpTopics()[n - 1]; 56 topics.
std::span<const HelpTopic> HelpTopics();

}  // namespace kalvor::shell
