// ExportCheckSat, ExportLoadSat and ExportSaveSat: the stored satellite set
// checked, loaded into the host's records, and saved.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_set.h"
#include "document/document_save.h"
#include "document/satellite_store.h"
#include "editorinfo/editor_information.h"
#include "hostrt/host_address.h"
#include "platform/platform.h"
#include "plugin/plugin.h"
#include "plugin/settings_record_of.h"
#include "records/delivery_systems.h"
#include "records/host_language.h"
#include "records/record_copy.h"

namespace tovalu {
namespace {

constexpr int kFirstBuildWithFilledFlags = 132;
// A settings record whose ChannelCount is this was not filled by the
// plug-in; the host's own tables are taken first.
constexpr uint16_t kUnfilledChannelCount = 4711;

}  // namespace

bool Plugin::CheckSat() {
  if (!module_objects_) return false;  // no line list before BaseVersion
  const std::string path = StoredSetPath(working_folders_.AppDataFolder);
  return platform_.PathExists(path) && LoadSetIntoLineList(path);
}

void Plugin::SaveSat(uint8_t* host_context, int32_t work_copy) {
  SaveToFile(kSatelliteStoreTarget, host_context, work_copy);
}

int32_t Plugin::LoadSat(uint8_t* host_context, int32_t mode) {
  if (host_context == nullptr || !module_objects_) return 0;
  const std::string path = StoredSetPath(working_folders_.AppDataFolder);
  if (!platform_.PathExists(path) || !LoadSetIntoLineList(path)) return 0;

  const HostContextView<> host(host_context);
  const int build =
      std::max<int>(remembered_host_build_.value_or(0),
                    host.HostInformation().Get(host_information::kHostBuild));
  RememberHostBuild(build);
  uint8_t* const settings_bytes =
      SettingsRecordOf(platform_, host, HostLanguageIndex(host));
  if (settings_bytes == nullptr) return 0;
  const SettingsRecordView<> settings(settings_bytes);

  if (build >= kFirstBuildWithFilledFlags &&
      host.HostInformation().Get(host_information::kPluginFilled) != 0 &&
      settings.Channels().Count() == kUnfilledChannelCount &&
      host.Channels().Count() != kUnfilledChannelCount) {
    CopyHostToSettings(host, settings);
  }

  // The start-up again, on a record of the plug-in's own: it reloads the
  // stored set and refreshes the editor information copy.
  std::vector<uint8_t> information(TEditorInformation::kSize);
  EIFromSettings(0, information.data());
  ClearEditorInformation(information.data());

  if (mode == -1) {
    SatelliteDocument document = LoadSatelliteDocument(
        module_objects_->lines, settings, satellite_entries_);
    reader_lists_.list_ids = std::move(document.list_ids);
    if (document.xml_declaration) {
      receiver_buffer_->SetXmlDeclaration(std::move(*document.xml_declaration));
    }
    WriteDeliverySystemRecords(settings);
  }
  const std::vector<std::string_view> lines(module_objects_->lines.begin(),
                                            module_objects_->lines.end());
  SaveText(platform_, WorkCopyPath(working_folders_.TempFolder, mode),
           JoinLines(lines));
  kept_declaration_for_ = mode;

  const int32_t satellite_count = settings.Satellites().Count();
  CopySettingsToHost(host, settings);
  if (build >= kFirstBuildWithFilledFlags) {
    settings.Set(settings_record::kTablesFilled, 1);
  }
  return satellite_count;
}

}  // namespace tovalu
