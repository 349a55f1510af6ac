// Tests of the working folders: where each lies, what is created, and the
// portable installation.
#include "editorinfo/working_folders.h"

#include "gtest/gtest.h"
#include "platform/fake/fake_platform.h"

namespace tovalu {
namespace {

class WorkingFoldersTest : public testing::Test {
 protected:
  // A fresh fixture per test, so changes made in one test do not reach another.
  FakePlatform platform_;  // documents, app data, temp and program exist
};

TEST_F(WorkingFoldersTest, ResolvesEachFolderAndCreatesTheMissingOnes) {
  // With Downloads present beside Documents, the resolver picks it over the temp path.
  platform_.AddFolderChain("/home/user/Downloads");
  const WorkingFolders folders = ResolveWorkingFolders(platform_);
  EXPECT_EQ(folders.ProgramFolder, "/opt/tovalu/");
  EXPECT_EQ(folders.DownloadsFolder, "/home/user/Downloads/");
  EXPECT_EQ(folders.TempFolder, "/tmp/Tovalu/");
  EXPECT_EQ(folders.UpdateFolder, "/tmp/Tovalu/Update/");
  EXPECT_EQ(folders.ZipFolder, "/tmp/Tovalu/Zip/");
  EXPECT_EQ(folders.FtpFolder, "/tmp/Tovalu/Ftp/");
  EXPECT_EQ(folders.AppDataFolder, "/home/user/.local/share/Tovalu/");
  EXPECT_EQ(folders.DocumentsFolder, "/home/user/Documents/Tovalu/");
  // Each folder Ensured did not find is made during resolution, so it exists afterwards.
  for (const char* created :
       {"/tmp/Tovalu", "/tmp/Tovalu/Update", "/tmp/Tovalu/Zip",
        "/tmp/Tovalu/Ftp", "/home/user/.local/share/Tovalu",
        "/home/user/Documents/Tovalu"}) {
    EXPECT_TRUE(platform_.folders.contains(created)) << created;
  }
}

TEST_F(WorkingFoldersTest, DownloadsFallsBackToTheTempPathOnce) {
  // No Downloads folder exists in the fake, so the temp path "/tmp/" is used.
  EXPECT_EQ(ResolveWorkingFolders(platform_).DownloadsFolder, "/tmp/");
}

TEST_F(WorkingFoldersTest, DocumentsWithoutSeparatorAreUsedAsTheyAre) {
  // Without a separator, rfind finds nothing. The documents string then gets a separator appended
  // and is used without any Downloads lookup.
  platform_.documents_folder = "Documents";
  EXPECT_EQ(ResolveWorkingFolders(platform_).DownloadsFolder, "Documents/");
}

// A new account may have no application-data folder yet: it is made, with
// every folder above it, so that the log files have a place.
TEST_F(WorkingFoldersTest, CreationMakesTheMissingFoldersAbove) {
  // Neither "/nowhere" nor anything below it exists, so every level of the chain must be created.
  platform_.local_app_data_folder = "/nowhere/appdata";
  const WorkingFolders folders = ResolveWorkingFolders(platform_);
  EXPECT_EQ(folders.AppDataFolder, "/nowhere/appdata/Tovalu/");
  for (const char* created :
       {"/nowhere", "/nowhere/appdata", "/nowhere/appdata/Tovalu"}) {
    EXPECT_TRUE(platform_.folders.contains(created)) << created;
  }
}

TEST_F(WorkingFoldersTest, FoldersThatCannotBeMadeAreIgnored) {
  platform_.local_app_data_folder = "/home/user/file/appdata";
  // A file at a folder's place makes creating the chain below it fail.
  platform_.files["/home/user/file"] = "in the way";
  const WorkingFolders folders = ResolveWorkingFolders(platform_);
  // The failure is ignored, and the folder string is still returned with its separator.
  EXPECT_EQ(folders.AppDataFolder, "/home/user/file/appdata/Tovalu/");
  EXPECT_FALSE(platform_.folders.contains("/home/user/file/appdata"));
}

struct PortableCase {
  const char* ini;  // nullptr: no Tovalu.ini
  bool portable;
};

TEST_F(WorkingFoldersTest, FlagPortableKeepsEverythingButTempInTheProgram) {
  // From these cases: section and key match without regard to case and around spaces. Only the
  // value 1 switches portable on, since "yes" and 0 leave it off, and the key in another section
  // does not count.
  const PortableCase cases[] = {
      {nullptr, false},
      {"[General]\r\nFlagPortable=1\r\n", true},
      {"[general]\r\n flagportable = 1 \r\n", true},
      {"[General]\r\nFlagPortable=0\r\n", false},
      {"[Other]\r\nFlagPortable=1\r\n", false},
      {"[General]\r\nFlagPortable=yes\r\n", false},
  };
  for (const PortableCase& c : cases) {
    SCOPED_TRACE(c.ini != nullptr ? c.ini : "no ini");
    // The same fixture serves every case, so the previous case's ini is removed first.
    platform_.files.erase("/opt/tovalu/Tovalu.ini");
    if (c.ini != nullptr) platform_.files["/opt/tovalu/Tovalu.ini"] = c.ini;
    const WorkingFolders folders = ResolveWorkingFolders(platform_);
    // Temp folders stay under the system temp path even in portable mode, because ProgramAndTemp
    // runs again with the same platform paths.
    EXPECT_EQ(folders.TempFolder, "/tmp/Tovalu/");
    EXPECT_EQ(folders.UpdateFolder, "/tmp/Tovalu/Update/");
    EXPECT_EQ(folders.AppDataFolder == "/opt/tovalu/", c.portable);
    EXPECT_EQ(folders.DocumentsFolder == "/opt/tovalu/", c.portable);
    EXPECT_EQ(folders.ProgramFolder, "/opt/tovalu/");
  }
}

TEST_F(WorkingFoldersTest, UnreadableIniCountsAsMissing) {
  platform_.files["/opt/tovalu/Tovalu.ini"] = "[General]\nFlagPortable=1\n";
  // Reading the file throws, and Portable treats that as no ini, so AppDataFolder stays under
  // local app data.
  platform_.unreadable.insert("/opt/tovalu/Tovalu.ini");
  EXPECT_EQ(ResolveWorkingFolders(platform_).AppDataFolder,
            "/home/user/.local/share/Tovalu/");
}

}  // namespace
}  // namespace tovalu
