// The release zip as a user gets it: unpacked into a folder of its own, it
// holds the exe the build made, which names the project's version and starts
// from there, the licence and a readme, and nothing else; the checksum beside
// it is the zip's.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "child_process.h"
#include "e2e_fixture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// QUILLARO_RELEASE_ZIP, or the one tools/release makes.
fs::path ReleaseZip() {
  const char* fromEnvironment = std::getenv("QUILLARO_RELEASE_ZIP");
  return fromEnvironment && *fromEnvironment ? fromEnvironment : QUILLARO_RELEASE_ZIP;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

bool EveryLineEndsWithCrLf(const std::string& text) {
  for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
    if (i == 0 || text[i - 1] != '\r') return false;
  }
  return !text.empty() && text.ends_with("\r\n");
}

// Lines of "NAME VALUE", as pe_resources.py --version-info prints them.
std::map<std::string, std::string> NamesAndValues(const std::string& text) {
  std::map<std::string, std::string> entries;
  std::istringstream lines(text);
  for (std::string name, value; lines >> name && std::getline(lines >> std::ws, value);) {
    entries[name] = value;
  }
  return entries;
}

class ReleaseZipTest : public EndToEndTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EndToEndTest::SetUp());
    ASSERT_TRUE(fs::exists(ReleaseZip())) << ReleaseZip() << " is missing: tools/release makes it";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Python's reader, not the library that wrote the zip: any standard
    // reader must take it.
    const CommandResult unpack = RunCommand(
        {"/usr/bin/python3", "-m", "zipfile", "-e", ReleaseZip().string(), folder_.string()});
    ASSERT_EQ(unpack.exitCode, 0) << "could not unpack " << ReleaseZip();
  }
  void TearDown() override {
    EndToEndTest::TearDown();
    fs::remove_all(folder_);
  }

  fs::path Unpacked(const char* name) const { return folder_ / name; }

 private:
  const fs::path folder_ =
      fs::path(testing::TempDir()) / ("quillaro_release_" + std::to_string(getpid()));
};

TEST_F(ReleaseZipTest, HoldsTheExeTheLicenceAndTheReadmeAtItsTopAndNothingElse) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(Unpacked("."))) {
    files.insert(fs::relative(entry.path(), Unpacked(".")).generic_string());
  }
  EXPECT_EQ(files, (std::set<std::string>{"LICENSE.txt", "README.txt", "quillaro.exe"}));
}

// The build makes the same exe from the same sources, so the released exe is
// also the one every other end-to-end test ran.
TEST_F(ReleaseZipTest, ItsExeIsByteForByteTheOneTheBuildMadeAndTheTestsRan) {
  const std::string released = ReadFile(Unpacked("quillaro.exe"));
  ASSERT_FALSE(released.empty());
  const fs::path built = ReleaseZip().parent_path() / "quillaro.exe";
  EXPECT_TRUE(released == ReadFile(built)) << "the zip's exe differs from " << built;
  EXPECT_TRUE(released == ReadFile(ExePath()))
      << "the zip's exe differs from " << ExePath() << ": is one of the two builds stale?";
}

TEST_F(ReleaseZipTest, ItsExeNamesTheProjectsVersion) {
  const std::string version = QUILLARO_VERSION;  // major.minor.patch
  const std::map<std::string, std::string> expected{
      {"FILEVERSION", version + ".0"}, {"PRODUCTVERSION", version + ".0"},
      {"FileVersion", version},        {"ProductVersion", version}};
  // Read on the host, from the file itself.
  const CommandResult read = RunCommand({"/usr/bin/python3", ToolsDir() + "/pe_resources.py",
                                         Unpacked("quillaro.exe").string(), "--version-info"});
  ASSERT_EQ(read.exitCode, 0) << "the zip's exe has no version resource that can be read";
  const auto seen = NamesAndValues(read.output);
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(seen.contains(name) ? seen.at(name) : "(none)", value) << name;
  }
}

// Windows line ends, so that every editor there shows the lines.
TEST_F(ReleaseZipTest, TheLicenceIsTheRepositorysWithWindowsLineEnds) {
  const std::string licence = ReadFile(Unpacked("LICENSE.txt"));
  EXPECT_TRUE(EveryLineEndsWithCrLf(licence));
  EXPECT_EQ(WithoutCarriageReturns(licence), ReadFile(QUILLARO_LICENSE_FILE));
}

TEST_F(ReleaseZipTest, TheReadmeNamesTheVersionTheExeAndTheKeysWithWindowsLineEnds) {
  const std::string readme = ReadFile(Unpacked("README.txt"));
  EXPECT_TRUE(EveryLineEndsWithCrLf(readme));
  // The byte order mark tells every Windows editor, old ones too, that the
  // Chinese button names are UTF-8.
  EXPECT_TRUE(readme.starts_with("\xEF\xBB\xBF" "quillaro " QUILLARO_VERSION "\r\n")) << readme;
  for (const char* words : {"quillaro.exe", "NO INSTALLATION NEEDED", "Shift+Esc", "LICENSE.txt"}) {
    EXPECT_NE(readme.find(words), std::string::npos) << "the readme does not say " << words;
  }
}

// Checked with the README's command, in the zip's folder; in English,
// which the check reads.
TEST_F(ReleaseZipTest, TheChecksumBesideItIsTheZipsSha256) {
  const std::string zip = ReleaseZip().filename().string();
  const CommandResult check =
      RunCommand({"env", "-C", ReleaseZip().parent_path().string(), "LC_ALL=C", "sh", "-c",
                  "sha256sum -c quillaro-*-win64.zip.sha256"});
  EXPECT_EQ(check.exitCode, 0) << check.output;
  EXPECT_EQ(check.output, zip + ": OK\n");
}

TEST_F(ReleaseZipTest, ItsExeStartsFromAFolderOfItsOwnAndShowsMainWindow) {
  ASSERT_NO_FATAL_FAILURE(Launch(kChineseLang, "", Unpacked("quillaro.exe").string()));
  CloseMainWindowWithEsc();
}

}  // namespace
}  // namespace e2e
