/*
 * Saves a set through the host session and reports which of the TV file and its two companions the
 * save wrote. It reads each file's modification time before and after the SaveToFile call and
 * compares them. SetFilesOf fixes one file order, and the time lookups and the outcome both follow
 * it.
 */
#include "host/set_save.h"

#include <filesystem>
#include <optional>

namespace tovalu::host {
namespace {

namespace fs = std::filesystem;

std::optional<fs::file_time_type> ModificationTime(const std::string& path) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  return time;
}

}  // namespace

std::vector<std::string> SetFilesOf(const std::string& tv_file) {
  std::vector<std::string> files = {tv_file};
  for (const char* extension : {".rdtpp", ".lktpp"}) {
    const std::string companion =
        fs::path(tv_file).replace_extension(extension).string();
    // replace_extension gives back tv_file itself when tv_file already has that extension, so no
    // file is listed twice. For example, "a.rdtpp" yields {"a.rdtpp", "a.lktpp"}.
    if (companion != tv_file) files.push_back(companion);
  }
  return files;
}

SetSaveOutcome SaveSet(HostSession& session, const std::string& tv_file,
                       int32_t work_copy) {
  const std::vector<std::string> files = SetFilesOf(tv_file);
  std::vector<std::optional<fs::file_time_type>> before;
  for (const std::string& file : files)
    before.push_back(ModificationTime(file));
  session.SaveToFile(tv_file, work_copy);
  SetSaveOutcome outcome;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // A file counts as written if it has a time now and that time differs from before. A file that
    // was missing before and exists now also counts, because an empty time compares unequal to a
    // present one.
    const std::optional<fs::file_time_type> after = ModificationTime(files[i]);
    (after && after != before[i] ? outcome.written : outcome.not_written)
        .push_back(files[i]);
  }
  return outcome;
}

}  // namespace tovalu::host
