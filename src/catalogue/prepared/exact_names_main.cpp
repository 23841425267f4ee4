// Prepares the exact names of the unit index when the program is built: the
// hash of every form at which an entry, or a unit an entry offers, matches
// at the exact or folded level, written as a C++ source of sorted tables.
//
//   kalvor_prepare_names <output.cpp>
//
// It builds the index from the catalogue alone, as UnitIndex does, and makes
// every key the index would make.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/unit_index.h"
#include "catalogue/unit_names.h"
#include "catalogue/unit_pairs.h"
#include "core/exact_names.h"

namespace kalvor::catalogue {

// This program makes the prepared names: the index it builds has none.
engine::ExactNames PreparedExactNames() {
  return {};
}
NamedEntries PreparedNamedEntries() {
  return {};
}

namespace {

using Rows = std::vector<std::pair<std::uint32_t, std::size_t>>;

// Program text as a C++ string literal: bytes outside printable ASCII in
// octal, which no following character extends.
std::string Literal(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '"' || b == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (b < 0x20 || b >= 0x7F || b == '?') {
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", b);
      out.append(octal);
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
  return out;
}

bool WriteTable(std::ofstream& out, const char* name, Rows rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  out << "constexpr engine::HashedForm " << name << "[] = {\n";
  for (const auto& [hash, owner] : rows) {
    if (owner > std::numeric_limits<std::uint16_t>::max()) return false;
    out << "    {" << hash << "U, " << owner << "},\n";
  }
  out << "};\n\n";
  return true;
}

int Prepare(const char* path) {
  const engine::SearchIndex index = BuildUnitIndex();
  const auto entries = index.Entries();
  Rows entryRows;
  Rows offeredRows;
  std::vector<std::string_view> texts;
  std::map<std::string_view, std::size_t> textNumbers;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (const std::string& form : index.ExactForms(i)) {
      entryRows.emplace_back(engine::FormHash(form), i);
    }
    // A text offered from several lists has the forms of each list's
    // aliases: all of them, under the one text.
    for (const engine::OfferedName& offered : OfferedBy(entries[i])) {
      const auto [at, added] = textNumbers.emplace(offered.text, texts.size());
      if (added) texts.push_back(offered.text);
      for (const std::string& form : index.OfferedKey(entries[i], offered.text).ExactForms()) {
        offeredRows.emplace_back(engine::FormHash(form), at->second);
      }
    }
  }
  std::ofstream out(path);
  out << "// Prepared from the catalogue by kalvor_prepare_names when the program was built.\n"
         "#include \"catalogue/unit_index.h\"\n\n"
         "namespace kalvor::catalogue {\n"
         "namespace {\n\n";
  if (!WriteTable(out, "kEntries", std::move(entryRows)) ||
      !WriteTable(out, "kOffered", std::move(offeredRows))) {
    std::fprintf(stderr, "kalvor_prepare_names: more entries than a table holds\n");
    return 1;
  }
  // The entry each name table's row names (the largest number where none).
  const auto named = [&](const char* name, const auto& rows) {
    out << "constexpr std::uint16_t " << name << "[] = {\n";
    for (const auto& row : rows) {
      const auto entry = EntryNamed(index, row.classText, row.unitText);
      out << "    " << (entry ? *entry : std::numeric_limits<std::uint16_t>::max()) << ",\n";
    }
    out << "};\n\n";
  };
  named("kAliasEntries", UnitAliases());
  named("kStaleEntries", StaleSymbols());
  out << "constexpr std::string_view kOfferedTexts[] = {\n";
  for (const std::string_view text : texts) out << "    " << Literal(text) << ",\n";
  out << "};\n\n"
         "}  // namespace\n\n"
         "engine::ExactNames PreparedExactNames() {\n"
         "  return {kEntries, kOffered, kOfferedTexts};\n"
         "}\n\n"
         "NamedEntries PreparedNamedEntries() {\n"
         "  return {kAliasEntries, kStaleEntries};\n"
         "}\n\n"
         "}  // namespace kalvor::catalogue\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "kalvor_prepare_names: cannot write %s\n", path);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace kalvor::catalogue

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kalvor_prepare_names <output.cpp>\n");
    return 2;
  }
  return kalvor::catalogue::Prepare(argv[1]);
}
