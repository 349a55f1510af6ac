// stc's command line as a new user meets it: the help of stc and of every
// command, --version, usage errors named and exiting 2 before the plug-in is
// loaded, refused output names, control characters shown escaped, and the
// channels as CSV and as an aligned table.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "testing/fixture_files.h"
#include "testing/stc_runner.h"

namespace tovalu {
namespace {

using testing_support::ReadFileBytes;
using testing_support::StcRun;
using testing_support::StcRunner;

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Fixture sets used below sit in subfolders of this folder, so a path such as kFixtures /
// "satellite" / "set.tvtpp" names one set's TV file.
const fs::path kFixtures = StcRunner::FixturesFolder();

// Google Test builds a new fixture for each test, so each test has its own StcRunner, and with it
// its own stc_.folder() and stc_.data().
class StcCommandLineTest : public testing::Test {
 protected:
  StcRunner stc_;
};

TEST_F(StcCommandLineTest, HelpExplainsEveryCommandAndOption) {
  // Both spellings of the help flag must give the same full list of commands and exit 0.
  for (const char* help : {"-h", "--help"}) {
    const StcRun run = stc_.RunExactly({help});
    EXPECT_EQ(run.status, 0);
    for (const char* command :
         {"open", "check", "diff", "save", "read", "write", "import", "convert",
          "info", "log", "version"}) {
      // The search text is a newline, two spaces, the command, then a space. So a command counts
      // only when it starts its own indented line of the help. A word found only inside other
      // text, such as "version" in "--version", does not pass.
      EXPECT_THAT(run.out, HasSubstr("\n  " + std::string(command) + " "));
    }
  }
  // Each case is a command line passed to Run, and the texts that must all appear in its standard
  // output. The "help save" case checks the second form of asking for a command's help.
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> expected;
  } const cases[] = {
      {{"open", "--help"},
       {"usage: stc [--plugin LIBRARY] open SET.tvtpp [options]", "--csv",
        "--channels", "developer's options:\n  --dump-settings FILE"}},
      {{"convert", "-h"},
       {"0x0040 providers become favourite lists", "5 x N", "--satellites",
        "developer's options:\n  --dump-foreign FILE"}},
      {{"write", "--help"},
       {"--firmware", "TovaluSTCfirmwarewrite.logc", "--stick DIR ..."}},
      {{"check", "--help"}, {"0 nothing would be lost, 1 something would"}},
      {{"diff", "--help"}, {"0 the sets are the same, 1 they differ, 2"}},
      {{"help", "save"}, {"OUT must end in .tvtpp"}},
  };
  for (const Case& c : cases) {
    // The trace names the first word of the case, so a failure shows which case it came from.
    SCOPED_TRACE(c.words[0]);
    const StcRun run = stc_.Run(c.words);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& text : c.expected) {
      EXPECT_THAT(run.out, HasSubstr(text));
    }
  }
  // For these commands only the usage line is checked. For "read" the output must hold "usage: stc
  // [--plugin LIBRARY] read".
  for (const char* command : {"read", "import", "info", "log", "version"}) {
    SCOPED_TRACE(command);
    const StcRun run = stc_.Run({command, "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr(std::string("usage: stc [--plugin "
                                               "LIBRARY] ") +
                                   command));
  }
}

TEST_F(StcCommandLineTest, VersionNamesStcAndThePlugIn) {
  const StcRun run = stc_.Run({"--version"});
  EXPECT_EQ(run.status, 0) << run.err;
  // MatchesRegex must match the whole output. So stc prints exactly these two lines: its own
  // dotted version, then the plug-in line word for word.
  EXPECT_THAT(run.out, testing::MatchesRegex(
                           "stc [0-9.]+\nTovaluSTC, interface version 6\n"));
}

// Usage errors are named, exit 2 and are found before the plug-in is loaded:
// the plug-in given here does not exist.
TEST_F(StcCommandLineTest, UsageErrorsAreNamedBeforeThePlugInLoads) {
  // The set exists in the fixtures. The plug-in path is under the runner's folder, and this test
  // never creates a file there.
  const std::string set = (kFixtures / "satellite" / "set.tvtpp").string();
  const std::string missing = (stc_.folder() / "missing.so").string();
  struct Case {
    std::vector<std::string> words;
    std::string message;
  } const cases[] = {
      {{"bogus"}, "stc: unknown command 'bogus'"},
      {{"--frobnicate", "open"}, "stc: unknown option '--frobnicate'"},
      {{"open", set, "--chanels"}, "stc open: unknown option '--chanels'"},
      {{"open"}, "stc open: missing SET.tvtpp"},
      {{"open", set, set}, "stc open: too many operands"},
      {{"open", set, "--dump-host"}, "stc open: --dump-host needs a value"},
      {{"open", set, "--json", "--csv"}, "exclude each other"},
      {{"convert", "x.json", "--out", "y.tvtpp", "--options", "zz"},
       "--options takes a hexadecimal number such as 0x0041, not 'zz'"},
      {{"convert", "x.json", "--out", "y.tvtpp", "--tolerance", "-3"},
       "--tolerance takes a whole number from 0, not '-3'"},
      {{"import", "x.json"}, "stc import: --out is missing"},
      {{"save", set, (stc_.folder() / "out.rdtpp").string()},
       "does not end in .tvtpp"},
      {{"import", "x.json", "--out", "x.json"}, "does not end in .tvtpp"},
      {{"save", set, set}, "would overwrite the input"},
      {{"save", set, (kFixtures / "satellite" / "." / "set.tvtpp").string()},
       "would overwrite the input"},
      {{"convert", "x.json", "--out", set, "--satellites", set},
       "would overwrite the input"},
      {{"diff", set}, "stc diff: missing A.tvtpp B.tvtpp"},
      {{"open", set, "--dump-settings", set}, "would overwrite the input"},
      {{"open", set, "--dump-host",
        (kFixtures / "satellite" / "set.lktpp").string()},
       "would overwrite the input"},
  };
  // Each case is run behind --plugin with the absent library. Exit status 2, the case's message,
  // and no mention of missing.so together show the fault was found before any load was tried. The
  // "satellite/./set.tvtpp" case shows an output is refused even when its path is spelled
  // differently from the input.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> words = {"--plugin", missing};
    words.insert(words.end(), c.words.begin(), c.words.end());
    const StcRun run = stc_.RunExactly(words);
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, HasSubstr(c.message));
    EXPECT_THAT(run.err, Not(HasSubstr("missing.so")));
  }
  // A command line that is right reaches the plug-in, which fails to load.
  const StcRun load = stc_.RunExactly({"--plugin", missing, "open", set});
  // Status 1, not 2, tells a plug-in that fails to load apart from a usage error. The error names
  // the library.
  EXPECT_EQ(load.status, 1);
  EXPECT_THAT(load.err, HasSubstr("missing.so"));
}

// A log is read only from a regular file: a device would be read until memory
// runs out.
TEST_F(StcCommandLineTest, TheLogRefusesWhatIsNoFile) {
  // /dev/zero is a character device with no end, so stc must refuse it before it starts reading.
  const StcRun run = stc_.Run({"log", "/dev/zero"});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("/dev/zero is not a regular file"));
}

TEST_F(StcCommandLineTest, ControlCharactersAreShownEscaped) {
  // This fixture's names hold control bytes, bytes that are not UTF-8, and an ESC sequence.
  const std::string set = (kFixtures / "csv_names" / "set.tvtpp").string();
  const StcRun run = stc_.Run({"open", set, "--channels"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("Say \"Hi\"\\x02!"));
  EXPECT_THAT(run.out, HasSubstr("X?[Y"));  // bytes that are no UTF-8
  // The ESC byte must show as the four characters \x1B, not reach the terminal as a raw byte.
  EXPECT_THAT(run.out, HasSubstr("Hot\\x1B[2J Bird"));
  // The cast to unsigned keeps UTF-8 bytes (0x80 and up) from reading as negative, so only bytes
  // below 0x20 other than a newline fail. The streamed int names the byte that failed.
  for (const char c : run.out) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte >= 0x20 || c == '\n') << static_cast<int>(byte);
  }
}

// A second read's log carries the first read's compressed log file whole;
// stc log shows it decoded, never as raw bytes.
TEST_F(StcCommandLineTest, TheLogShowsTheFirstReadDecoded) {
  // A stick folder with the satellite fixture's three files, copied as Backup/clone.*, for the
  // read command to work on.
  const fs::path stick = stc_.folder() / "stick";
  fs::create_directories(stick / "Backup");
  for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
    fs::copy_file(kFixtures / "satellite" / (std::string("set") + extension),
                  stick / "Backup" / (std::string("clone") + extension));
  }
  // The read runs twice, so the second read's log holds the log of the first.
  for (int read = 0; read < 2; ++read) {
    const StcRun run = stc_.Run({"read", "--stick", stick.string(), "--yes"});
    ASSERT_EQ(run.status, 0) << run.err;
  }
  const StcRun log = stc_.Run(
      {"log", (stc_.data() / "Tovalu" / "TovaluSTCread.logc").string()});
  ASSERT_EQ(log.status, 0) << log.err;
  // This marks where the first read's log starts inside the second read's log. The end marker is
  // searched from there on, so the check below covers only the first read's section.
  const std::size_t first = log.out.find(
      "FirstRead\r\n[the log of the first "
      "read, ");
  ASSERT_NE(first, std::string::npos) << log.out;
  const std::size_t end = log.out.find("\r\nEnde FirstRead", first);
  ASSERT_NE(end, std::string::npos);
  EXPECT_THAT(log.out.substr(first, end - first),
              HasSubstr("Open File successfull"));
  // Unlike the --channels check, CR and tab are allowed here because the log's lines end in CRLF.
  // Any other control byte would mean raw compressed data was printed.
  for (const char c : log.out) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte >= 0x20 || c == '\n' || c == '\r' || c == '\t')
        << static_cast<int>(byte);
  }
}

// The --channels table keeps its columns under long names: in every row the
// kind follows the name column, whose width the heading shows.
TEST_F(StcCommandLineTest, TheChannelTableStaysAligned) {
  const StcRun run = stc_.Run(
      {"open", (kFixtures / "csv_names" / "set.tvtpp").string(), "--channels"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines;
  // The table's lines start after the first blank line. lines[0] is then the heading, and every
  // other line is one channel row.
  for (std::size_t start = run.out.find("\n\n") + 2; start < run.out.size();) {
    const std::size_t end = run.out.find('\n', start);
    lines.push_back(run.out.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_GT(lines.size(), 2u);
  // "    #  " then the name column (these names take one column a character,
  // the escapes included).
  constexpr std::size_t kNumber = 7;
  // The name column's width is where " kind" starts in the heading, less the 7 columns of the
  // number. If " kind" starts at 40, the width is 33.
  const std::size_t width = lines[0].find(" kind") - kNumber;
  for (const std::string& line : lines) {
    std::size_t at = kNumber;
    // Each step moves past one byte and then past any UTF-8 continuation bytes (10xxxxxx). So a
    // two-byte Cyrillic letter counts as one column, as it shows on screen.
    for (std::size_t characters = 0; characters < width; ++characters) {
      do {
        ++at;
      } while (at < line.size() &&
               (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80);
    }
    // std::min keeps substr in range when a row is shorter than the name column.
    const std::string rest = line.substr(std::min(at, line.size()));
    // The heading passes through " kind ". Each channel row must go on with its kind at exactly
    // the same column.
    EXPECT_TRUE(rest.starts_with(" kind ") || rest.starts_with(" TV ") ||
                rest.starts_with(" radio ") || rest.starts_with(" link "))
        << line;
  }
  // The loop above only proves the rows match the heading. This check adds that the column really
  // grew past its normal width for the long name.
  EXPECT_GT(width, 28u) << "a name longer than the heading's 28 columns";
}

// The CSV read back by Python's csv module: a header and one row per channel,
// names with commas and quotes intact.
TEST_F(StcCommandLineTest, ChannelsAsCsvReadBack) {
  // The CSV is written in binary, so its line ends reach Python unchanged. Both files are
  // overwritten on each call, and the lambda returns the Python run.
  const auto parse = [&](const fs::path& set, const char* script) {
    const StcRun run = stc_.Run({"open", set.string(), "--csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::ofstream(stc_.folder() / "channels.csv", std::ios::binary) << run.out;
    std::ofstream(stc_.folder() / "read.py") << script;
    return stc_.RunProgram({"python3", (stc_.folder() / "read.py").string(),
                            (stc_.folder() / "channels.csv").string()});
  };
  // The script prints the number of data rows, the header's last field and the last row's last
  // field. The expected "64 url http" means 64 channels, a last column named url, and a last row
  // whose URL starts with http.
  const StcRun sample =
      parse(StcRunner::SamplePath(),
            "import csv, sys\n"
            "rows = list(csv.reader(open(sys.argv[1], "
            "newline='', encoding='utf-8')))\n"
            "print(len(rows) - 1, rows[0][-1], rows[-1][-1])\n");
  EXPECT_EQ(sample.status, 0) << sample.err;
  EXPECT_THAT(sample.out, testing::StartsWith("64 url http"));
  // DictReader looks fields up by header name. The expected lines show that embedded commas and
  // quotes survive, that an empty lists field stays empty, and that escapes come through as plain
  // text.
  const StcRun names =
      parse(kFixtures / "csv_names" / "set.tvtpp",
            "import csv, sys\n"
            "for row in csv.DictReader(open(sys.argv[1], newline='', "
            "encoding='utf-8')):\n"
            "  print(row['number'], '|', row['name'], '|', row['satellite'], "
            "'|', row['lists'])\n");
  EXPECT_EQ(names.status, 0) << names.err;
  EXPECT_EQ(names.out,
            "1 | Sport, \"Live\" | Astra, 19.2E | 1,2\n"
            "2 | Say \"Hi\"\\x02! | Astra, 19.2E | \n"
            "3 | X?[Y | Hot\\x1B[2J Bird | 1\n"
            "4 | Первый канал Европа Международный HD | Astra, 19.2E | \n");
}

}  // namespace
}  // namespace tovalu
