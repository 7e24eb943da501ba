// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "tests/support/scratch_folder.h"

namespace reki {
namespace {

class ProfileFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const { return dir_.Path(name); }

  std::string WriteFixture(const char* name, const std::string& bytes) const {
    const std::string path = PathOf(name);
    std::ofstream file(path, std::ios::binary);
    EXPECT_TRUE(file << bytes);
    return path;
  }

  static std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.is_open());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  testing::ScratchFolder dir_{"profile-file-test"};
};

// A value as the set file holds them: blanks, ';', ':', '#', '"' and '=' inside.
const std::string kAwkwardValue = "4;  #: a=b \"c\" ;;  9";

TEST_F(ProfileFileTest, ReadsAFileWrittenOnWindows) {
  const std::string path =
      WriteFixture("windows.ini",
                   "[SECTIES]\r\nAANTAL = 2\r\n1=25;1:2:3:4:5:6:7:8:9:10:\r\n"
                   "; a comment line\r\n# another\r\n\r\n[25;1:2:3:4:5:6:7:8:9:10:]\r\n"
                   "1 = " +
                       kAwkwardValue + "\r\n");
  const ProfileFile file(path);
  EXPECT_EQ(file.ReadInteger("Secties", "Aantal", 0), 2);
  EXPECT_EQ(file.ReadString("secties", "1", ""), "25;1:2:3:4:5:6:7:8:9:10:");
  EXPECT_EQ(file.ReadString("25;1:2:3:4:5:6:7:8:9:10:", "1", ""), kAwkwardValue);
  EXPECT_EQ(file.ReadString("Secties", "; a comment line", "none"), "none");
  EXPECT_EQ(file.ReadString("Secties", "3", "0;0:"), "0;0:");
  EXPECT_EQ(file.ReadString("Elders", "1", "x"), "x");
}

// Decimal unless the text begins with "0x"; "$10" is no number here, though the conversion of
// the game's edits reads it as hexadecimal.
TEST_F(ProfileFileTest, IntegersReadHexAfterZeroXAndDefaultOtherwise) {
  const std::string path = WriteFixture("numbers.ini",
                                        "[S]\na=0x1A\nb=0X10\nc=0x\nd=12\ne=abc\nf=\ng=$10\nh=-7\n"
                                        "i=99999999999\nj=-$10\nk=0x$10\nl=1$\n");
  const ProfileFile file(path);
  const std::pair<const char*, std::int32_t> cases[] = {
      {"a", 26}, {"b", 16}, {"c", -1}, {"d", 12}, {"e", -1}, {"f", -1},      {"g", -1},
      {"h", -7}, {"i", -1}, {"j", -1}, {"k", -1}, {"l", -1}, {"missing", -1}};
  for (const auto& [key, value] : cases) {
    EXPECT_EQ(file.ReadInteger("S", key, -1), value) << key;
  }
}

TEST_F(ProfileFileTest, WritesCrlfAndKeyEqualsValueAndReadsItBackExactly) {
  const std::string path = PathOf("ours.ini");
  ProfileFile file(path);
  file.WriteInteger("Secties", "Aantal", 1);
  file.WriteString("Secties", "1", "24;1:2:3:4:5:6:7:8:9:10:");
  file.WriteString("24;1:2:3:4:5:6:7:8:9:10:", "1", kAwkwardValue);
  file.Save();
  EXPECT_EQ(Contents(path),
            "[Secties]\r\nAantal=1\r\n1=24;1:2:3:4:5:6:7:8:9:10:\r\n\r\n\r\n"
            "[24;1:2:3:4:5:6:7:8:9:10:]\r\n1=" +
                kAwkwardValue + "\r\n");
  EXPECT_EQ(ProfileFile(path).ReadString("24;1:2:3:4:5:6:7:8:9:10:", "1", ""), kAwkwardValue);
}

// A save changes only the lines written: a value in its own line, a new key after the last key
// of its section, a new section at the end; comments, blank lines and the layout of other lines
// stay as they were.
TEST_F(ProfileFileTest, SaveChangesOnlyTheLinesWritten) {
  const struct {
    const char* what;
    std::string before;
    std::string after;
  } cases[] = {
      {"by hand", "; mine\n[Secties]\n  aantal = 1 \n1=a\n\n# end\n[A]\nk = v\n",
       "; mine\n[Secties]\naantal=2\n1=a\n2=b\r\n\n# end\n[A]\nk = v\n\r\n\r\n[b]\r\n1=x\r\n"},
      {"no line break at the end", "[Secties]\r\n1=a",
       "[Secties]\r\n1=a\r\nAantal=2\r\n2=b\r\n\r\n\r\n[b]\r\n1=x\r\n"},
      {"a section twice: the later place takes new keys",
       "[secties]\r\nAantal=1\r\n[A]\r\n[SECTIES]\r\n1=a\r\n",
       "[secties]\r\nAantal=2\r\n[A]\r\n[SECTIES]\r\n1=a\r\n2=b\r\n\r\n\r\n[b]\r\n1=x\r\n"},
  };
  for (const auto& c : cases) {
    const std::string path = WriteFixture("layout.ini", c.before);
    ProfileFile file(path);
    file.WriteInteger("Secties", "Aantal", 2);
    file.WriteString("Secties", "2", "b");
    file.WriteString("b", "1", "x");
    file.Save();
    EXPECT_EQ(Contents(path), c.after) << c.what;
  }
}

// Of a key that occurs twice the last counts, also in a section that occurs twice and in a large
// section, and a save replaces that one; keys before the first section belong to section "".
TEST_F(ProfileFileTest, LastOfAKeyCountsAndIsTheOneReplaced) {
  std::string large = "[L]\r\n";
  for (int k = 0; k < 1000; ++k) {
    large += "k" + std::to_string(k) + "=" + std::to_string(k) + "\r\n";
  }
  const std::string path = WriteFixture(
      "twice.ini", "top=1\r\n[S]\r\nk=first\r\n[T]\r\n[s]\r\nK=second\r\n" + large + "K7=last\r\n");
  ProfileFile file(path);
  EXPECT_EQ(file.ReadString("", "top", ""), "1");
  EXPECT_EQ(file.ReadString("S", "k", ""), "second");
  EXPECT_EQ(file.ReadString("l", "k7", ""), "last");
  EXPECT_EQ(file.ReadString("l", "k999", ""), "999");
  file.WriteString("S", "k", "new");
  file.WriteString("L", "k7", "new");
  EXPECT_EQ(file.ReadString("s", "K", ""), "new");
  file.Save();
  const std::string saved = Contents(path);
  EXPECT_NE(saved.find("k=first\r\n"), std::string::npos);
  EXPECT_NE(saved.find("K=new\r\n"), std::string::npos);
  EXPECT_NE(saved.find("k7=7\r\n"), std::string::npos);
  EXPECT_NE(saved.find("K7=new\r\n"), std::string::npos);
  EXPECT_EQ(ProfileFile(path).ReadString("L", "k7", ""), "new");
}

TEST_F(ProfileFileTest, TextsAreReadUpTo1023Characters) {
  ProfileFile file(PathOf("long.ini"));
  file.WriteString("S", "k", std::string(2000, '7'));
  file.Save();
  EXPECT_EQ(ProfileFile(PathOf("long.ini")).ReadString("S", "k", "").size(), 1023u);
}

// A save that fails (interrupted just before the replace, or the disk full while writing) throws
// the write error and leaves the earlier file byte for byte, with no temporary file beside it.
TEST_F(ProfileFileTest, FailedSaveKeepsThePreviousFileWhole) {
  struct Fault {
    const char* name;
    std::function<void(std::size_t old_size)> inject;
    std::function<void()> clear;
  };
  const Fault faults[] = {
      {"full.ini", [](std::size_t old_size) { SetDiskSpaceForTesting(old_size); },
       [] { SetDiskSpaceForTesting(std::nullopt); }},
      {"interrupted.ini",
       [](std::size_t) {
         ProfileFile::SetBeforeReplaceHookForTesting(
             [] { throw WriteError("interrupted.ini", "interrupted"); });
       },
       [] { ProfileFile::SetBeforeReplaceHookForTesting(nullptr); }},
  };
  std::set<std::string> saved;  // the files written so far
  for (const Fault& fault : faults) {
    const std::string path = PathOf(fault.name);
    ProfileFile first(path);
    first.WriteString("S", "k", "old");
    first.Save();
    const std::string before = Contents(path);

    ProfileFile second(path);
    second.WriteString("S", "k", std::string(1000, 'n'));
    fault.inject(before.size());
    EXPECT_THROW(second.Save(), WriteError) << fault.name;
    fault.clear();

    EXPECT_EQ(Contents(path), before) << fault.name;
    saved.insert(fault.name);
    EXPECT_EQ(dir_.Entries(), saved) << fault.name << ": no temporary file is left";
  }
}

// What cannot be read reads as empty and is never saved over: that would lose what it holds.
TEST_F(ProfileFileTest, FileThatCannotBeReadIsNeverOverwritten) {
  const std::string large = WriteFixture("large.ini", "[S]\r\nk=v\r\n");
  std::filesystem::resize_file(large, ProfileFile::kMaxFileSize + 1);
  ASSERT_EQ(::mkfifo(PathOf("pipe.ini").c_str(), 0600), 0);
  const std::pair<std::string, FileFault> cases[] = {
      {large, FileFault::kTooLarge}, {PathOf("pipe.ini"), FileFault::kNotRegularFile}};
  for (const auto& [path, fault] : cases) {
    ProfileFile file(path);
    EXPECT_EQ(file.ReadFault(), fault) << path;
    EXPECT_EQ(file.ReadString("S", "k", "none"), "none");
    file.WriteString("S", "k", "new");
    EXPECT_THROW(file.Save(), WriteError) << path;
  }
  EXPECT_EQ(std::filesystem::file_size(large), ProfileFile::kMaxFileSize + 1);
  EXPECT_EQ(ProfileFile(PathOf("absent.ini")).ReadFault(), std::nullopt);
}

// What the reader cannot take in is named, by its first line, and a save refuses: it would drop
// that part. Comments, blank lines and blanks around names are read.
TEST_F(ProfileFileTest, PartThatCannotBeReadIsNamedAndNeverSavedOver) {
  const struct {
    const char* what;
    std::string bytes;
    std::optional<std::string> part;
  } cases[] = {
      {"sound", "; note\r\n\r\n [S] \r\n  k = v\r\n# end\n", std::nullopt},
      {"NUL byte first", std::string("\0[S]\r\nk=v\r\n", 11), "vanaf regel 1: een nulbyte"},
      {"NUL byte in line 3", std::string("[S]\r\nk=v\r\n[T]\0\r\nk=w\r\n", 20),
       "vanaf regel 3: een nulbyte"},
      {"UTF-16 little-endian with its mark", std::string("\xff\xfe[\0S\0]\0", 8),
       "UTF-16-tekst, geen tekst van één byte per teken"},
      {"UTF-16 big-endian without a mark", std::string("\0[\0S\0]", 6),
       "UTF-16-tekst, geen tekst van één byte per teken"},
      {"section without its bracket", "[S]\nk=v\n[T\nk=w\n",
       "regel 3: geen [sectie], sleutel=waarde of commentaar"},
      {"lines without a key", "[S]\nk=v\nloose\n=x\r\n\n",
       "regel 3 en 1 andere: geen [sectie], sleutel=waarde of commentaar"},
  };
  for (const auto& c : cases) {
    const std::string path = WriteFixture("part.ini", c.bytes);
    ProfileFile file(path);
    EXPECT_EQ(file.UnreadablePart(), c.part) << c.what;
    file.WriteString("S", "new", "v");
    if (c.part) {
      EXPECT_THROW(file.Save(), WriteError) << c.what;
      EXPECT_EQ(Contents(path), c.bytes) << c.what;
    } else {
      file.Save();
      EXPECT_EQ(ProfileFile(path).ReadString("S", "k", ""), "v") << c.what;
    }
  }
}

// A save that would make the file larger than any reader takes is refused: every value in it
// would be out of reach.
TEST_F(ProfileFileTest, SaveBeyondTheSizeLimitIsRefused) {
  const std::string path = WriteFixture("big.ini", "[S]\r\nk=v\r\n");
  ProfileFile file(path);
  const std::string value(1000, 'v');
  for (std::size_t k = 0; k * value.size() <= ProfileFile::kMaxFileSize; ++k) {
    file.WriteString("Opvulling", std::to_string(k), value);
  }
  try {
    file.Save();
    ADD_FAILURE() << "saved";
  } catch (const WriteError& error) {
    EXPECT_EQ(error.what(), "Kan niet schrijven naar " + path +
                                ": het zou groter worden dan 32 MB, meer dan het spel kan lezen");
  }
  EXPECT_EQ(Contents(path), "[S]\r\nk=v\r\n");
}

TEST_F(ProfileFileTest, FileThatCannotBeWrittenGivesTheWriteErrorNamingIt) {
  // A folder in the file's place: nothing can be written there, even by root.
  ASSERT_TRUE(std::filesystem::create_directory(PathOf("blocked.ini")));
  ProfileFile file(PathOf("blocked.ini"));
  file.WriteString("S", "k", "v");
  try {
    file.Save();
    ADD_FAILURE() << "saved";
  } catch (const WriteError& error) {
    EXPECT_EQ(error.what(), "Kan niet schrijven naar " + PathOf("blocked.ini") +
                                ": het kan niet gelezen worden: het is een map");
  }
  ProfileFile missingFolder(PathOf("no/such/folder.ini"));
  EXPECT_THROW(missingFolder.Save(), WriteError);
}

// Takes the lock of the profile file at `path` and lets go of it again, waiting up to 50 ms.
void LockBriefly(const std::string& path) {
  const ProfileLock lock(path, std::chrono::milliseconds(50));
}

TEST_F(ProfileFileTest, LockIsHeldUntilItsHolderLetsGo) {
  const std::string path = PathOf("sets.ini");
  {
    const ProfileLock first(path);
    EXPECT_THROW(LockBriefly(path), WriteError);
  }
  EXPECT_NO_THROW(LockBriefly(path));
}

// Lock files as a killed process leaves them: made but still empty, or naming an owner that is
// gone. Neither holds anything up.
TEST_F(ProfileFileTest, LockFileLeftByAKilledProcessHoldsNothingUp) {
  const std::string path = PathOf("sets.ini");
  for (const std::string& left : {std::string(), std::string("999999\nrekiplus\nhost\n")}) {
    WriteFixture("sets.ini.lock", left);
    EXPECT_NO_THROW(LockBriefly(path));
  }
}

TEST_F(ProfileFileTest, LockThatCannotBeMadeGivesTheWriteError) {
  ASSERT_TRUE(
      std::filesystem::create_directory(PathOf("blocked.ini.lock")));  // a folder in its place
  try {
    const ProfileLock lock(PathOf("blocked.ini"));
    ADD_FAILURE() << "locked";
  } catch (const WriteError& error) {
    EXPECT_EQ(error.what(),
              "Kan niet schrijven naar " + PathOf("blocked.ini") + ": het is een map");
  }
  EXPECT_THROW(LockBriefly(PathOf("no/such/folder.ini")), WriteError);
}

TEST_F(ProfileFileTest, MissingFileReadsAsEmpty) {
  const ProfileFile file(PathOf("absent.ini"));
  EXPECT_EQ(file.ReadInteger("Secties", "Aantal", 0), 0);
  EXPECT_EQ(file.ReadString("Secties", "1", ""), "");
}

// A file name is bytes: one that is no UTF-8 (a folder's Latin-1 name) opens that file.
TEST_F(ProfileFileTest, FileAtANameThatIsNoUtf8IsRead) {
  const ProfileFile file(WriteFixture("r\xe9k.ini", "[Secties]\r\nAantal=5\r\n"));
  EXPECT_EQ(file.ReadFault(), std::nullopt);
  EXPECT_EQ(file.ReadInteger("Secties", "Aantal", 0), 5);
}

}  // namespace
}  // namespace reki
