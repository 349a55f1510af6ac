/*
 * Tests loading a document set from a fake platform: changing extensions, the combined lines with
 * their "RadioFile" and "IpFile" separators, the declaration flag, throwing on missing or
 * unreadable files, line views that survive a move, the owned line list, the work-copy path and
 * text, and replacing a file through SaveText. Each fixture starts from an empty fake file system.
 */
#include "document/document_set.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "support/errors.h"

namespace tovalu {
namespace {

using Lines = std::vector<std::string_view>;

TEST(ChangeExtension, ReplacesTheFileNamesExtension) {
  EXPECT_EQ(ChangeExtension("/a/set.tvtpp", ".rdtpp"), "/a/set.rdtpp");
  EXPECT_EQ(ChangeExtension("/a/set.x.tvtpp", ".lktpp"), "/a/set.x.lktpp");
  // A dot in a folder name is left alone, for both slash and backslash paths.
  EXPECT_EQ(ChangeExtension("/a.b/set", ".rdtpp"), "/a.b/set.rdtpp");
  EXPECT_EQ(ChangeExtension("C:\\a.b\\set", ".rdtpp"), "C:\\a.b\\set.rdtpp");
}

class DocumentSetTest : public testing::Test {
 protected:
  FakePlatform platform_;
};

TEST_F(DocumentSetTest, CombinesTheThreeFiles) {
  platform_.files["/s/x.tvtpp"] = "<?xml v?>\r\n<TDocument>\r\n";
  // The radio file's last line has no line end and still becomes a line, and the links file's bare
  // LF ends are split too.
  platform_.files["/s/x.rdtpp"] = "<?xml r?>\r\nR";  // last line without end
  platform_.files["/s/x.lktpp"] = "L\nM\n";
  const DocumentSet set = LoadDocumentFiles(platform_, "/s/x.tvtpp");
  EXPECT_TRUE(set.declared());
  EXPECT_EQ(set.lines(), (Lines{"<?xml v?>", "<TDocument>", "RadioFile",
                                "<?xml r?>", "R", "IpFile", "L", "M"}));
}

TEST_F(DocumentSetTest, SeparatorsOnlyForCompanionsWithLines) {
  struct Case {
    const char* name;
    std::optional<std::string> radio, links;
    Lines lines;
  } const cases[] = {
      {"only the TV file", std::nullopt, std::nullopt, {"<?xml?>"}},
      {"empty companions", "", "", {"<?xml?>"}},
      {"only links", std::nullopt, "L", {"<?xml?>", "IpFile", "L"}},
      {"radio of one empty line",
       "\r\n",
       std::nullopt,
       {"<?xml?>", "RadioFile", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform_.files.clear();
    platform_.files["/x.tvtpp"] = "<?xml?>\r\n";
    // A companion left out of the map is missing, and one set to "" is empty; neither adds a
    // separator.
    if (c.radio) platform_.files["/x.rdtpp"] = *c.radio;
    if (c.links) platform_.files["/x.lktpp"] = *c.links;
    EXPECT_EQ(LoadDocumentFiles(platform_, "/x.tvtpp").lines(), c.lines);
  }
}

TEST_F(DocumentSetTest, DeclaredOnlyWhenTheFirstTvLineHasTheXmlMark) {
  platform_.files["/x.tvtpp"] = "<TDocument>\r\n<?xml?>\r\n";
  EXPECT_FALSE(LoadDocumentFiles(platform_, "/x.tvtpp").declared());
  platform_.files["/x.tvtpp"] = "";
  // A declared companion does not make the set declared when the TV file is empty.
  platform_.files["/x.rdtpp"] = "<?xml?>\r\n";
  EXPECT_FALSE(LoadDocumentFiles(platform_, "/x.tvtpp").declared());
}

TEST_F(DocumentSetTest, MissingOrUnreadableFilesThrow) {
  EXPECT_THROW((void)LoadDocumentFiles(platform_, "/none.tvtpp"), IoError);
  platform_.files["/x.tvtpp"] = "<?xml?>";
  platform_.files["/x.rdtpp"] = "R";
  platform_.unreadable.insert("/x.rdtpp");
  EXPECT_THROW((void)LoadDocumentFiles(platform_, "/x.tvtpp"), IoError);
}

TEST_F(DocumentSetTest, LinesSurviveAMove) {
  // The content is short enough to sit inline in the string, so this catches line views that a
  // move of the stored strings would leave dangling.
  platform_.files["/x.tvtpp"] = "<?xml?>\r\nab\r\n";  // short: held inline
  DocumentSet first = LoadDocumentFiles(platform_, "/x.tvtpp");
  const DocumentSet moved = std::move(first);
  EXPECT_EQ(moved.lines(), (Lines{"<?xml?>", "ab"}));
}

TEST_F(DocumentSetTest, FillsAnOwnedLineList) {
  platform_.files["/x.tvtpp"] = "<?xml?>\r\nA";
  platform_.files["/x.rdtpp"] = "B";
  std::vector<std::string> line_list = {"old"};
  // Reports true because the TV file's first line declares XML; the old entry is replaced, not
  // appended to.
  EXPECT_TRUE(LoadLineList(platform_, "/x.tvtpp", line_list));
  EXPECT_EQ(line_list,
            (std::vector<std::string>{"<?xml?>", "A", "RadioFile", "B"}));
}

TEST(WorkCopy, PathAndText) {
  EXPECT_EQ(WorkCopyPath("/tmp/Tovalu/", 7), "/tmp/Tovalu/TovaluSTC7.tmp");
  EXPECT_EQ(WorkCopyPath("", 0), "TovaluSTC0.tmp");
  EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(JoinLines({}), "");
}

TEST_F(DocumentSetTest, CombinedTextEndsEveryLineWithCrLf) {
  struct Case {
    const char* name;
    std::string tv, radio, links, text;
  } const cases[] = {
      {"CR LF files", "<?xml?>\r\nA\r\n", "B\r\nC\r\n", "D\r\n",
       "<?xml?>\r\nA\r\nRadioFile\r\nB\r\nC\r\nIpFile\r\nD\r\n"},
      {"other ends", "<?xml?>\nA\rB", "", "C\r\r\nD",
       "<?xml?>\r\nA\r\nB\r\nIpFile\r\nC\r\n\r\nD\r\n"},
      {"only a TV file", "<?xml?>", "", "", "<?xml?>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DocumentSet set = DocumentSet::FromFiles(c.tv, c.radio, c.links);
    EXPECT_EQ(set.CombinedText(), c.text);
    // The first case takes the own-text path and the second is rebuilt in storage; both must match
    // JoinLines over the same lines.
    EXPECT_EQ(set.CombinedText(), JoinLines(set.lines()));
  }
}

TEST_F(DocumentSetTest, SaveTextReplacesTheFileOrLeavesItAlone) {
  platform_.folders.insert("/t");
  platform_.files["/t/w.tmp"] = "old";
  SaveText(platform_, "/t/w.tmp", "a\r\nb\r\n");
  EXPECT_EQ(platform_.files["/t/w.tmp"], "a\r\nb\r\n");

  platform_.unwritable.insert("/t/w.tmp");  // the rename onto it fails
  EXPECT_THROW(SaveText(platform_, "/t/w.tmp", "c\r\n"), IoError);
  EXPECT_EQ(platform_.files["/t/w.tmp"], "a\r\nb\r\n");
  // No temporary file is left behind after the failed replace.
  EXPECT_FALSE(platform_.files.contains("/t/w.tmp.new"));
}

}  // namespace
}  // namespace tovalu
