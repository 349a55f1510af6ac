// The scripted platform for tests.
#include "platform/fake/fake_platform.h"

#include "platform/io_error.h"

namespace tovalu {
namespace {

// Strips trailing '/' but keeps a lone "/": "/tmp//" becomes "/tmp", while "/" stays "/".
std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Everything before the last '/': "/home/user" gives "/home". "/home" gives "" because its slash
// is at 0, and a path with no slash also gives "". Callers read "" as having no parent folder.
std::string ParentOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

// The member initialisers have already set the folder strings, so their chains exist from the
// start. A test that changes a string afterwards gets no folders for it unless it calls
// AddFolderChain.
FakePlatform::FakePlatform() {
  AddFolderChain(documents_folder);
  AddFolderChain(local_app_data_folder);
  AddFolderChain(temp_path);
  AddFolderChain(executable_folder);
}

// Walks upward: "/home/user/Documents" adds itself, "/home/user" and "/home", then stops at "", so
// "/" is never added; "/tmp/" adds only "/tmp".
void FakePlatform::AddFolderChain(const std::string& path) {
  for (std::string folder = WithoutTrailingSeparator(path);
       !folder.empty() && folder != "/"; folder = ParentOf(folder)) {
    folders.insert(folder);
  }
}

bool FakePlatform::PathExists(const std::string& path) {
  // Every query is recorded, including those that find nothing. A file matches only on its exact
  // path, while a folder also matches with trailing separators.
  path_queries.push_back(path);
  return files.contains(path) ||
         folders.contains(WithoutTrailingSeparator(path));
}

std::optional<std::string> FakePlatform::ReadWholeFile(
    const std::string& path) {
  // An unreadable path throws even when no file is there; a missing readable file gives nullopt.
  if (unreadable.contains(path)) throw IoError("Cannot read " + path);
  const auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

void FakePlatform::WriteFilePieces(const std::string& path,
                                   std::span<const std::string_view> pieces) {
  if (unwritable.contains(path)) throw IoError("Cannot write " + path);
  const std::string parent = ParentOf(path);
  // Only the immediate parent has to exist. The write replaces the whole content, creating the
  // entry when it is missing.
  if (!parent.empty() && !folders.contains(parent)) {
    throw IoError("Cannot create " + path + ": no such folder");
  }
  std::string& file = files[path];
  file.clear();
  for (const std::string_view piece : pieces) file += piece;
}

std::optional<FileFacts> FakePlatform::ExamineFile(const std::string& path) {
  // Special files and folders count as existing but not regular, with size 0. For files,
  // file_sizes overrides the byte count, so a test can report a size its bytes don't have.
  if (special_files.contains(path)) return FileFacts{false, 0};
  if (folders.contains(WithoutTrailingSeparator(path))) {
    return FileFacts{false, 0};
  }
  const auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  const auto size = file_sizes.find(path);
  return FileFacts{true,
                   size != file_sizes.end() ? size->second : it->second.size()};
}

std::string FakePlatform::WriteFreshFile(
    const std::string& target, std::span<const std::string_view> pieces,
    bool flush) {
  // Failures are checked in this order: missing parent, unwritable target, then full disk, each
  // thrown as a FileError naming the target.
  const std::string parent = ParentOf(target);
  if (!parent.empty() && !folders.contains(parent)) {
    throw FileError(target, "No such file or directory");
  }
  if (unwritable.contains(target)) throw FileError(target, "Permission denied");
  if (full_disk.contains(target)) {
    throw FileError(target, "No space left on device");
  }
  std::string path;
  // The counter grows across all calls and skips taken names: target "a" gives "a.0.new", then
  // "a.1.new". The target itself is never written.
  do {
    path = target + "." + std::to_string(fresh_files_made++) + ".new";
  } while (files.contains(path));
  std::string& file = files[path];
  for (const std::string_view piece : pieces) file += piece;
  // Only fresh files written with flush go into `flushed`; FlushToDevice records into
  // flushed_paths instead.
  if (flush) flushed.insert(path);
  return path;
}

void FakePlatform::RenameOver(const std::string& from, const std::string& to) {
  const auto it = files.find(from);
  if (it == files.end() || unwritable.contains(to) ||
      unrenamable.contains(from) || rename_fails_once_onto.erase(to) != 0) {
    throw IoError("Cannot rename " + from + " to " + to);
  }
  files[to] = std::move(it->second);
  files.erase(from);
}

bool FakePlatform::ExchangeFiles(const std::string& first,
                                 const std::string& second) {
  const auto a = files.find(first);
  const auto b = files.find(second);
  // Both files must exist and be writable. A false result, not a throw, tells the caller the
  // exchange did not happen, and clearing exchanges_files makes every call give false.
  if (!exchanges_files || a == files.end() || b == files.end() ||
      unwritable.contains(first) || unwritable.contains(second)) {
    return false;
  }
  std::swap(a->second, b->second);
  return true;
}

bool FakePlatform::RemoveFile(const std::string& path) {
  // An undeletable path throws only while a file is there; otherwise the result says whether a
  // file was erased.
  if (undeletable.contains(path) && files.contains(path)) {
    throw IoError("Cannot remove " + path + ": the file is in use");
  }
  return files.erase(path) > 0;
}

void FakePlatform::FlushToDevice(const std::string& path) {
  // Folders can be flushed as well, with or without a trailing separator; the path is recorded
  // exactly as given.
  if (!files.contains(path) &&
      !folders.contains(WithoutTrailingSeparator(path))) {
    throw IoError("Cannot flush " + path + ": no such file");
  }
  flushed_paths.push_back(path);
}

bool FakePlatform::MakeFolder(const std::string& path) {
  const std::string folder = WithoutTrailingSeparator(path);
  const std::string parent = ParentOf(folder);
  // Fails without throwing when the parent is missing or a file already has the name. An existing
  // folder succeeds again, because inserting into the set is idempotent.
  if (!parent.empty() && !folders.contains(parent)) return false;
  if (files.contains(folder)) return false;
  folders.insert(folder);
  return true;
}

std::vector<std::string> FakePlatform::ListFolder(const std::string& path) {
  // A child lies directly under the prefix with no further '/': for "/tmp", "/tmp/a" lists as "a"
  // but "/tmp/a/b" does not. A name found in more than one map is listed once per map.
  const std::string prefix = WithoutTrailingSeparator(path) + "/";
  std::vector<std::string> names;
  auto add_child = [&](const std::string& entry) {
    if (entry.size() > prefix.size() && entry.starts_with(prefix) &&
        entry.find('/', prefix.size()) == std::string::npos) {
      names.push_back(entry.substr(prefix.size()));
    }
  };
  for (const auto& [file, bytes] : files) add_child(file);
  for (const auto& folder : folders) add_child(folder);
  for (const auto& [link, target] : links) add_child(link);
  return names;
}

std::string FakePlatform::ResolveLinks(std::string path) const {
  // Each step replaces a linked prefix by its target; a chain of links that
  // never ends resolves to nothing.
  for (int step = 0; step < 1000; ++step) {
    bool replaced = false;
    for (const auto& [link, target] : links) {
      // Matching on link + "/" keeps link "/a" from matching "/ab".
      if (path == link || path.starts_with(link + "/")) {
        // Link "/l" leading to "/real" turns "/l/x" into "/real/x". The scan then starts again,
        // because the target may itself lie under a link.
        path = target + path.substr(link.size());
        replaced = true;
        break;
      }
    }
    if (!replaced) return path;
  }
  return "";
}

std::vector<FolderEntry> FakePlatform::ListFolderEntries(
    const std::string& path) {
  // Only the listed folder is resolved. Children are looked up under the resolved path, so entries
  // come from the real folder.
  const std::string folder = ResolveLinks(WithoutTrailingSeparator(path));
  std::vector<FolderEntry> entries;
  if (!folders.contains(folder)) return entries;
  for (const std::string& name : ListFolder(folder)) {
    const std::string full = folder + "/" + name;
    FolderEntry entry;
    entry.name = name;
    const auto file = files.find(full);
    entry.is_link = links.contains(full);
    // Anything not in files counts as a folder, a link child included, so a link lists with both
    // is_link and is_folder.
    entry.is_folder = file == files.end();
    entry.size =
        entry.is_folder ? 0 : static_cast<int64_t>(file->second.size());
    const auto time = modified.find(full);
    // A path without a scripted time takes the fake clock's `now`.
    entry.modified = time != modified.end() ? time->second : now;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<LogicalDrive> FakePlatform::LogicalDrives() {
  // The throw stands for a failing system call; otherwise the scripted drives come back unchanged.
  if (drive_list_overflows) throw IoError("Not enough storage is available");
  return drives;
}

VolumeDescription FakePlatform::Volume(char letter) {
  const auto it = volumes.find(letter);
  return it != volumes.end() ? it->second : VolumeDescription{};
}

namespace {

class FixedWidthMeasure final : public TextMeasure {
 public:
  FixedWidthMeasure(int char_width, int line_height)
      : char_width_(char_width), line_height_(line_height) {}
  int TextWidth(std::u16string_view text) override {
    // The width is the number of UTF-16 units times char_width, so "OK" at width 6 measures 12
    // pixels.
    return static_cast<int>(text.size()) * char_width_;
  }
  int LineHeight() override { return line_height_; }

 private:
  int char_width_, line_height_;
};

}  // namespace

std::unique_ptr<TextMeasure> FakePlatform::MeasureText(const DialogFont& font) {
  // Every requested font is recorded, although each one measures the same.
  measured_fonts.push_back(font);
  return std::make_unique<FixedWidthMeasure>(char_width, line_height);
}

DialogAnswer FakePlatform::RunDialog(const DialogWindow& window) {
  dialogs.push_back(window);
  if (dialog_answers.empty()) {
    // With no scripted answer, the dialog gives the OK button's result, no tick, and choice 0 when
    // a choice exists, else -1.
    return DialogAnswer{window.ok.result, false, window.choice ? 0 : -1};
  }
  // Scripted answers are used first in, first out, one per dialog, whatever window is shown.
  const DialogAnswer answer = dialog_answers.front();
  dialog_answers.pop_front();
  return answer;
}

}  // namespace tovalu
