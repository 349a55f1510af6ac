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
constexpr std::string_view kEmptySet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<TDocument>\r\n"
    "  <items>\r\n"
    "  </items>\r\n"
    "</TDocument>\r\n";

bool OpenBase(HostSession& session, const std::string& base,
              const std::string& out) {
  session.InterfaceVersion();  // ExportBaseVersion makes the line list
  session.EditorInformation();
  std::string path = base;
  if (path.empty()) {
    path = (fs::path(out).parent_path() / ".empty-base.tvtpp").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << kEmptySet;
  }
  const bool opened = session.OpenFile(path, kRunWorkCopy);
  if (base.empty()) {
    std::error_code ignored;
    fs::remove(path, ignored);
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

bool Save(HostSession& session, const std::string& out) {
  session.SaveToFile(out, kRunWorkCopy);
  if (fs::exists(out)) return true;
  std::fprintf(stderr, "%s was not written\n", out.c_str());
  return false;
}

}  // namespace

bool SaveRecordsAsSet(HostSession& session, const std::string& base,
                      const std::string& out, const RecordFiller& fill) {
  return OpenBase(session, base, out) && HandOver(session, fill, 0) &&
         Save(session, out);
}

bool ConvertForeignRecords(HostSession& session, const ForeignConversion& run,
                           const RecordFiller& fill,
                           std::vector<std::string>& form_texts) {
  if (!OpenBase(session, run.satellites, run.out)) return false;
  if (!run.satellites.empty()) session.SaveSat(kRunWorkCopy);
  if (!HandOver(session, fill, run.option_word)) return false;
  form_texts = session.Convert(run.tolerance);
  return Save(session, run.out);
}

}  // namespace tovalu::host
