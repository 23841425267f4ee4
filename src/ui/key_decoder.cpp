#include "ui/key_decoder.h"

#include <algorithm>
#include <array>

#include "core/charset.h"

namespace kalvor::ui {
namespace {

constexpr char kEscape = '\x1B';
// Longer than any key sequence or mouse report: bytes held this long without
// making a key are the start of a sequence that is none.
constexpr std::size_t kLongestSequence = 64;
// A mouse report's numbers beyond this fit no screen and are not read further.
constexpr long kLargestNumber = 1L << 20;

// The cursor keys send one form in the terminal's cursor key mode and another
// outside it; the description names only one of them.
const std::array<KeySequence, 12> kCursorKeys = {{
    {"\x1B[A", key::kUp},
    {"\x1B[B", key::kDown},
    {"\x1B[C", key::kRight},
    {"\x1B[D", key::kLeft},
    {"\x1B[H", key::kHome},
    {"\x1B[F", key::kEnd},
    {"\x1BOA", key::kUp},
    {"\x1BOB", key::kDown},
    {"\x1BOC", key::kRight},
    {"\x1BOD", key::kLeft},
    {"\x1BOH", key::kHome},
    {"\x1BOF", key::kEnd},
}};

unsigned char Byte(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

bool IsLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Parameter and intermediate bytes of a control sequence.
bool IsSequenceByte(unsigned char c) {
  return c >= 0x20 && c <= 0x3F;
}

bool IsFinalByte(unsigned char c) {
  return c >= 0x40 && c <= 0x7E;
}

// "a;b;c": three numbers, each read no further than kLargestNumber + 1.
bool ReadThreeNumbers(std::string_view text, std::array<long, 3>& numbers) {
  std::size_t n = 0;
  numbers = {0, 0, 0};
  bool digits = false;
  for (const char c : text) {
    if (c == ';') {
      if (!digits || ++n == numbers.size()) return false;
      digits = false;
    } else if (c >= '0' && c <= '9') {
      if (numbers[n] <= kLargestNumber) numbers[n] = numbers[n] * 10 + (c - '0');
      digits = true;
    } else {
      return false;
    }
  }
  return digits && n == numbers.size() - 1;
}

}  // namespace

KeyDecoder::KeyDecoder(std::vector<KeySequence> keys, bool utf8)
    : keys_(std::move(keys)), utf8_(utf8) {
  keys_.insert(keys_.end(), kCursorKeys.begin(), kCursorKeys.end());
  std::erase_if(keys_, [](const KeySequence& k) { return k.bytes.empty(); });
  std::stable_sort(keys_.begin(), keys_.end(), [](const KeySequence& a, const KeySequence& b) {
    return a.bytes.size() > b.bytes.size();
  });
}

void KeyDecoder::SetScreenSize(int cols, int rows) {
  cols_ = cols;
  rows_ = rows;
}

void KeyDecoder::Feed(std::string_view bytes) {
  if (pos_ > 0 && pos_ == held_.size()) {
    held_.clear();
    pos_ = 0;
  }
  held_.append(bytes);
}

void KeyDecoder::Clear() {
  held_.clear();
  pos_ = 0;
  skipping_ = false;
  cut_.clear();
}

bool KeyDecoder::SequenceBegun() const {
  if (!cut_.empty()) return true;
  const std::string_view bytes = std::string_view(held_).substr(pos_);
  return bytes.size() > 1 && bytes[0] == kEscape;
}

bool KeyDecoder::TakeRestOfCutSequence(bool quiet) {
  const std::string_view bytes = std::string_view(held_).substr(pos_);
  // After a lone Esc, only what starts a sequence continues it: a key typed
  // after the Esc is a key.
  if (cut_.size() == 1 && bytes[0] != '[' && bytes[0] != 'O') {
    cut_.clear();
    return true;
  }
  const std::string joined = cut_ + std::string(bytes);
  const Step whole = ScanOne(joined, false);
  if (whole.scan == Scan::kMore && joined.size() <= kLongestSequence) {
    if (!quiet) return false;
    // Cut short again: all of it goes, and what comes next may still be its rest.
    pos_ = held_.size();
    cut_ = joined;
    return true;
  }
  const std::size_t length = whole.scan == Scan::kMore ? joined.size() : whole.length;
  pos_ += std::min(bytes.size(), length > cut_.size() ? length - cut_.size() : 0);
  cut_.clear();
  return true;
}

std::optional<KeyEvent> KeyDecoder::Next(bool quiet) {
  if (quiet) skipping_ = false;
  for (;;) {
    SkipRestOfLongSequence();
    const std::string_view bytes = std::string_view(held_).substr(pos_);
    if (bytes.empty()) {
      held_.clear();
      pos_ = 0;
      return std::nullopt;
    }
    if (!cut_.empty()) {
      if (!TakeRestOfCutSequence(quiet)) return std::nullopt;
      continue;
    }
    const Step step = ScanOne(bytes, quiet);
    // A sequence the pause cut short: remembered, so that its rest, should
    // it come after all, is not typed.
    if (quiet && step.scan != Scan::kMore && step.length == bytes.size() && bytes[0] == kEscape &&
        ScanOne(bytes.substr(0, step.length), false).scan == Scan::kMore) {
      cut_ = std::string(bytes.substr(0, step.length));
    }
    if (step.scan == Scan::kMore) {
      if (bytes.size() <= kLongestSequence) {
        held_.erase(0, pos_);
        pos_ = 0;
        return std::nullopt;
      }
      pos_ = held_.size();
      skipping_ = true;
      continue;
    }
    pos_ += step.length;
    if (step.scan == Scan::kKey && step.key.code != key::kNone) return step.key;
  }
}

void KeyDecoder::SkipRestOfLongSequence() {
  while (skipping_ && pos_ < held_.size()) {
    const unsigned char c = Byte(held_, pos_);
    if (IsSequenceByte(c)) {
      ++pos_;
      continue;
    }
    if (IsFinalByte(c)) ++pos_;
    skipping_ = false;
  }
}

KeyDecoder::Step KeyDecoder::ScanOne(std::string_view bytes, bool quiet) const {
  bool prefix = false;
  for (const KeySequence& k : keys_) {
    if (bytes.starts_with(k.bytes)) return {Scan::kKey, k.bytes.size(), {k.code}};
    if (!quiet && std::string_view(k.bytes).starts_with(bytes)) prefix = true;
  }
  if (prefix) return {Scan::kMore};
  const unsigned char c = Byte(bytes, 0);
  if (c == kEscape) return ScanEscape(bytes, quiet);
  if (c == '\r' || c == '\n') return {Scan::kKey, 1, {key::kEnter}};
  if (c == 0x7F || c == 0x08) return {Scan::kKey, 1, {key::kBackspace}};
  if (c == '\t') return {Scan::kKey, 1, {key::kTab}};
  if (c >= 0x20 && c < 0x7F) return {Scan::kKey, 1, {KeyCode{c}}};
  if (c < 0x80) return {Scan::kDrop, 1};  // other control characters mean nothing here
  return ScanNonAscii(bytes, quiet);
}

KeyDecoder::Step KeyDecoder::ScanEscape(std::string_view bytes, bool quiet) const {
  if (bytes.size() == 1) return quiet ? Step{Scan::kKey, 1, {key::kEsc}} : Step{Scan::kMore};
  const unsigned char next = Byte(bytes, 1);
  if (next == '[' || next == 'O') return ScanControlSequence(bytes, quiet);
  // Alt with a key arrives as Esc followed at once by the key.
  if (IsLetter(next)) return {Scan::kKey, 2, {AltLetter(static_cast<char>(next))}};
  return {Scan::kKey, 1, {key::kEsc}};
}

// ESC [ or ESC O, parameters and one final byte; known or not, the sequence
// goes whole, so that none of it is read as typed characters.
KeyDecoder::Step KeyDecoder::ScanControlSequence(std::string_view bytes, bool quiet) const {
  const Step more = quiet ? Step{Scan::kDrop, bytes.size()} : Step{Scan::kMore};
  if (bytes.size() < 3) return more;
  const bool csi = bytes[1] == '[';
  if (csi && bytes[2] == 'M') return ScanX10Mouse(bytes, quiet);
  std::size_t i = 2;
  // The Linux console's function keys: ESC [ [ and a letter.
  if (csi && bytes[2] == '[') i = 3;
  while (i < bytes.size() && IsSequenceByte(Byte(bytes, i))) ++i;
  if (i == bytes.size()) return more;
  // A byte that cannot end the sequence breaks it off and starts what follows.
  if (!IsFinalByte(Byte(bytes, i))) return {Scan::kDrop, i};
  const char final = bytes[i];
  std::array<long, 3> numbers{};
  if (csi && (final == 'M' || final == 'm')) {
    std::string_view parameters = bytes.substr(2, i - 2);
    // SGR form: ESC [ < button ; column ; row, M for a press and m for a release.
    if (parameters.starts_with('<') && ReadThreeNumbers(parameters.substr(1), numbers)) {
      return {Scan::kKey, i + 1,
              MouseReport(static_cast<int>(std::min(numbers[0], 255L)), final == 'M', numbers[1],
                          numbers[2])};
    }
    // The urxvt form: ESC [ button+32 ; column ; row M.
    if (final == 'M' && ReadThreeNumbers(parameters, numbers) && numbers[0] >= 32) {
      const int button = static_cast<int>(std::min(numbers[0] - 32, 255L));
      return {Scan::kKey, i + 1, MouseReport(button, true, numbers[1], numbers[2])};
    }
  }
  return {Scan::kDrop, i + 1};
}

// ESC [ M and three bytes, each 32 more than the button, column and row.
KeyDecoder::Step KeyDecoder::ScanX10Mouse(std::string_view bytes, bool quiet) const {
  if (bytes.size() < 6) return quiet ? Step{Scan::kDrop, bytes.size()} : Step{Scan::kMore};
  const int button = Byte(bytes, 3) - 32;
  const long col = Byte(bytes, 4) - 32;
  const long row = Byte(bytes, 5) - 32;
  if (button < 0) return {Scan::kDrop, 6};
  return {Scan::kKey, 6, MouseReport(button, true, col, row)};
}

KeyEvent KeyDecoder::MouseReport(int button, bool press, long col, long row) const {
  if (!press || col < 1 || row < 1 || col > cols_ || row > rows_) return {};
  KeyEvent event{key::kMouse, static_cast<int>(row), static_cast<int>(col)};
  // Shift, Alt and Ctrl (4, 8, 16) do not change the button; 32 is motion and
  // 3 a release in the forms that have no release of their own.
  switch (button & ~(4 | 8 | 16)) {
    case 0:
      event.button = MouseButton::kLeft;
      break;
    case 2:
      event.button = MouseButton::kRight;
      break;
    case 64:
      event.button = MouseButton::kWheelUp;
      break;
    case 65:
      event.button = MouseButton::kWheelDown;
      break;
    default:
      return {};
  }
  return event;
}

// A character outside ASCII: the program byte that draws it, when the
// program's character set has one; else only how many bytes it takes.
KeyDecoder::Step KeyDecoder::ScanNonAscii(std::string_view bytes, bool quiet) const {
  const Step one{Scan::kKey, 1, {key::kNonAscii}};
  if (!utf8_) return one;
  const unsigned char lead = Byte(bytes, 0);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  // A byte that starts no character stands for one.
  if (length == 0) return one;
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) {
      return quiet ? Step{Scan::kKey, i, {key::kNonAscii}} : Step{Scan::kMore};
    }
    if ((Byte(bytes, i) & 0xC0) != 0x80) return {Scan::kKey, i, {key::kNonAscii}};
  }
  // A character the program's texts have comes as its byte.
  const charset_detail::Step read = charset_detail::ReadChar(bytes.substr(0, length), 0);
  if (!read.raw) {
    if (const std::optional<unsigned char> byte = ByteOf(read.cp); byte && *byte >= 0x80) {
      return {Scan::kKey, length, {ProgramCharKey(*byte)}};
    }
  }
  return {Scan::kKey, length, {key::kNonAscii}};
}

}  // namespace kalvor::ui
