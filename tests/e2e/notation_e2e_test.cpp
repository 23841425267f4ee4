// The notation option: chosen with F2, stored in the program's own file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kalvor_session.h"

namespace kalvor::e2e {
namespace {

namespace fs = std::filesystem;

using test::CountRecordMarkers;
using test::ReadFile;

bool NotationItemLit(const Terminal& t, int item) {
  const Cell cell = t.At(9 + item, 12);
  return cell.bg == kBlue && t.Row(9 + item).find("Notation") != std::string::npos;
}

TEST(ProgramFile, TheRecordIsInTheProgramOnceAlsoWhenStripped) {
  const ProgramCopy copy(KALVOR_BINARY);
  EXPECT_EQ(CountRecordMarkers(ReadFile(copy.Path())), 1);
  const std::string stripped = copy.Directory() + "/stripped";
  ASSERT_EQ(std::system(("strip -o '" + stripped + "' '" + copy.Path() + "'").c_str()), 0);
  EXPECT_EQ(CountRecordMarkers(ReadFile(stripped)), 1);
}

TEST(Notation, TheChoiceIsInForceAtOnceAndAfterARestart) {
  const ProgramCopy copy(KALVOR_BINARY);
  const auto shipped = ReadFile(copy.Path());
  {
    Terminal kalvor({copy.Path()});
    ASSERT_TRUE(kalvor.WaitForRowText(22, "WORK")) << kalvor.Dump();
    kalvor.Press(Key::F2);
    // As shipped: ten notation, item 2.
    ASSERT_TRUE(kalvor.WaitFor([](const Terminal& t) { return NotationItemLit(t, 2); }))
        << kalvor.Dump();
    kalvor.Press(Key::F1);
    ASSERT_TRUE(kalvor.WaitForText("Help Index")) << kalvor.Dump();
    kalvor.Press(Key::Esc);
    ASSERT_TRUE(kalvor.WaitForText("► NOTATION ◄")) << kalvor.Dump();
    kalvor.Press(Key::Up);
    kalvor.Press(Key::Enter);
    ASSERT_TRUE(kalvor.WaitFor([](const Terminal& t) {
      return t.Screen().find("NOTATION") == std::string::npos;
    })) << kalvor.Dump();
    kalvor.Press(Key::AltX);
    ASSERT_EQ(kalvor.WaitExit(), 0) << kalvor.Dump();
  }
  // Only the notation byte of the record changed, and the file still runs.
  const auto stored = ReadFile(copy.Path());
  ASSERT_EQ(stored.size(), shipped.size());
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] != shipped[i]) changed.push_back(i);
  }
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], shipped.find(test::RecordMarker()) + test::kNotationByte);
  EXPECT_EQ(fs::status(copy.Path()).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);

  Terminal kalvor({copy.Path()});
  ASSERT_TRUE(kalvor.WaitForRowText(22, "WORK")) << kalvor.Dump();
  kalvor.Press(Key::F2);
  ASSERT_TRUE(kalvor.WaitFor([](const Terminal& t) { return NotationItemLit(t, 1); }))
      << kalvor.Dump();
  kalvor.Press(Key::Esc);
  // 1E12 cm/s² to itself: above 1E+9, so scientific, now in E notation.
  kalvor.Press(Key::Enter);
  ASSERT_TRUE(kalvor.WaitForText("► CONVERT FROM ◄")) << kalvor.Dump();
  kalvor.Press(Key::Enter);
  ASSERT_TRUE(kalvor.WaitForText("► ENTER VALUE ◄")) << kalvor.Dump();
  kalvor.Type("1E12");
  kalvor.Press(Key::Enter);
  ASSERT_TRUE(kalvor.WaitForText("◄► CONVERT TO ◄►")) << kalvor.Dump();
  kalvor.Press(Key::Enter);
  EXPECT_TRUE(kalvor.WaitForRowText(12, "   1.00000000000E+0012  ")) << kalvor.Dump();
}

TEST(Notation, AReadOnlyProgramIsReportedAndLeftAlone) {
  const ProgramCopy copy(KALVOR_BINARY);
  fs::permissions(copy.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto before = ReadFile(copy.Path());
  Terminal kalvor({copy.Path()});
  ASSERT_TRUE(kalvor.WaitForRowText(22, "WORK")) << kalvor.Dump();
  kalvor.Press(Key::F2);
  ASSERT_TRUE(kalvor.WaitForText("► NOTATION ◄")) << kalvor.Dump();
  kalvor.Press(Key::Up);
  kalvor.Press(Key::Enter);
  ASSERT_TRUE(kalvor.WaitForRowText(13, "Unable to modify EXE file")) << kalvor.Dump();
  // The screen is whole around the message, and the program goes on.
  EXPECT_TRUE(kalvor.WaitForRowText(1, "METRIC (SI) CONVERSION")) << kalvor.Dump();
  kalvor.Press(Key::Enter);
  ASSERT_TRUE(kalvor.WaitFor([](const Terminal& t) {
    return t.Screen().find("Unable to modify") == std::string::npos;
  })) << kalvor.Dump();
  kalvor.Press(Key::AltX);
  ASSERT_EQ(kalvor.WaitExit(), 0);
  EXPECT_EQ(ReadFile(copy.Path()), before);
  // The line stays on the terminal's normal screen.
  EXPECT_NE(kalvor.Screen().find("Unable to modify EXE file"), std::string::npos) << kalvor.Dump();
}

TEST(Notation, AStoreBeyondTheFileSizeLimitIsReportedAndTheProgramGoesOn) {
  const ProgramCopy copy(KALVOR_BINARY);
  const auto before = ReadFile(copy.Path());
  // A limit the copy of the file outgrows.
  const std::size_t limit = std::min<std::size_t>(1 << 20, before.size() / 2);
  Terminal kalvor({"prlimit", "--fsize=" + std::to_string(limit), copy.Path()});
  ASSERT_TRUE(kalvor.WaitForRowText(22, "WORK")) << kalvor.Dump();
  kalvor.Press(Key::F2);
  ASSERT_TRUE(kalvor.WaitForText("► NOTATION ◄")) << kalvor.Dump();
  kalvor.Press(Key::Up);
  kalvor.Press(Key::Enter);
  ASSERT_TRUE(kalvor.WaitForRowText(13, "Error storing 'option'configuration data."))
      << kalvor.Dump();
  kalvor.Press(Key::Enter);
  ASSERT_TRUE(kalvor.WaitFor([](const Terminal& t) {
    return t.Screen().find("Error storing") == std::string::npos;
  })) << kalvor.Dump();
  kalvor.Press(Key::AltX);
  ASSERT_EQ(kalvor.WaitExit(), 0) << kalvor.Dump();
  EXPECT_EQ(ReadFile(copy.Path()), before);
  // No part of a copy is left beside the program.
  EXPECT_EQ(std::distance(fs::directory_iterator(copy.Directory()), fs::directory_iterator()), 1);
}

TEST(Notation, AFileWhoseMarkerChangedIsLeftUntouched) {
  const ProgramCopy copy(KALVOR_BINARY);
  Terminal kalvor({copy.Path()});
  ASSERT_TRUE(kalvor.WaitForRowText(22, "WORK")) << kalvor.Dump();
  // Replace the program's file by one with another marker while it runs.
  auto bytes = ReadFile(copy.Path());
  const std::size_t record = bytes.find(test::RecordMarker());
  ASSERT_NE(record, std::string::npos);
  bytes[record + 1] = 'Q';
  const std::string replacement = copy.Path() + ".new";
  std::ofstream(replacement, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fs::permissions(replacement, fs::perms::owner_all);
  fs::rename(replacement, copy.Path());

  kalvor.Press(Key::F2);
  ASSERT_TRUE(kalvor.WaitForText("► NOTATION ◄")) << kalvor.Dump();
  kalvor.Press(Key::Enter);
  ASSERT_TRUE(kalvor.WaitForRowText(13, "Unable to locate configuration data.")) << kalvor.Dump();
  kalvor.Press(Key::Esc);
  kalvor.Press(Key::AltX);
  ASSERT_EQ(kalvor.WaitExit(), 0);
  EXPECT_EQ(ReadFile(copy.Path()), bytes);
}

}  // namespace
}  // namespace kalvor::e2e
