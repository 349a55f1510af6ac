// Resolving the working folders through the platform.
#include "editorinfo/working_folders.h"

#include <optional>

#include "editorinfo/ini_file.h"
#include "platform/folder_chain.h"
#include "platform/platform.h"

namespace tovalu {
namespace {

class FolderResolver {
 public:
  explicit FolderResolver(Platform& platform)
      : platform_(platform), separator_(platform.PathSeparator()) {}

  std::string WithSeparator(std::string path) const {
    if (path.empty() || path.back() != separator_) path += separator_;
    return path;
  }

  // `folder` (without a trailing separator), created with the folders above
  // it when missing: a new account may have no application-data folder yet.
  std::string Ensured(const std::string& folder) const {
    if (!platform_.PathExists(folder)) MakeFolderChain(platform_, folder);
    return folder + separator_;
  }

  std::string Downloads() const {
    const std::string documents = platform_.DocumentsFolder();
    const std::size_t last = documents.rfind(separator_);
    if (last == std::string::npos) return documents + separator_;
    const std::string downloads = documents.substr(0, last + 1) + "Downloads";
    return WithSeparator(
        platform_.PathExists(downloads) ? downloads : platform_.TempPath());
  }

  // The program folder and the temp folders under the system's temp path.
  void ProgramAndTemp(WorkingFolders& folders) const {
    folders.ProgramFolder = WithSeparator(platform_.ExecutableFolder());
    folders.TempFolder = Ensured(platform_.TempPath() + "Tovalu");
    folders.UpdateFolder = Ensured(folders.TempFolder + "Update");
    folders.ZipFolder = Ensured(folders.TempFolder + "Zip");
    folders.FtpFolder = Ensured(folders.TempFolder + "Ftp");
  }

  std::string TovaluIn(const std::string& special_folder) const {
    return Ensured(special_folder + separator_ + "Tovalu");
  }

  bool Portable(const std::string& program_folder) const {
    std::optional<std::string> ini;
    try {
      ini = platform_.ReadWholeFile(program_folder + kHostIniName);
    } catch (const std::exception&) {
      return false;  // an unreadable file counts as a missing one
    }
    return ini && IniBool(*ini, kPortableSection, kPortableKey, false);
  }

 private:
  Platform& platform_;
  char separator_;
};

}  // namespace

WorkingFolders ResolveWorkingFolders(Platform& platform) {
  const FolderResolver resolver(platform);
  WorkingFolders folders;
  folders.DownloadsFolder = resolver.Downloads();
  resolver.ProgramAndTemp(folders);
  folders.AppDataFolder = resolver.TovaluIn(platform.LocalAppDataFolder());
  folders.DocumentsFolder = resolver.TovaluIn(platform.DocumentsFolder());
  if (resolver.Portable(folders.ProgramFolder)) {
    resolver.ProgramAndTemp(folders);
    folders.AppDataFolder = folders.ProgramFolder;
    folders.DocumentsFolder = folders.ProgramFolder;
  }
  return folders;
}

}  // namespace tovalu
