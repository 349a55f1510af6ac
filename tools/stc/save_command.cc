// stc save IN.tvtpp OUT.tvtpp
#include "save_command.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/line_split.h"
#include "host/host_session.h"
#include "host/set_save.h"
#include "platform/system_platform.h"

namespace tovalu::stc {
namespace {

// The work-copy number stc gives its sets.
constexpr int32_t kWorkCopy = 1;

// Tallies of service/link blocks and list blocks in one written document.
struct DocumentCounts {
  std::size_t items = 0, lists = 0;
};

// Counts by line prefix with exactly four spaces of indent; an element written at any other
// indent, or split across lines, is not counted.
DocumentCounts CountBlocks(std::string_view text) {
  std::vector<std::string_view> lines;
  SplitLines(text, lines);
  DocumentCounts counts;
  for (const std::string_view line : lines) {
    if (line.starts_with("    <tvService ") ||
        line.starts_with("    <radioService ") ||
        line.starts_with("    <link ")) {
      ++counts.items;
    } else if (line.starts_with("    <list ")) {
      ++counts.lists;
    }
  }
  return counts;
}

}  // namespace

bool HandleSave(host::HostSession& session, const std::string& in,
                const std::string& out) {
  session.InterfaceVersion();  // ExportBaseVersion makes the line list
  session.EditorInformation();
  // The set has to be open under kWorkCopy before SaveSet can save that work copy.
  if (!session.OpenFile(in, kWorkCopy)) {
    std::fprintf(stderr, "stc: %s does not open (stc open says why)\n",
                 in.c_str());
    return false;
  }

  // SaveSet reports two name lists: the files it wrote and the files it did not write.
  const host::SetSaveOutcome saved = host::SaveSet(session, out, kWorkCopy);
  for (const std::string& name : saved.not_written)
    std::fprintf(stderr, "stc: %s was not written\n", name.c_str());
  struct Written {
    // Points into saved.written, which lives until the function returns, so the pointer stays
    // valid while it is printed.
    const std::string* name;
    std::string text;
  };
  std::vector<Written> written;
  for (const std::string& name : saved.written) {
    // The counts come from the file as it lies on disk after the save, read back whole.
    std::optional<std::string> text = SystemPlatform().ReadWholeFile(name);
    if (!text) {
      std::fprintf(stderr, "stc: %s cannot be read back\n", name.c_str());
      // A file that cannot be read back is skipped here and still makes the result false through
      // the size comparison at the end.
      continue;
    }
    written.push_back({&name, std::move(*text)});
  }
  // The heading is printed only when at least one file was read back.
  if (!written.empty()) std::printf("saved %s as\n", in.c_str());
  for (const Written& file : written) {
    const DocumentCounts counts = CountBlocks(file.text);
    std::printf("  %s: %zu bytes, %zu items, %zu lists\n", file.name->c_str(),
                file.text.size(), counts.items, counts.lists);
  }
  // True only when no file was left unwritten and every written file could be read back.
  return saved.not_written.empty() && written.size() == saved.written.size();
}

}  // namespace tovalu::stc
