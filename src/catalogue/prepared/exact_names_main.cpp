// Writes the unit index's prepared names when the program is built
// (catalogue/prepared_names.h): a C++ source of sorted tables, made from the
// index built from the catalogue alone.
//
//   kalvor_prepare_names <output.cpp>
#include <cstdio>
#include <fstream>
#include <string>

#include "catalogue/prepared_names.h"
#include "catalogue/unit_index.h"

namespace kalvor::catalogue {

// This program makes the prepared names: the index it builds has none.
engine::ExactNames PreparedExactNames() {
  return {};
}
NamedEntries PreparedNamedEntries() {
  return {};
}

namespace {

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

void WriteForms(std::ofstream& out, const char* name, const std::vector<engine::HashedForm>& rows) {
  out << "constexpr engine::HashedForm " << name << "[] = {\n";
  for (const engine::HashedForm& row : rows) {
    out << "    {" << row.hash << "U, " << row.owner << "},\n";
  }
  out << "};\n\n";
}

void WriteEntries(std::ofstream& out, const char* name, const std::vector<std::uint16_t>& rows) {
  out << "constexpr std::uint16_t " << name << "[] = {\n";
  for (const std::uint16_t row : rows) out << "    " << row << ",\n";
  out << "};\n\n";
}

int Prepare(const char* path) {
  const std::optional<PreparedNames> names = PrepareNames(BuildUnitIndex());
  if (!names) {
    std::fprintf(stderr, "kalvor_prepare_names: more entries than a table numbers\n");
    return 1;
  }
  std::ofstream out(path);
  out << "// Prepared from the catalogue by kalvor_prepare_names when the program was built.\n"
         "#include \"catalogue/unit_index.h\"\n\n"
         "namespace kalvor::catalogue {\n"
         "namespace {\n\n";
  WriteForms(out, "kEntries", names->entries);
  WriteForms(out, "kOffered", names->offered);
  out << "constexpr std::string_view kOfferedTexts[] = {\n";
  for (const std::string_view text : names->offeredTexts) out << "    " << Literal(text) << ",\n";
  out << "};\n\n";
  WriteEntries(out, "kAliasEntries", names->aliasEntries);
  WriteEntries(out, "kStaleEntries", names->staleEntries);
  out << "}  // namespace\n\n"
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
