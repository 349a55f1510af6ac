// The plug-in's working folders, resolved at every start-up. Each ends in the
// platform's separator.
#ifndef TOVALU_EDITORINFO_WORKING_FOLDERS_H_
#define TOVALU_EDITORINFO_WORKING_FOLDERS_H_

#include <string>

namespace tovalu {

class Platform;

struct WorkingFolders {
  std::string ProgramFolder;    // the host's executable's folder
  std::string DownloadsFolder;  // "Downloads" beside the documents folder
  std::string TempFolder;       // "Tovalu" in the system's temp folder
  std::string UpdateFolder;     // TempFolder's "Update", "Zip", "Ftp"
  std::string ZipFolder;
  std::string FtpFolder;
  std::string AppDataFolder;    // "Tovalu" in the local application data
  std::string DocumentsFolder;  // "Tovalu" in the user's documents

  friend bool operator==(const WorkingFolders&,
                         const WorkingFolders&) = default;
};

// The host's settings file in the program folder and its switch to a portable
// installation, which keeps everything in the program folder.
inline constexpr char kHostIniName[] = "Tovalu.ini";
inline constexpr char kPortableSection[] = "General";
inline constexpr char kPortableKey[] = "FlagPortable";

// Resolves the folders and creates the missing ones one level deep; a failed
// creation is ignored and the folder string kept.
WorkingFolders ResolveWorkingFolders(Platform& platform);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_WORKING_FOLDERS_H_
