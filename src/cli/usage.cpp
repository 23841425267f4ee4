#include "cli/usage.h"

#include <string>

namespace kalvor::cli {
namespace {

constexpr std::string_view kSynopsis =
    "Usage: kalvor\n"
    "       kalvor [-t] [--notation e|ten] VALUE FROM TO\n"
    "       kalvor [-t] [--notation e|ten] VALUE FROM\n"
    "       kalvor [-t] [--notation e|ten] - | --batch\n"
    "       kalvor --material NAME\n"
    "       kalvor --list [CLASS]\n"
    "       kalvor --complete options|classes|materials|units [FROM]\n"
    "       kalvor --help | --version\n";

constexpr std::string_view kDescription =
    "\n"
    "Without arguments, kalvor is the full-screen converter. With them, it\n"
    "converts VALUE from unit FROM to unit TO and prints one line, or without\n"
    "TO prints a line naming VALUE and FROM, then VALUE in every unit that\n"
    "FROM converts to. A unit is named by its text, its symbol (ft/s2, m^3,\n"
    "um, ohm, degC) or any words that pick one unit; quote a name of several\n"
    "words. A negative VALUE is a value.\n"
    "Messages show at most 80 characters of what was typed, control\n"
    "characters and broken UTF-8 written \\xNN.\n"
    "\n"
    "Options:\n"
    "  -t, --terse           print the result's number alone, scientific\n"
    "                        results in E notation unless --notation is given\n"
    "      --notation e|ten  write scientific results in E notation\n"
    "                        (1.234E+0002) or ten notation (1.234 x 10^2);\n"
    "                        by default as the full-screen program stores it\n"
    "      --material NAME   print the density of a material in five units\n"
    "      --list [CLASS]    list the classes, or the units of one class\n"
    "  -,  --batch           read lines VALUE FROM TO from standard input\n"
    "                        and print one result for each (with -t, an\n"
    "                        empty line for a line that fails)\n"
    "      --complete WHAT   print the words a shell completes, one a line:\n"
    "                        options, classes, materials, units (for FROM),\n"
    "                        or units FROM (the units FROM converts to)\n"
    "      --                end the options\n"
    "  -h, --help            print this help and exit\n"
    "      --version         print the version and exit\n"
    "\n"
    "Exit status: 0 when all went well; 1 when a conversion was refused (a\n"
    "negative value, a temperature below absolute zero, a value or a result\n"
    "beyond 9E+999), a batch line failed, standard input could not be read or\n"
    "the output could not be written; 2 for a usage error or a unit that is\n"
    "unknown, ambiguous or of another quantity.\n";

}  // namespace

std::string_view UsageText() {
  return kSynopsis;
}

std::string_view HelpText() {
  static const std::string text = std::string(kSynopsis) + std::string(kDescription);
  return text;
}

std::string VersionText() {
  return std::string("kalvor ") + KALVOR_VERSION + "\n";
}

}  // namespace kalvor::cli
