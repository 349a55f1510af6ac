// ExportOpenFile: a document set read into the host's records. The settings
// record is copied before the read and put back unless the whole set was
// read, and the rest is handed over only then, so a failed open leaves the
// records, the URL list, the work copy and the reader's lists as they were.

#include "document/open_file.h"

#include <cstring>
#include <exception>
#include <stdexcept>

#include "document/document_reader.h"
#include "document/document_set.h"
#include "document/line_matches.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "platform/fresh_file.h"
#include "platform/platform.h"
#include "platform/work_beside.h"
#include "plugin/host_build.h"
#include "plugin/plugin.h"
#include "records/record_copy.h"
#include "plugin/settings_record_of.h"

namespace tovalu {
namespace {

constexpr int kFirstBuildWithLanguage = 68;
constexpr int kFirstBuildWithDeliveryBackCopy = 124;
constexpr int kFirstBuildWithFilledFlags = 132;

BackCopyFields BackCopyFieldsOf(const FieldModel& model, int host_build) {
  BackCopyFields fields;
  fields.stream_word = model.IsPresent(FieldSlot::kTransponderStreamWord);
  fields.network_word = model.IsPresent(FieldSlot::kTransponderNetworkWord);
  fields.modulation = model.IsPresent(FieldSlot::kTransponderModulation) ||
                      model.IsPresent(FieldSlot::kTransponderModulationS2);
  fields.delivery_system = host_build >= kFirstBuildWithDeliveryBackCopy;
  return fields;
}

// The settings record's bytes as they were, put back unless the read is
// kept.
class SettingsBackup {
 public:
  SettingsBackup(std::vector<uint8_t>& copy, uint8_t* settings)
      : copy_(copy), settings_(settings) {}
  ~SettingsBackup() {
    if (taken_ && !kept_) {
      std::memcpy(settings_, copy_.data(), SettingsRecord::kSize);
    }
  }
  SettingsBackup(const SettingsBackup&) = delete;
  SettingsBackup& operator=(const SettingsBackup&) = delete;

  void Take() {
    copy_.resize(SettingsRecord::kSize);
    std::memcpy(copy_.data(), settings_, SettingsRecord::kSize);
    taken_ = true;
  }
  void KeepRead() { kept_ = true; }

 private:
  std::vector<uint8_t>& copy_;
  uint8_t* settings_;
  bool taken_ = false;
  bool kept_ = false;
};

// The URL list object made for the host, freed unless handed over.
class UrlListObject {
 public:
  explicit UrlListObject(const std::vector<std::string>& urls)
      : list_(hostrt::NewHostStringList()) {
    try {
      for (const std::string& url : urls) {
        hostrt::AddHostStringListLine(list_, url);
      }
      address_ = hostrt::HostAddressOf(list_);
    } catch (...) {
      hostrt::FreeHostStringList(list_);
      throw;
    }
  }
  ~UrlListObject() {
    if (list_ != nullptr) hostrt::FreeHostStringList(list_);
  }
  UrlListObject(const UrlListObject&) = delete;
  UrlListObject& operator=(const UrlListObject&) = delete;

  // The object's address; from now on it belongs to the host.
  uint32_t HandOver() {
    list_ = nullptr;
    return address_;
  }

 private:
  TovaluStringList* list_;
  uint32_t address_ = 0;
};

}  // namespace

int HostLanguageIndex(ConstHostContextView host) {
  const auto information = host.HostInformation();
  if (information.Get(host_information::kLanguageValid) ==
          host_information::kLanguageValidMarker &&
      information.Get(host_information::kHostBuild) >=
          kFirstBuildWithLanguage) {
    return host.Get(host_context::kLanguage);
  }
  return 1;
}

std::string TooManyChannelsMessage(uint32_t item_count, int language_index) {
  const std::string count = std::to_string(item_count);
  const std::string limit = std::to_string(kMaxChannels);
  if (language_index == 0) {
    return "Diese Liste enth\xE4lt " + count +
           " Kan\xE4le; der Receiver nimmt h\xF6"
           "chstens " +
           limit +
           " auf. Die Liste wurde nicht ge\xF6"
           "ffnet.";
  }
  return "This set holds " + count + " channels; the receiver takes at most " +
         limit + ". The set was not opened.";
}

bool Plugin::OpenFile(std::string_view file_name, uint8_t* host_context,
                      int32_t work_copy) {
  HostContextView<> host(host_context);
  const int build = host.HostInformation().Get(host_information::kHostBuild);
  RememberHostBuild(build);
  open_problem_ = {"the host's build is too old", true};
  if (!CheckHostBuild(platform_, build)) return false;
  open_problem_ = {"the host gave no settings record", false};
  const int language = HostLanguageIndex(host);
  update_check_->Check({kPluginName, build, language, {}});
  uint8_t* const settings_bytes = SettingsRecordOf(platform_, host, language);
  // The host gave no settings record, or skipped BaseVersion or
  // EditorInformation: there is nothing to read into.
  if (settings_bytes == nullptr || !module_objects_ || !model_) return false;
  model_->SetBuildSwitches(build);
  try {
    // While this thread loads the files, a helper copies the settings record
    // and makes it ready for the read.
    const SettingsRecordView<> settings(settings_bytes);
    SettingsBackup backup(settings_backup_, settings_bytes);
    WorkBeside preparing(platform_, [&backup, settings] {
      backup.Take();
      PrepareForWalk(settings);
    });
    const DocumentSet set =
        tovalu::LoadDocumentSet(platform_, std::string(file_name));
    model_->RebuildReverseTables();
    open_problem_ = {"its first line holds no XML declaration", false};
    if (!set.declared()) return false;
    preparing.Finish();

    // A helper thread matches the lines ahead of the walk, which matches what
    // the helper has not reached, and then writes the work copy under a fresh
    // name while this thread builds the transponders.
    LineMatches matches(set.lines(), line_matches_);
    FreshFile fresh_work_copy(
        platform_, WorkCopyPath(working_folders_.TempFolder, work_copy),
        ReplacedFile::kKeptForReuse);
    WorkBeside helper(platform_, [&] {
      matches.MatchAhead();
      std::string storage;
      fresh_work_copy.Write(set.CombinedPieces(storage));
    });
    ReadOutcome outcome = ReadIntoPreparedRecord(
        matches, settings, BackCopyFieldsOf(*model_, build));
    if (outcome.refused()) {
      open_problem_ = {TooManyChannelsMessage(outcome.walk.item_count, 1),
                       true};
      platform_.ShowMessage(
          TooManyChannelsMessage(outcome.walk.item_count, language));
      return false;
    }

    // The hand-over: first what can fail, then what cannot.
    UrlListObject urls(outcome.walk.lists.urls);
    helper.Finish();
    fresh_work_copy.PutInPlace();
    backup.KeepRead();
    host.Set(host_context::kUrlList, urls.HandOver());
    CopySettingsToHost(host, settings);
    if (build >= kFirstBuildWithFilledFlags) {
      settings.Set(settings_record::kTablesFilled, 1);
      host.HostInformation().Set(host_information::kPluginFilled, 1);
    }
    reader_lists_ = std::move(outcome.walk.lists);
    satellite_entries_ = {};  // the satellite load makes its entries anew
    receiver_buffer_->SetXmlDeclaration(
        std::move(outcome.walk.xml_declaration));
    module_objects_->lines = std::move(outcome.transponder_keys);

    if (!outcome.problem.empty()) platform_.ShowMessage(outcome.problem);
    open_problem_ = {};
    return true;
  } catch (const std::exception& error) {
    open_problem_ = {error.what(), false};
    return false;
  }
}

bool Plugin::LoadDocumentSet(const std::string& file_name) {
  if (!module_objects_) {
    throw std::logic_error("no line list before ExportBaseVersion");
  }
  const DocumentSet set = tovalu::LoadDocumentSet(platform_, file_name);
  module_objects_->lines.assign(set.lines().begin(), set.lines().end());
  if (set.declared()) {
    receiver_buffer_->SetXmlDeclaration(std::string(set.lines().front()));
  }
  if (model_) model_->RebuildReverseTables();
  return set.declared();
}

}  // namespace tovalu
