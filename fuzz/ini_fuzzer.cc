// Tovalu.ini in the host's program folder: any bytes as its text. The values
// found lie inside the text, and the working folders resolve either to the
// program folder (portable) or to the user's folders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editorinfo/ini_file.h"
#include "editorinfo/working_folders.h"
#include "platform/fake/fake_platform.h"
#include "fuzz_support.h"

namespace {

using tovalu::fuzz::Check;

bool Within(std::string_view part, std::string_view whole) {
  return part.empty() ||
         (part.data() >= whole.data() &&
          part.data() + part.size() <= whole.data() + whole.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tovalu;
  const std::string text = tovalu::fuzz::InputText(data, size);
  for (const auto& [section, key] :
       {std::pair<std::string_view, std::string_view>{kPortableSection,
                                                      kPortableKey},
        {"", ""},
        {"general", "flagportable"}}) {
    if (const auto value = IniValue(text, section, key)) {
      Check(Within(*value, text));
    }
  }

  FakePlatform platform;
  const std::string program_folder =
      ResolveWorkingFolders(platform).ProgramFolder;
  platform.files[program_folder + kHostIniName] = text;
  const WorkingFolders folders = ResolveWorkingFolders(platform);
  const bool portable = IniBool(text, kPortableSection, kPortableKey, false);
  Check(portable ==
        (folders.AppDataFolder.rfind(folders.ProgramFolder, 0) == 0));
  return 0;
}
