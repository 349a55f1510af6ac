#include "host/foreign_conversion.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "host/base_documents.h"
#include "records/record_copy.h"

namespace tovalu::host {
namespace {

namespace fs = std::filesystem;

bool WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  return static_cast<bool>(file.flush());
}

// A folder of this process's own under the temporary folder, removed with
// what it holds.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    std::random_device random;
    for (int attempt = 0; !error && attempt < 100; ++attempt) {
      const fs::path candidate =
          temp / ("stc-base-" + std::to_string(random()));
      if (fs::create_directory(candidate, error)) {
        path_ = candidate;
        return;
      }
    }
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  ~PrivateFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }  // empty when none was made

 private:
  fs::path path_;
};

// Opens `base`, or without one a base made of `texts` in a private folder,
// so that nothing but the output is written beside it.
bool OpenBase(HostSession& session, const std::string& base,
              const DocumentTexts& texts = {}) {
  session.InterfaceVersion();  // ExportBaseVersion makes the line list
  session.EditorInformation();
  if (!base.empty()) {
    const bool opened = session.OpenFile(base, kRunWorkCopy);
    if (!opened) std::fprintf(stderr, "stc: %s does not open\n", base.c_str());
    return opened;
  }
  const PrivateFolder folder;
  if (folder.path().empty()) {
    std::fprintf(stderr,
                 "stc: no folder for the base set could be made in the "
                 "temporary folder\n");
    return false;
  }
  // All three documents, so that the open finds no companion missing and
  // tells the user of no file they never named.
  const BaseDocuments documents = BaseDocumentsFor(texts);
  if (documents.repeated_regional) {
    std::fprintf(stderr,
                 "stc: regional %zu has the text of an earlier one; the "
                 "regional texts from it on are not written\n",
                 *documents.repeated_regional + 1);
  }
  const fs::path tv = folder.path() / "base.tvtpp";
  if (!WriteFile(tv, documents.tv) ||
      !WriteFile(fs::path(tv).replace_extension(".rdtpp"), documents.radio) ||
      !WriteFile(fs::path(tv).replace_extension(".lktpp"), documents.links)) {
    std::fprintf(stderr, "stc: the base set could not be written in %s\n",
                 folder.path().string().c_str());
    return false;
  }
  if (!session.OpenFile(tv.string(), kRunWorkCopy)) {
    std::fprintf(stderr,
                 "stc: the set made from the JSON form does not open (see "
                 "above)\n");
    return false;
  }
  return true;
}

bool HandOver(HostSession& session, const RecordFiller& fill,
              int32_t option_word) {
  const SettingsRecordView<> settings(session.EditableSettingsRecord().data());
  if (!fill(settings)) return false;
  settings.Set(settings_record::kConversionOptions, option_word);
  CopySettingsToHost(HostContextView<>(session.EditableHostContext().data()),
                     settings);
  return true;
}

// The TV file and its two companions, as the plug-in names them.
std::vector<fs::path> SetFiles(const fs::path& tv_file) {
  std::vector<fs::path> files = {tv_file};
  for (const char* extension : {".rdtpp", ".lktpp"}) {
    fs::path companion = fs::path(tv_file).replace_extension(extension);
    if (companion != tv_file) files.push_back(companion);
  }
  return files;
}

// The file's status, a missing file being no error.
fs::file_status StatusOf(const fs::path& file, std::error_code& error,
                         bool follow_links = true) {
  const fs::file_status status =
      follow_links ? fs::status(file, error) : fs::symlink_status(file, error);
  if (status.type() == fs::file_type::not_found) error.clear();
  return status;
}

// Moves each of `from` to the same place in `to`, all or none: the files they
// replace wait aside until every one is in, and go back when one cannot be
// moved. On failure, `failed` is the place of the target that failed.
std::error_code ReplaceTogether(const std::vector<fs::path>& from,
                                const std::vector<fs::path>& to,
                                std::size_t& failed) {
  std::error_code error;
  // A folder in a target's place is never moved aside.
  for (failed = 0; failed < to.size(); ++failed) {
    if (fs::is_directory(StatusOf(to[failed], error)))
      return std::make_error_code(std::errc::is_a_directory);
    if (error) return error;
  }
  std::vector<fs::path> aside(to.size());
  std::size_t placed = 0;
  for (; placed < to.size(); ++placed) {
    const fs::path& target = to[placed];
    const fs::file_status status = StatusOf(target, error, false);
    if (error) break;
    if (fs::exists(status)) {
      aside[placed] =
          target.parent_path() / (".stc-old-" + target.filename().string());
      fs::rename(target, aside[placed], error);
      if (error) {
        aside[placed].clear();
        break;
      }
    }
    fs::rename(from[placed], target, error);
    if (error) break;
  }
  std::error_code ignored;
  if (error) {
    failed = placed;
    // The one that failed: its old file back; then the ones already in.
    if (!aside[placed].empty()) fs::rename(aside[placed], to[placed], ignored);
    while (placed-- > 0) {
      fs::rename(to[placed], from[placed], ignored);
      if (!aside[placed].empty())
        fs::rename(aside[placed], to[placed], ignored);
    }
    return error;
  }
  for (const fs::path& old : aside) {
    if (!old.empty()) fs::remove(old, ignored);
  }
  return {};
}

// Saves under a fresh name beside `out`, checks that every file of the set
// was written, and puts them in place.
bool Save(HostSession& session, const std::string& out) {
  const fs::path target(out);
  const fs::path fresh =
      target.parent_path() / (".stc-save-" + target.filename().string());
  const std::vector<fs::path> written = SetFiles(fresh);
  const std::vector<fs::path> targets = SetFiles(target);
  std::error_code ignored;
  for (const fs::path& file : written) fs::remove(file, ignored);
  session.SaveToFile(fresh.string(), kRunWorkCopy);
  bool complete = written.size() == targets.size();
  for (const fs::path& file : written) complete = complete && fs::exists(file);
  if (!complete) {
    for (const fs::path& file : written) fs::remove(file, ignored);
    std::fprintf(stderr,
                 "stc: %s could not be saved: the plug-in wrote no complete "
                 "set in %s\n",
                 out.c_str(), target.parent_path().string().c_str());
    return false;
  }
  std::size_t failed = 0;
  const std::error_code error = ReplaceTogether(written, targets, failed);
  if (error) {
    std::fprintf(stderr,
                 "stc: %s could not be written: %s; the set on disk was left "
                 "as it was\n",
                 targets[failed].string().c_str(), error.message().c_str());
    for (const fs::path& file : written) fs::remove(file, ignored);
    return false;
  }
  return true;
}

}  // namespace

bool SaveRecordsAsSet(HostSession& session, const std::string& base,
                      const std::string& out, const RecordFiller& fill,
                      const DocumentTexts& texts) {
  return OpenBase(session, base, texts) && HandOver(session, fill, 0) &&
         Save(session, out);
}

bool ConvertForeignRecords(HostSession& session, const ForeignConversion& run,
                           const RecordFiller& fill,
                           std::vector<std::string>& form_texts) {
  if (!OpenBase(session, run.satellites)) return false;
  if (!run.satellites.empty()) {
    session.SaveSat(kRunWorkCopy);
    if (!session.module().CheckSat()) {
      std::fprintf(stderr, "stc: %s could not be stored as the satellite set\n",
                   run.satellites.c_str());
      return false;
    }
  }
  // The documents' texts come with a base of their own.
  if (!run.texts.empty() && !OpenBase(session, "", run.texts)) return false;
  if (!HandOver(session, fill, run.option_word)) return false;
  form_texts = session.Convert(run.tolerance);
  return Save(session, run.out);
}

}  // namespace tovalu::host
