// ExportSaveToFile: the settings record written as a document set, with the
// set last read (its work copy, or the stored satellite set) as the base.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "document/document_save.h"
#include "document/document_set.h"
#include "document/document_texts.h"
#include "document/satellite_store.h"
#include "document/save_shortfall.h"
#include "document/set_save.h"
#include "platform/platform.h"
#include "plugin/host_build.h"
#include "plugin/plugin.h"
#include "plugin/settings_record_of.h"
#include "records/host_language.h"
#include "support/errors.h"

namespace tovalu {
namespace {

// A list limit's MaxCount, or the family's own limit before the start-up set
// the limits.
int32_t LimitOf(const TListLimits& limits, int entry, const ListLimit& own) {
  const int32_t limit = limits[entry].max_count;
  return limit > 0 ? limit : own.max_count;
}

// Puts the host context back as it was when the save began, however the save
// ends.
class HostContextSnapshot {
 public:
  explicit HostContextSnapshot(uint8_t* host_context)
      : host_context_(host_context),
        copy_(host_context, host_context + HostContext::kSize) {}
  ~HostContextSnapshot() {
    std::memcpy(host_context_, copy_.data(), copy_.size());
  }
  HostContextSnapshot(const HostContextSnapshot&) = delete;
  HostContextSnapshot& operator=(const HostContextSnapshot&) = delete;

 private:
  uint8_t* host_context_;
  std::vector<uint8_t> copy_;
};

}  // namespace

void Plugin::SaveToFile(std::string_view file_name, uint8_t* host_context,
                        int32_t work_copy) {
  if (host_context == nullptr) return;
  const HostContextView<> host(host_context);
  const auto host_information = host.HostInformation();
  if (!remembered_host_build_) {
    RememberHostBuild(host_information.Get(host_information::kHostBuild));
  }
  const int build = *remembered_host_build_;
  save_problem_ = {"the host's build is too old", true};
  if (!CheckHostBuild(platform_, build)) return;
  save_problem_ = {"the host gave no settings record", false};
  uint8_t* const settings_bytes =
      SettingsRecordOf(platform_, host, HostLanguageIndex(host));
  // No settings record, or no logs before BaseVersion: nothing to do.
  if (settings_bytes == nullptr || !module_objects_) return;
  const SettingsRecordView<> settings(settings_bytes);
  const HostContextSnapshot snapshot(host_context);
  update_check_->Check({kPluginName, build, HostLanguageIndex(host), {}});

  const bool store_mode = file_name == kSatelliteStoreTarget;
  const std::string target =
      store_mode ? StoredSetPath(working_folders_.AppDataFolder) : std::string(file_name);

  std::string base = WorkCopyPath(working_folders_.TempFolder, work_copy);
  Log& log = module_objects_->document_log;
  log.Append(platform_, "PrepareSave " + base);
  // The declaration this plug-in kept when it wrote that work copy serves
  // first: another process with the same temp folder may have rewritten the
  // file since.
  if (kept_declaration_for_ != work_copy) {
    if (!platform_.PathExists(base)) {
      base = StoredSetPath(working_folders_.AppDataFolder);
    }
    if (!platform_.PathExists(base)) {
      log.Append(platform_, "PrepareSave: Base file not found");
      save_problem_ = {std::string(kBaseNotFoundMessage), true};
      platform_.ShowMessage(std::string(kBaseNotFoundMessage));
      return;
    }
    std::optional<std::string> declaration = BaseDeclaration(platform_, base);
    if (model_) model_->RebuildReverseTables();  // as every load of a set does
    save_problem_ = {base + " holds no XML declaration", false};
    if (!declaration) return;
    receiver_buffer_->SetXmlDeclaration(std::move(*declaration));
  } else if (model_) {
    model_->RebuildReverseTables();
  }

  const SaveLimits limits{
      static_cast<uint32_t>(
          LimitOf(list_limits_, kTransponderLimit, kTransponderListLimit)),
      static_cast<uint32_t>(
          LimitOf(list_limits_, kChannelLimit, kChannelListLimit))};
  // The user hears what the receiver will not get before anything is
  // written; the save then goes on.
  if (!store_mode && !WritesNothing(target)) {
    const std::string shortfall = SaveShortfallMessage(
        CountWhatASaveDrops(settings, limits.channels), limits.channels,
        HostLanguageIndex(host));
    if (!shortfall.empty()) platform_.ShowMessage(shortfall);
  }
  const std::vector<std::string> documents =
      BuildSetDocuments(settings, reader_lists_,
                        receiver_buffer_->XmlDeclaration(), limits, store_mode);

  if (WritesNothing(target)) return;
  try {
    SaveDocuments(platform_, DocumentFileNames(target), documents);
    save_problem_ = {};
  } catch (const FileError& error) {
    save_problem_ = {error.what(), true};
    platform_.ShowMessage(SaveFailedMessage(error.path(), error.cause()));
  } catch (const IoError& error) {
    save_problem_ = {error.what(), true};
    platform_.ShowMessage(SaveFailedMessage(target));
  }
}

}  // namespace tovalu
