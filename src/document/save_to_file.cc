// ExportSaveToFile: the settings record written as a document set, with the
// set last read (its work copy, or the stored satellite set) as the base.
#include "document/save_to_file.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

#include "document/channel_regrouping.h"
#include "document/document_save.h"
#include "document/document_set.h"
#include "document/document_writer.h"
#include "document/open_file.h"
#include "document/satellite_store.h"
#include "hostrt/host_address.h"
#include "platform/platform.h"
#include "plugin/host_build.h"
#include "plugin/plugin.h"
#include "plugin/settings_record_of.h"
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

// The stored set is built from the first channel alone; the host's channel
// table and the counts the regrouping sets are put back afterwards.
class FirstChannelOnly {
 public:
  explicit FirstChannelOnly(SettingsRecordView<> settings)
      : settings_(settings),
        channel_count_(settings.Channels().Count()),
        information_(settings.HostInformation().AllBytes().begin(),
                     settings.HostInformation().AllBytes().end()) {
    settings.Channels().SetCount(std::min<uint16_t>(channel_count_, 1));
  }
  ~FirstChannelOnly() {
    settings_.Channels().SetCount(channel_count_);
    const auto information = settings_.HostInformation();
    for (const std::size_t offset :
         {host_information::kTvChannelCount.kOffset,
          host_information::kRadioChannelCount.kOffset,
          host_information::kTvCountNoData.kOffset,
          host_information::kRadioCountNoData.kOffset}) {
      std::memcpy(information.data() + offset, information_.data() + offset,
                  sizeof(uint16_t));
    }
  }
  FirstChannelOnly(const FirstChannelOnly&) = delete;
  FirstChannelOnly& operator=(const FirstChannelOnly&) = delete;

 private:
  SettingsRecordView<> settings_;
  uint16_t channel_count_;
  std::vector<uint8_t> information_;
};

// The first line of the base when it is an XML declaration. Only that line
// of the base goes into a save (the rest of the set last read is in the
// records and the reader's lists), so the base is not split into lines.
std::optional<std::string> DeclarationOf(Platform& platform,
                                         const std::string& base) {
  const std::optional<std::string> text = platform.ReadWholeFile(base);
  if (!text) throw IoError("cannot open \"" + base + "\": no such file");
  std::string line = text->substr(0, text->find_first_of("\r\n"));
  if (line.find(kXmlMark) == std::string::npos) return std::nullopt;
  return line;
}

}  // namespace

std::string SaveFailedMessage(std::string_view target) {
  return "File " + std::string(target) +
         " could not be saved to disk. Please check write permissions";
}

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
      store_mode ? StoredSetPath(working_folders_) : std::string(file_name);

  std::string base = WorkCopyPath(working_folders_.TempFolder, work_copy);
  Log& log = module_objects_->document_log;
  log.Append(platform_, "PrepareSave " + base);
  if (!platform_.PathExists(base)) base = StoredSetPath(working_folders_);
  if (!platform_.PathExists(base)) {
    log.Append(platform_, "PrepareSave: Base file not found");
    save_problem_ = {std::string(kBaseNotFoundMessage), true};
    platform_.ShowMessage(std::string(kBaseNotFoundMessage));
    return;
  }
  std::optional<std::string> declaration = DeclarationOf(platform_, base);
  if (model_) model_->RebuildReverseTables();  // as every load of a set does
  save_problem_ = {base + " holds no XML declaration", false};
  if (!declaration) return;
  receiver_buffer_->SetXmlDeclaration(std::move(*declaration));

  std::vector<std::string> documents;
  {
    std::optional<FirstChannelOnly> first_channel_only;
    if (store_mode) first_channel_only.emplace(settings);
    const auto transponders = settings.Transponders();
    transponders.SetCount(static_cast<uint16_t>(std::min<int32_t>(
        transponders.Count(),
        LimitOf(list_limits_, kTransponderLimit, kTransponderListLimit))));
    RegroupChannels(settings);
    AssignEntryIds(settings);

    // A failure while building keeps the documents built before it.
    try {
      const DocumentWriter writer(
          settings, reader_lists_, receiver_buffer_->XmlDeclaration(),
          static_cast<uint32_t>(
              LimitOf(list_limits_, kChannelLimit, kChannelListLimit)));
      // The stored set is the TV document: it holds the config and list
      // lines that the satellite load reads.
      for (const DocumentKind kind : kDocumentKinds) {
        if (store_mode && kind != DocumentKind::kTv) break;
        documents.push_back(writer.Build(kind));
      }
    } catch (const std::exception& error) {
      save_problem_ = {error.what(), false};
    }
  }

  if (WritesNothing(target)) return;
  try {
    SaveDocuments(platform_, DocumentFileNames(target), documents);
    if (documents.size() == kDocumentKinds.size() || store_mode) {
      save_problem_ = {};
    }
  } catch (const IoError& error) {
    save_problem_ = {error.what(), true};
    platform_.ShowMessage(SaveFailedMessage(target));
  }
}

}  // namespace tovalu
