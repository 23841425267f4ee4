#include "ui/console_font.h"

#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kalvor::ui {
namespace {

// The console keeps 32 scan lines per character of an eight-pixel font.
constexpr unsigned kLineStride = 32;
constexpr unsigned kMaxChars = 512;
constexpr std::size_t kFontBytes = std::size_t{kMaxChars} * kLineStride;
constexpr std::size_t kMaxMapEntries = 8192;

// Saved before anything is replaced; static storage, so that restoring needs
// no allocation (it may run in a signal handler).
struct SavedFont {
  bool saved = false;
  int fd = -1;
  console_font_op font{};
  unsigned char data[kFontBytes];
  unsigned short mapCount = 0;
  unipair map[kMaxMapEntries];
};
SavedFont g_saved;

int SystemIoctl(int fd, unsigned long request, void* argument) {
  return ioctl(fd, request, argument);
}
ConsoleIoctl g_ioctl = SystemIoctl;

bool IsVirtualConsole(int fd) {
  char type = 0;
  return g_ioctl(fd, KDGKBTYPE, &type) == 0;
}

bool ReadFont(int fd, console_font_op& font, unsigned char* data) {
  std::memset(&font, 0, sizeof font);
  font.op = KD_FONT_OP_GET;
  font.width = 8;
  font.height = kLineStride;
  font.charcount = kMaxChars;
  font.data = data;
  return g_ioctl(fd, KDFONTOP, &font) == 0 && font.width == 8 && font.height >= 1 &&
         font.height <= kLineStride;
}

}  // namespace

std::optional<int> ConsoleFontHeight() {
  if (!IsVirtualConsole(STDOUT_FILENO)) return std::nullopt;
  static unsigned char probe[kFontBytes];
  console_font_op font{};
  if (!ReadFont(STDOUT_FILENO, font, probe)) return std::nullopt;
  return static_cast<int>(font.height);
}

bool LoadConsoleGlyphs(std::span<const ConsoleGlyph> glyphs) {
  const int fd = STDOUT_FILENO;
  if (g_saved.saved || glyphs.empty() || !IsVirtualConsole(fd)) return false;
  if (!ReadFont(fd, g_saved.font, g_saved.data)) return false;
  unimapdesc map{kMaxMapEntries, g_saved.map};
  if (g_ioctl(fd, GIO_UNIMAP, &map) != 0) return false;
  g_saved.mapCount = map.entry_ct;
  g_saved.fd = fd;
  g_saved.saved = true;

  static unsigned char data[kFontBytes];
  std::memcpy(data, g_saved.data, sizeof data);
  std::vector<unipair> added;
  for (const ConsoleGlyph& glyph : glyphs) {
    if (glyph.position >= g_saved.font.charcount) continue;
    unsigned char* cell = data + std::size_t{glyph.position} * kLineStride;
    for (unsigned line = 0; line < g_saved.font.height; ++line) {
      cell[line] = line < glyph.bitmap.size() ? glyph.bitmap[line] : 0;
    }
    added.push_back({static_cast<unsigned short>(glyph.codePoint), glyph.position});
  }
  console_font_op font = g_saved.font;
  font.op = KD_FONT_OP_SET;
  font.data = data;
  if (g_ioctl(fd, KDFONTOP, &font) != 0) {
    g_saved.saved = false;
    return false;
  }
  // The superscript characters now use the new glyphs.
  unimapdesc extra{static_cast<unsigned short>(added.size()), added.data()};
  g_ioctl(fd, PIO_UNIMAP, &extra);
  return true;
}

void RestoreConsoleFont() {
  if (!g_saved.saved) return;
  g_saved.saved = false;
  const int saved = errno;
  console_font_op font = g_saved.font;
  font.op = KD_FONT_OP_SET;
  font.data = g_saved.data;
  g_ioctl(g_saved.fd, KDFONTOP, &font);
  unimapinit init{};
  g_ioctl(g_saved.fd, PIO_UNIMAPCLR, &init);
  unimapdesc map{g_saved.mapCount, g_saved.map};
  g_ioctl(g_saved.fd, PIO_UNIMAP, &map);
  errno = saved;
}

void SetConsoleIoctl(ConsoleIoctl function) {
  g_ioctl = function != nullptr ? function : SystemIoctl;
}

}  // namespace kalvor::ui
