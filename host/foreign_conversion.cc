#include "host/foreign_conversion.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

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

bool OpenBase(HostSession& session, const std::string& base,
              const std::string& out, const DocumentTexts& texts = {}) {
  session.InterfaceVersion();  // ExportBaseVersion makes the line list
  session.EditorInformation();
  std::string path = base;
  std::vector<fs::path> made;
  if (path.empty()) {
    const fs::path empty = fs::path(out).parent_path() / ".empty-base.tvtpp";
    path = empty.string();
    made.push_back(empty);
    // All three documents, so that the open finds no companion missing and
    // tells the user of no file they never named.
    const BaseDocuments documents = BaseDocumentsFor(texts);
    if (documents.repeated_regional) {
      std::fprintf(stderr,
                   "stc: regional %zu has the text of an earlier one; the "
                   "regional texts from it on are not written\n",
                   *documents.repeated_regional + 1);
    }
    WriteFile(empty, documents.tv);
    made.push_back(fs::path(empty).replace_extension(".rdtpp"));
    WriteFile(made.back(), documents.radio);
    made.push_back(fs::path(empty).replace_extension(".lktpp"));
    WriteFile(made.back(), documents.links);
  }
  const bool opened = session.OpenFile(path, kRunWorkCopy);
  for (const fs::path& file : made) {
    std::error_code ignored;
    fs::remove(file, ignored);
  }
  if (!opened) std::fprintf(stderr, "%s does not open\n", path.c_str());
  return opened;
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
  for (std::size_t i = 0; i < written.size(); ++i) {
    std::error_code error;
    fs::rename(written[i], targets[i], error);
    if (error) {
      std::fprintf(stderr, "stc: %s could not be written: %s\n",
                   targets[i].string().c_str(), error.message().c_str());
      for (const fs::path& file : written) fs::remove(file, ignored);
      return false;
    }
  }
  return true;
}

}  // namespace

bool SaveRecordsAsSet(HostSession& session, const std::string& base,
                      const std::string& out, const RecordFiller& fill,
                      const DocumentTexts& texts) {
  return OpenBase(session, base, out, texts) && HandOver(session, fill, 0) &&
         Save(session, out);
}

bool ConvertForeignRecords(HostSession& session, const ForeignConversion& run,
                           const RecordFiller& fill,
                           std::vector<std::string>& form_texts) {
  if (!OpenBase(session, run.satellites, run.out)) return false;
  if (!run.satellites.empty()) {
    session.SaveSat(kRunWorkCopy);
    if (!session.module().CheckSat()) {
      std::fprintf(stderr, "stc: %s could not be stored as the satellite set\n",
                   run.satellites.c_str());
      return false;
    }
  }
  // The documents' texts come with a base of their own.
  if (!run.texts.empty() && !OpenBase(session, "", run.out, run.texts))
    return false;
  if (!HandOver(session, fill, run.option_word)) return false;
  form_texts = session.Convert(run.tolerance);
  return Save(session, run.out);
}

}  // namespace tovalu::host
