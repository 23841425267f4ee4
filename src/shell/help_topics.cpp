// Placeholder until the topics are written.
#include "shell/help_topics.h"

#include <array>

namespace kalvor::shell {
namespace {
constexpr std::array<HelpTopic, 56> kTopics = [] {
  std::array<HelpTopic, 56> topics{};
  for (auto& topic : topics) topic = {"Help", "No help yet."};
  return topics;
}();
}  // namespace

std::span<const HelpTopic> HelpTopics() { return kTopics; }

}  // namespace kalvor::shell
