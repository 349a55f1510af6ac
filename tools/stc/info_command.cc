// stc info [--first-call] [--dump DIR]
#include "info_command.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editorinfo/editor_information.h"
#include "editorinfo/special_block.h"
#include "editorinfo/string_fields.h"
#include "editorinfo/working_folders.h"
#include "host/editor_information_dump.h"
#include "host/host_session.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "platform/system_platform.h"
#include "terminal_text.h"

namespace tovalu::stc {
namespace {

namespace ei = editor_information;
using RecordBytes = std::span<const uint8_t>;

// Ensures the record the session returns is exactly as long as the TEditorInformation layout that
// the views read.
static_assert(host::HostSession::kEditorInformationSize ==
              TEditorInformation::kSize);

// Reads the string field stored at `offset` inside the record.
std::string Text(RecordBytes record, std::size_t offset) {
  return std::string(StringFieldText(record.data(), offset));
}

void PrintField(const char* label, const std::string& value) {
  std::printf("%-18s%s\n", label, Printable(value).c_str());
}

// Each entry on its own lines: "#" breaks a line, the last one ends it.
void PrintVersionHistory(RecordBytes record) {
  std::printf("Version history:\n");
  // Entries before kMakerNote form the history; the entry at kMakerNote is printed as "Maker:" by
  // PrintRecord.
  for (std::size_t i = 0; i < ei::kMakerNote; ++i) {
    const std::string entry = Text(record, ei::kReleaseNotes.ElementOffset(i));
    std::size_t start = 0;
    while (start < entry.size()) {
      std::size_t end = entry.find('#', start);
      // A missing '#' makes the rest of the entry the last line. Example: "a#b#" prints "a" and
      // "b" with no empty line after, while "a##b" prints an empty line between them.
      if (end == std::string::npos) end = entry.size();
      std::printf("  %s\n",
                  Printable(std::string_view(entry).substr(start, end - start))
                      .c_str());
      start = end + 1;
    }
  }
}

void PrintCapabilities(RecordBytes record) {
  const RecordView<TEditorInformation, const uint8_t> view(record.data());
  // The record holds the capability list as a host address, which must be resolved before the list
  // is read.
  const auto* list = static_cast<const TovaluStringList*>(
      hostrt::ResolveHostAddress(view.Get(ei::kCapabilityList)));
  std::printf("Capabilities:\n");
  for (int32_t i = 0; i < hostrt::HostStringListCount(list); ++i) {
    const std::string_view line = hostrt::HostStringListLine(list, i);
    std::printf("  %s\n", Printable(line).c_str());
  }
}

void PrintWorkingFolders() {
  // Resolves the folders on this machine's platform, not from the record, which is why it takes no
  // argument.
  const WorkingFolders folders = ResolveWorkingFolders(SystemPlatform());
  // Pointers into `folders`, which outlives the loop that prints them.
  const std::pair<const char*, const std::string*> rows[] = {
      {"ProgramFolder", &folders.ProgramFolder},
      {"DownloadsFolder", &folders.DownloadsFolder},
      {"TempFolder", &folders.TempFolder},
      {"UpdateFolder", &folders.UpdateFolder},
      {"ZipFolder", &folders.ZipFolder},
      {"FtpFolder", &folders.FtpFolder},
      {"AppDataFolder", &folders.AppDataFolder},
      {"DocumentsFolder", &folders.DocumentsFolder},
  };
  std::printf(
      "Working folders (as the plug-in resolves them for this host):\n");
  for (const auto& [name, folder] : rows) {
    std::printf("  %-16s%s\n", name, Printable(*folder).c_str());
  }
}

void PrintRecord(RecordBytes record) {
  const RecordView<TEditorInformation, const uint8_t> view(record.data());
  // The TSpecial block lies inside the same record, starting at kSpecialOffset.
  const RecordView<TSpecial, const uint8_t> special(record.data() +
                                                    ei::kSpecialOffset);
  PrintField("Plug-in:", Text(record, ei::kPluginName.kOffset));
  PrintField("Receiver:", Text(record, ei::kReceiverName.kOffset));
  PrintField("Maker:",
             Text(record, ei::kReleaseNotes.ElementOffset(ei::kMakerNote)));
  PrintField("Product:", Text(record, ei::kProductName.kOffset));
  PrintField("Settings file:",
             Text(record, ei::kSettingsFileBaseName.kOffset) + "." +
                 Text(record, ei::kSettingsFileExtension.kOffset));
  PrintField("File filter:",
             "\"" + Text(record, ei::kFileDialogFilter.kOffset) + "\"");
  PrintField("Version:", Text(record, ei::kVersionText.kOffset) + " (" +
                             std::to_string(view.Get(ei::kVersionNumber)) +
                             ")");
  PrintField("Receiver family:", std::to_string(view.Get(ei::kFamilyNumber)));
  PrintField(
      "Limits:",
      std::to_string(special.Get(special::kMaxChannels1)) + " channels, " +
          std::to_string(special.Get(special::kMaxTransponders)) +
          " transponders, " +
          std::to_string(special.Get(special::kMaxSatellites)) + " satellites");
  PrintField("Delivery systems:",
             "from satellite slot " +
                 std::to_string(view.Get(ei::kDeliverySystemSlotBase)));
  PrintVersionHistory(record);
  PrintCapabilities(record);
  PrintWorkingFolders();
}

}  // namespace

// Calls PluginName, InterfaceVersion and EditorInformation in that order, then prints the record.
// Returns true when no dump folder is given, otherwise whether the dump was written.
bool HandleInfo(host::HostSession& session, const InfoOptions& options) {
  session.PluginName();  // the host's calling order
  session.InterfaceVersion();
  RecordBytes record = session.EditorInformation();
  // Without --first-call, EditorInformation is asked a second time and the second record is
  // printed and dumped.
  if (!options.first_call) record = session.EditorInformation();
  PrintRecord(record);
  return options.dump_folder.empty() ||
         host::WriteEditorInformationDump(record, options.dump_folder);
}

}  // namespace tovalu::stc
