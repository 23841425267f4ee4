// The help window's topics by number, every number the program asks for in
// one place. Topics 1 to 18 are general, 19 to 56 describe the classes of the
// class menu in its order, 57 is the Find window's.
#pragma once

#include <cstdint>

namespace kalvor::ui {

// A topic's number, as the help index lists it from 1; not an item number,
// a key or a command.
enum class HelpTopic : std::uint8_t {
  kNone = 0,  // a list or field with no help of its own
  kFirst = 1,
  kNotation = 2,    // the notation list
  kFromList = 4,    // a CONVERT FROM list
  kValueField = 5,  // the value field while a value is entered
  kToList = 6,      // a CONVERT TO list
  kResult = 7,      // the value field with a result shown
  kFind = 57,       // the Find window
  kLast = kFind,
};

inline constexpr int kHelpTopicCount = static_cast<int>(HelpTopic::kLast);

// Class item k of the class menu has topic k + this.
inline constexpr int kClassTopicOffset = 18;

constexpr int NumberOf(HelpTopic topic) {
  return static_cast<int>(topic);
}

// Topic n of the help index, or kNone outside 1 to kHelpTopicCount.
constexpr HelpTopic TopicNumbered(int n) {
  return n >= 1 && n <= kHelpTopicCount ? static_cast<HelpTopic>(n) : HelpTopic::kNone;
}

constexpr HelpTopic ClassTopic(int classItem) {
  return TopicNumbered(classItem + kClassTopicOffset);
}

}  // namespace kalvor::ui
