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
#include "host/set_save.h"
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

// Saves the set at `out`; the plug-in replaces it whole or not at all and
// tells why when it cannot.
bool Save(HostSession& session, const std::string& out) {
  const SetSaveOutcome saved = SaveSet(session, out, kRunWorkCopy);
  if (!saved.not_written.empty()) {
    std::fprintf(stderr, "stc: %s could not be saved (see above)\n",
                 out.c_str());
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
