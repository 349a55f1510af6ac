/*
 * Tests how the document file names come from a target, which targets write nothing, and that a
 * failed save of a set leaves the files on disk as they were.
 */
#include "document/document_save.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/fake/fake_platform.h"
#include "support/errors.h"

namespace tovalu {
namespace {

TEST(DocumentFileNames, TheTargetAndItsCompanions) {
  struct Case {
    const char* target;
    std::array<std::string, 3> names;
  };
  // An upper-case extension is replaced by the lower-case companion extensions, a dot in a folder
  // name is not taken as an extension, and a target carrying a companion's extension gets an empty
  // name in that companion's place.
  const Case cases[] = {
      {"/s/X.tvtpp", {"/s/X.tvtpp", "/s/X.rdtpp", "/s/X.lktpp"}},
      {"/s/X.TVTPP", {"/s/X.TVTPP", "/s/X.rdtpp", "/s/X.lktpp"}},
      {"/s/X", {"/s/X", "/s/X.rdtpp", "/s/X.lktpp"}},
      {"/s.d/X", {"/s.d/X", "/s.d/X.rdtpp", "/s.d/X.lktpp"}},
      // A companion under the target's own name is not written.
      {"/s/X.rdtpp", {"/s/X.rdtpp", "", "/s/X.lktpp"}},
      {"/s/X.lktpp", {"/s/X.lktpp", "/s/X.rdtpp", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(DocumentFileNames(c.target), c.names);
  }
}

TEST(WritesNothing, WhenTheFileNameHoldsDotWri) {
  EXPECT_TRUE(WritesNothing("/tmp/Tovalu/TovaluSTC.wri"));
  // ".write" also counts, because the test only looks for ".wri" anywhere in the file name.
  EXPECT_TRUE(WritesNothing("C:\\x\\set.write.tvtpp"));
  EXPECT_TRUE(WritesNothing("dummy.wri"));
  // ".wri" in a folder name does not count; only the part after the last separator is searched.
  EXPECT_FALSE(WritesNothing("/home/a.wright/set.tvtpp"));
  EXPECT_FALSE(WritesNothing("C:\\a.wright\\set.tvtpp"));
  EXPECT_FALSE(WritesNothing("/s/set.tvtpp"));
}

TEST(SaveDocuments, AFailureLeavesTheOldSetWholeAndNoTemporaryFile) {
  FakePlatform platform;
  platform.AddFolderChain("/s");
  platform.files["/s/X.tvtpp"] = "old tv";
  platform.files["/s/X.rdtpp"] = "old radio";
  const std::map<std::string, std::string> before = platform.files;
  // The radio file's disk is full, so the radio write fails after the TV write may already have
  // succeeded. The whole map must still equal the old one: the TV file is not replaced and no
  // links file or temporary file is left.
  platform.full_disk.insert("/s/X.rdtpp");
  const std::array<std::string, 3> names = {"/s/X.tvtpp", "/s/X.rdtpp",
                                            "/s/X.lktpp"};
  const std::array<std::string, 3> documents = {"tv", "radio", "links"};
  EXPECT_THROW(SaveDocuments(platform, names, documents), FileError);
  EXPECT_EQ(platform.files, before);
}

TEST(SaveDocuments, ReplacesThroughATemporaryFile) {
  FakePlatform platform;
  platform.AddFolderChain("/s");
  platform.files["/s/X.tvtpp"] = "old";
  // The rename onto the target fails: the old file stays whole.
  platform.unwritable.insert("/s/X.tvtpp");
  const std::array<std::string, 1> names = {"/s/X.tvtpp"};
  const std::array<std::string, 1> documents = {"new"};
  EXPECT_THROW(SaveDocuments(platform, names, documents), IoError);
  EXPECT_EQ(platform.files["/s/X.tvtpp"], "old");
  // A single file in the map shows that no temporary file is left behind after the failed rename.
  EXPECT_EQ(platform.files.size(), 1u);
  platform.unwritable.clear();
  // Once the target can be written again, the same call succeeds and replaces the content.
  SaveDocuments(platform, names, documents);
  EXPECT_EQ(platform.files["/s/X.tvtpp"], "new");
}

}  // namespace
}  // namespace tovalu
