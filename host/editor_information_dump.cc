// Writing the dump of a TEditorInformation record.
#include "host/editor_information_dump.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "editorinfo/editor_information.h"
#include "editorinfo/string_fields.h"

namespace tovalu::host {
namespace {

// The stream is closed before its state is tested, so a failure while flushing on close also
// counts as a failed write.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (file) return true;
  std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
  return false;
}

}  // namespace

bool WriteEditorInformationDump(std::span<const uint8_t> record,
                                const std::string& folder) {
  std::error_code error;
  // A failure to create the folder is ignored here; it shows up as a failed write below, with its
  // message.
  std::filesystem::create_directories(folder, error);
  std::string bytes(record.begin(), record.end());
  std::string strings;
  for (const uint32_t offset : EditorInformationStringOffsets()) {
    // The address is zeroed in the copy, while the text is still read from `record`, whose field
    // is unchanged.
    std::memset(bytes.data() + offset, 0, 4);
    const std::string_view text = StringFieldText(record.data(), offset);
    if (!text.empty()) {
      strings += std::to_string(offset) + "\t";
      strings += text;
      strings += "\n";
    }
  }
  // The capability-list pointer is zeroed like the String fields but gets no line in strings.txt.
  std::memset(bytes.data() + editor_information::kCapabilityList.kOffset, 0, 4);
  const std::filesystem::path base(folder);
  // With &&, strings.txt is not written when record.bin fails.
  return WriteFile(base / "record.bin", bytes) &&
         WriteFile(base / "strings.txt", strings);
}

}  // namespace tovalu::host
