// stc open SET.tvtpp [--channels | --json | --csv] [--dump-settings FILE]
//          [--dump-host FILE]
#include "open_command.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "channel_rows.h"
#include "document/document_reader.h"
#include "document/document_set.h"
#include "host/host_session.h"
#include "host/json_records.h"
#include "open_summary.h"
#include "platform/system_platform.h"
#include "records/settings_layout.h"
#include "set_documents.h"
#include "terminal_text.h"

namespace tovalu::stc {
namespace {

// The work-copy number stc gives its sets.
constexpr int32_t kWorkCopy = 1;

// Writes `bytes` to `path` with the 32-bit address fields at `addresses`
// zeroed: they differ from run to run.
bool Dump(const std::string& path, std::span<const uint8_t> bytes,
          std::initializer_list<std::size_t> addresses) {
  // The session's bytes stay as they are; only the copy is zeroed. Each offset must leave four
  // bytes inside `bytes`.
  std::vector<uint8_t> copy(bytes.begin(), bytes.end());
  for (const std::size_t offset : addresses) {
    std::fill_n(copy.begin() + static_cast<std::ptrdiff_t>(offset), 4, 0);
  }
  // If the path does not open, the stream is failed, so the write does nothing and the flush test
  // reports it.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(copy.data()),
             static_cast<std::streamsize>(copy.size()));
  if (!file.flush()) {
    std::fprintf(stderr, "stc: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// SettingsPointer as it lies in the host context: the offset of the satellite-slot entry in the
// host's satellite table, plus the field's offset in the information area.
constexpr std::size_t kSettingsPointerInHost =
    host_context::SatelliteTable::EntryOffset(
        host_information::kSatelliteSlot) +
    host_information::kSettingsPointer.kOffset;
// The copy to the host gives the settings record the host's information area,
// SettingsPointer included.
constexpr std::size_t kSettingsPointerInSettings =
    settings_record::SatelliteTable::EntryOffset(
        host_information::kSatelliteSlot) +
    host_information::kSettingsPointer.kOffset;

}  // namespace

// The checks run in the order the reader needs them: the path exists, then the XML declaration,
// then the full read. Only a refused read says why; any other outcome gets the generic answer, and
// an exception's text is returned as the reason.
std::string WhyNotOpened(const std::string& path) {
  Platform& platform = SystemPlatform();
  try {
    if (!platform.PathExists(path)) return "no such file";
    const DocumentSet set = LoadDocumentFiles(platform, path);
    if (!set.declared()) return "its first line is no XML declaration";
    // A scratch record keeps this trial read away from the session's own record.
    std::vector<uint8_t> scratch(SettingsRecord::kSize);
    const ReadOutcome outcome = ReadDocumentSet(
        set.lines(), SettingsRecordView<>(scratch.data()), BackCopyFields{});
    if (outcome.refused()) {
      return "it holds " + std::to_string(outcome.walk.item_count) +
             " channels, more than the " + std::to_string(kMaxChannels) +
             " the receiver takes";
    }
    return "the plug-in refused it";
  } catch (const std::exception& error) {
    return error.what();
  }
}

bool HandleOpen(host::HostSession& session, const OpenOptions& options) {
  session.InterfaceVersion();  // ExportBaseVersion makes the line list
  session.EditorInformation();
  if (!session.OpenFile(options.set, kWorkCopy)) {
    std::fprintf(stderr, "stc: %s does not open: %s\n",
                 Printable(options.set).c_str(),
                 Printable(WhyNotOpened(options.set)).c_str());
    return false;
  }
  // The view reads the session's record in place, so it holds only until the session opens another
  // file.
  const ConstSettingsRecordView settings(session.settings_record().data());
  // JSON wins over CSV, and CSV over the summary; the channel table is printed only together with
  // the summary.
  if (options.json) {
    host::DocumentTexts texts;
    try {
      texts = ReadDocumentTexts(options.set);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "stc: %s: %s\n", Printable(options.set).c_str(),
                   Printable(error.what()).c_str());
      return false;
    }
    // An indent of two spaces; bytes that are not valid UTF-8 are replaced instead of throwing, so
    // no text in the set can stop the dump.
    std::printf("%s\n", host::RecordsToJson(settings, texts)
                            .dump(2, ' ', false,
                                  nlohmann::json::error_handler_t::replace)
                            .c_str());
  } else if (options.csv) {
    PrintChannelCsv(stdout, ChannelRows(settings, session.UrlLines()));
  } else {
    PrintSummary(stdout, options.set, settings);
    if (options.channels) {
      std::printf("\n");
      PrintChannelTable(stdout, ChannelRows(settings, session.UrlLines()));
    }
  }
  // "&=" does not short-circuit, so the host dump is tried even when the settings dump fails.
  // Whatever was printed stays printed, and the result is false.
  bool written = true;
  if (!options.settings_dump.empty()) {
    written &= Dump(options.settings_dump, session.settings_record(),
                    {kSettingsPointerInSettings});
  }
  if (!options.host_dump.empty()) {
    // The host context has two addresses that change between runs, SettingsPointer and the
    // UrlList, and both are zeroed.
    written &= Dump(options.host_dump, session.host_context(),
                    {kSettingsPointerInHost, host_context::kUrlList.kOffset});
  }
  return written;
}

}  // namespace tovalu::stc
