// stc save IN.tvtpp OUT.tvtpp
#include "save_command.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_save.h"
#include "document/line_split.h"
#include "host/host_session.h"
#include "platform/system_platform.h"

namespace tovalu::stc {
namespace {

namespace fs = std::filesystem;

// The work-copy number stc gives its sets.
constexpr int32_t kWorkCopy = 1;

std::optional<fs::file_time_type> ModificationTime(const std::string& path) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  return time;
}

struct DocumentCounts {
  std::size_t items = 0, lists = 0;
};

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
  if (!session.OpenFile(in, kWorkCopy)) {
    std::fprintf(stderr, "stc: %s does not open (stc open says why)\n",
                 in.c_str());
    return false;
  }

  const auto names = DocumentFileNames(out);
  std::array<std::optional<fs::file_time_type>, names.size()> before;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!names[i].empty()) before[i] = ModificationTime(names[i]);
  }
  session.SaveToFile(out, kWorkCopy);

  // Only the files this save wrote count: a file that was there before and
  // kept its time is the old one.
  struct Written {
    const std::string* name;
    std::string text;
  };
  std::vector<Written> written;
  bool all_written = true;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    const std::optional<fs::file_time_type> after = ModificationTime(names[i]);
    std::optional<std::string> text =
        after && after != before[i] ? SystemPlatform().ReadWholeFile(names[i])
                                    : std::nullopt;
    if (!text) {
      std::fprintf(stderr, "stc: %s was not written\n", names[i].c_str());
      all_written = false;
      continue;
    }
    written.push_back({&names[i], std::move(*text)});
  }
  if (!written.empty()) std::printf("saved %s as\n", in.c_str());
  for (const Written& file : written) {
    const DocumentCounts counts = CountBlocks(file.text);
    std::printf("  %s: %zu bytes, %zu items, %zu lists\n", file.name->c_str(),
                file.text.size(), counts.items, counts.lists);
  }
  return all_written;
}

}  // namespace tovalu::stc
