#include "cli/output_text.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "core/charset.h"

namespace kalvor::cli {
namespace {

bool IsSuperscript(unsigned char b) {
  return b == 0x80 || b == 0x82 || b == 0x83 || (b >= 0x85 && b <= 0x8D) || b == 0xFC || b == 0xFD;
}

void AppendAscii(std::string& out, std::string_view programText) {
  bool inSuperscript = false;
  for (const char c : programText) {
    const auto b = static_cast<unsigned char>(c);
    const bool superscript = IsSuperscript(b);
    if (superscript && !inSuperscript) out.push_back('^');
    inSuperscript = superscript;
    const std::string_view form = ui::KeyboardSpelling(b);
    if (!form.empty()) {
      out.append(form);
    } else {
      out.push_back(ui::AsciiOf(b));
    }
  }
}

}  // namespace

OutputCharset CharsetOfLocale() {
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? OutputCharset::kUtf8
                                                         : OutputCharset::kAscii;
}

void AppendOutputText(std::string& out, std::string_view programText, OutputCharset charset) {
  if (charset == OutputCharset::kAscii) {
    AppendAscii(out, programText);
    return;
  }
  out.append(ui::ToUtf8(programText));
}

std::string OutputText(std::string_view programText, OutputCharset charset) {
  std::string out;
  out.reserve(programText.size() + 8);
  AppendOutputText(out, programText, charset);
  return out;
}

}  // namespace kalvor::cli
