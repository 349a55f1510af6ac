#include "host/foreign_conversion.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "records/record_copy.h"

namespace tovalu::host {
namespace {

namespace fs = std::filesystem;

// The smallest set the plug-in opens: the base of a save when none is named.
constexpr std::string_view kDocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<TDocument>\r\n"
    "  <items>\r\n";
constexpr std::string_view kDocumentEnd =
    "  </items>\r\n"
    "</TDocument>\r\n";

// A links document with one link per URL, in order, so that the plug-in's
// URL list of the open is `urls`.
std::string LinksDocument(const std::vector<std::string>& urls) {
  std::string document(kDocumentStart);
  for (std::size_t i = 0; i < urls.size(); ++i) {
    document += "    <link id=\"" + std::to_string(i + 1) +
                "\" hideURL=\"false\">\r\n      <url>";
    document += urls[i];
    document +=
        "</url>\r\n      <title>URL</title>\r\n      <genres/>\r\n"
        "      <childrenLock></childrenLock>\r\n"
        "      <parentLock>0</parentLock>\r\n    </link>\r\n";
  }
  return document + std::string(kDocumentEnd);
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  return static_cast<bool>(file.flush());
}

bool OpenBase(HostSession& session, const std::string& base,
              const std::string& out,
              const std::vector<std::string>& urls = {}) {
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
    const std::string no_items =
        std::string(kDocumentStart) + std::string(kDocumentEnd);
    WriteFile(empty, no_items);
    made.push_back(fs::path(empty).replace_extension(".rdtpp"));
    WriteFile(made.back(), no_items);
    made.push_back(fs::path(empty).replace_extension(".lktpp"));
    WriteFile(made.back(), LinksDocument(urls));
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
                      const std::vector<std::string>& urls) {
  return OpenBase(session, base, out, urls) && HandOver(session, fill, 0) &&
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
  // The links' URLs come with a base of their own.
  if (!run.urls.empty() && !OpenBase(session, "", run.out, run.urls))
    return false;
  if (!HandOver(session, fill, run.option_word)) return false;
  form_texts = session.Convert(run.tolerance);
  return Save(session, run.out);
}

}  // namespace tovalu::host
