// The POSIX platform's folders: the XDG user folders, the temp folder, the
// executable's folder, and folder listings with sizes and times.
#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

#include "platform/posix/posix_platform.h"

namespace tovalu {
namespace {

std::string Environment(const char* name) {
  // An unset variable and one set to the empty string both give an empty result, which callers
  // treat as absent.
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// At least one character is kept, so "/" stays "/" while "/home/u//" becomes "/home/u".
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string HomeFolder() {
  // $HOME comes first. When it is empty, the home folder of the real user's password entry is
  // used. The result is empty if neither gives a folder.
  std::string home = Environment("HOME");
  if (home.empty()) {
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr) {
      home = user->pw_dir != nullptr ? user->pw_dir : "";
    }
  }
  return WithoutTrailingSlashes(home);
}

// The value of `key` in user-dirs.dirs ("$HOME/..." or an absolute path).
std::optional<std::string> UserDirectory(Platform& files, std::string_view key,
                                         const std::string& home) {
  std::string config = Environment("XDG_CONFIG_HOME");
  // A relative or empty XDG_CONFIG_HOME is ignored in favour of ~/.config.
  if (config.empty() || config.front() != '/') config = home + "/.config";
  const std::optional<std::string> text =
      files.ReadWholeFile(config + "/user-dirs.dirs");
  if (!text) return std::nullopt;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view()
                                         : rest.substr(end + 1);
    // Leading blanks are skipped. Comment lines never match the key, so they are passed over.
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
      line.remove_prefix(1);
    }
    // The key must be followed at once by =", so an unquoted value such as
    // XDG_DOCUMENTS_DIR=relative is skipped. So is a longer key that merely starts with this one.
    if (!line.starts_with(key) || line.substr(key.size(), 2) != "=\"") {
      continue;
    }
    line.remove_prefix(key.size() + 2);
    const std::size_t quote = line.find('"');
    if (quote == std::string_view::npos) continue;
    std::string_view value = line.substr(0, quote);
    // For "$HOME/Dokumente/", the five characters of $HOME give way to the home folder, and the
    // trailing slash is then dropped.
    if (value.starts_with("$HOME")) {
      return WithoutTrailingSlashes(home + std::string(value.substr(5)));
    }
    // A value that is neither $HOME-based nor absolute is skipped, and the search goes on to later
    // lines.
    if (value.starts_with("/")) {
      return WithoutTrailingSlashes(std::string(value));
    }
  }
  return std::nullopt;
}

}  // namespace

std::string PosixPlatform::DocumentsFolder() {
  const std::string home = HomeFolder();
  // Without a home folder no documents folder is given at all, not even one from user-dirs.dirs.
  if (home.empty()) return {};
  // UserDirectory reads through this platform's ReadWholeFile. That returns nullopt for a missing
  // file but throws for other failures, so the throw is caught here.
  try {
    if (auto documents = UserDirectory(*this, "XDG_DOCUMENTS_DIR", home)) {
      return *documents;
    }
  } catch (const std::exception&) {
    // an unreadable user-dirs.dirs counts as none
  }
  return home + "/Documents";
}

std::string PosixPlatform::LocalAppDataFolder() {
  const std::string data = Environment("XDG_DATA_HOME");
  // Only an absolute XDG_DATA_HOME counts. For example, "/data/share/" becomes "/data/share".
  if (!data.empty() && data.front() == '/') return WithoutTrailingSlashes(data);
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/.local/share";
}

std::string PosixPlatform::TempPath() {
  std::string temp = Environment("TMPDIR");
  if (temp.empty()) temp = "/tmp";
  // Unlike the other folders, the temp path always ends in a slash. The fallback to /tmp keeps it
  // from being empty.
  if (temp.back() != '/') temp += '/';
  return temp;
}

std::string PosixPlatform::ExecutableFolder() {
  char path[4096];
  // readlink adds no terminating zero, so the view below is built from the length it returns.
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string_view executable(path, static_cast<std::size_t>(length));
  const std::size_t slash = executable.rfind('/');
  if (slash == std::string_view::npos) return {};
  // A program at "/prog" gives "/". Any other path gives its folder without the trailing slash.
  return std::string(executable.substr(0, slash == 0 ? 1 : slash));
}

std::vector<FolderEntry> PosixPlatform::ListFolderEntries(
    const std::string& path) {
  std::vector<FolderEntry> entries;
  DIR* folder = ::opendir(path.c_str());
  if (folder == nullptr) return entries;
  // The prefix joins each name to the folder with exactly one slash.
  const std::string prefix =
      path.empty() || path.back() == '/' ? path : path + '/';
  // "." and ".." are listed as readdir returns them, unlike in ListFolder.
  while (const dirent* entry = ::readdir(folder)) {
    FolderEntry item;
    item.name = entry->d_name;
    struct stat status;
    const std::string full = prefix + item.name;
    // Asked of the link itself, without following it.
    item.is_link =
        ::lstat(full.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
    // stat follows a link to its target. When that fails, as for a dangling link, lstat describes
    // the link itself so that the entry still gets a time.
    if (::stat(full.c_str(), &status) == 0 ||
        ::lstat(full.c_str(), &status) == 0) {
      item.is_folder = S_ISDIR(status.st_mode);
      // Folders count as size zero, whatever st_size says.
      item.size = item.is_folder ? 0 : static_cast<int64_t>(status.st_size);
      item.modified = LocalTimeOf(status.st_mtime);
    }
    entries.push_back(std::move(item));
  }
  ::closedir(folder);
  return entries;
}

}  // namespace tovalu
