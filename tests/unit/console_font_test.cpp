// Loading the superscript glyphs into a Linux console's font and giving the
// font back, against a console of the test's own.
#include "ui/console_font.h"

#include <gtest/gtest.h>
#include <linux/kd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/charset.h"
#include "ui/glyph_set.h"

namespace kalvor::ui {
namespace {

constexpr unsigned kStride = 32;

// What the console holds: a font of 512 characters and its Unicode map.
struct FakeConsole {
  bool isConsole = true;
  unsigned height = 16;
  std::vector<unsigned char> font = std::vector<unsigned char>(512 * kStride);
  std::vector<unipair> map;
};
FakeConsole* g_console = nullptr;

int FakeIoctl(int, unsigned long request, void* argument) {
  FakeConsole& c = *g_console;
  if (!c.isConsole) {
    errno = ENOTTY;
    return -1;
  }
  switch (request) {
    case KDGKBTYPE:
      *static_cast<char*>(argument) = KB_101;
      return 0;
    case KDFONTOP: {
      auto* op = static_cast<console_font_op*>(argument);
      if (op->op == KD_FONT_OP_GET) {
        op->width = 8;
        op->height = c.height;
        op->charcount = 512;
        std::memcpy(op->data, c.font.data(), c.font.size());
        return 0;
      }
      if (op->op == KD_FONT_OP_SET && op->width == 8 && op->height == c.height) {
        std::memcpy(c.font.data(), op->data, std::min<std::size_t>(op->charcount, 512) * kStride);
        return 0;
      }
      errno = EINVAL;
      return -1;
    }
    case GIO_UNIMAP: {
      auto* desc = static_cast<unimapdesc*>(argument);
      if (desc->entry_ct < c.map.size()) {
        errno = ENOMEM;
        return -1;
      }
      std::copy(c.map.begin(), c.map.end(), desc->entries);
      desc->entry_ct = static_cast<unsigned short>(c.map.size());
      return 0;
    }
    case PIO_UNIMAPCLR:
      c.map.clear();
      return 0;
    case PIO_UNIMAP: {
      auto* desc = static_cast<unimapdesc*>(argument);
      c.map.insert(c.map.end(), desc->entries, desc->entries + desc->entry_ct);
      return 0;
    }
    default:
      errno = EINVAL;
      return -1;
  }
}

class ConsoleFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::size_t i = 0; i < console_.font.size(); ++i) {
      console_.font[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    console_.map = {{0x00C7, 0x80}, {0x00E9, 0x82}, {0x0041, 0x41}};
    g_console = &console_;
    SetConsoleIoctl(FakeIoctl);
  }
  void TearDown() override {
    RestoreConsoleFont();
    SetConsoleIoctl(nullptr);
    g_console = nullptr;
  }

  static std::vector<ConsoleGlyph> Glyphs(int height) {
    std::vector<ConsoleGlyph> glyphs;
    for (const auto& cell : engine::BuildGlyphCells(height)) {
      if (cell.code <= 0x8D) glyphs.push_back({cell.code, kUnicodeOf[cell.code], cell.lines});
    }
    return glyphs;
  }

  FakeConsole console_;
};

TEST_F(ConsoleFontTest, TheGlyphsGoInAndTheFontComesBack) {
  for (const unsigned height : {16u, 14u}) {
    SCOPED_TRACE(height);
    console_.height = height;
    const auto originalFont = console_.font;
    const auto originalMap = console_.map;
    ASSERT_EQ(ConsoleFontHeight(), static_cast<int>(height));
    const auto glyphs = Glyphs(static_cast<int>(height));
    ASSERT_EQ(glyphs.size(), 12u);
    ASSERT_TRUE(LoadConsoleGlyphs(glyphs));

    // Each superscript position holds its glyph, every other one is as it was.
    for (unsigned position = 0; position < 512; ++position) {
      const auto glyph = std::find_if(glyphs.begin(), glyphs.end(), [&](const ConsoleGlyph& g) {
        return g.position == position;
      });
      for (unsigned line = 0; line < kStride; ++line) {
        const unsigned char now = console_.font[position * kStride + line];
        if (glyph != glyphs.end() && line < height) {
          ASSERT_EQ(now, glyph->bitmap[line]) << "position " << position << " line " << line;
        } else {
          ASSERT_EQ(now, originalFont[position * kStride + line]) << "position " << position;
        }
      }
    }
    // The superscript characters use them; the old entries stay.
    for (const ConsoleGlyph& glyph : glyphs) {
      EXPECT_NE(std::find_if(console_.map.begin(), console_.map.end(),
                             [&](const unipair& p) {
                               return p.unicode == glyph.codePoint && p.fontpos == glyph.position;
                             }),
                console_.map.end())
          << std::hex << static_cast<unsigned>(glyph.codePoint);
    }
    EXPECT_EQ(console_.map.size(), originalMap.size() + glyphs.size());

    RestoreConsoleFont();
    EXPECT_EQ(console_.font, originalFont);
    ASSERT_EQ(console_.map.size(), originalMap.size());
    for (std::size_t i = 0; i < originalMap.size(); ++i) {
      EXPECT_EQ(console_.map[i].unicode, originalMap[i].unicode);
      EXPECT_EQ(console_.map[i].fontpos, originalMap[i].fontpos);
    }
  }
}

TEST_F(ConsoleFontTest, ATerminalThatIsNoConsoleIsLeftAlone) {
  console_.isConsole = false;
  EXPECT_FALSE(ConsoleFontHeight().has_value());
  EXPECT_FALSE(LoadConsoleGlyphs(Glyphs(16)));
  RestoreConsoleFont();  // nothing was saved: nothing happens
}

}  // namespace
}  // namespace kalvor::ui
