// ExportOpenFile: a document set read into the host's records. The read is
// undone unless the whole set was read, and the rest is handed over only
// then, so a failed open leaves the records, the URL list, the work copy and
// the reader's lists as they were.
#include <exception>
#include <stdexcept>
#include <string>

#include "document/document_set.h"
#include "document/document_texts.h"
#include "document/set_open.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "platform/platform.h"
#include "plugin/host_build.h"
#include "plugin/plugin.h"
#include "plugin/settings_record_of.h"
#include "records/host_language.h"
#include "records/record_copy.h"

namespace tovalu {
namespace {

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
    const SettingsRecordView<> settings(settings_bytes);
    SetOpening opening(platform_, settings, open_scratch_);
    const OpenResult result =
        opening.Read({std::string(file_name),
                      WorkCopyPath(working_folders_.TempFolder, work_copy),
                      BackCopyFieldsOf(*model_, build)});
    model_->RebuildReverseTables();
    open_problem_ = {"its first line holds no XML declaration", false};
    if (result == OpenResult::kUndeclared) return false;
    ReadOutcome& outcome = opening.outcome();
    if (result == OpenResult::kRefused) {
      open_problem_ = {TooManyChannelsMessage(outcome.walk.item_count, 1),
                       true};
      platform_.ShowMessage(
          TooManyChannelsMessage(outcome.walk.item_count, language));
      return false;
    }

    // The hand-over: first what can fail, then what cannot.
    UrlListObject urls(outcome.walk.lists.urls);
    opening.Keep();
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
    kept_declaration_for_ = work_copy;
    module_objects_->lines = std::move(outcome.transponder_keys);

    for (const FileFinding& finding : opening.findings()) {
      platform_.ShowMessage(FileFindingMessage(finding, language));
    }
    if (const std::string changed =
            NamesChangedMessage(outcome.walk.names_changed, language);
        !changed.empty()) {
      platform_.ShowMessage(changed);
    }
    if (const std::string cut =
            ListNamesCutMessage(outcome.walk.list_names_cut, language);
        !cut.empty()) {
      platform_.ShowMessage(cut);
    }
    if (const std::string unreadable =
            NamesUnreadableMessage(outcome.walk.names_unreadable, language);
        !unreadable.empty()) {
      platform_.ShowMessage(unreadable);
    }
    if (const std::string lists =
            ListFindingsMessage(outcome.walk.list_findings, language);
        !lists.empty()) {
      platform_.ShowMessage(lists);
    }
    if (!outcome.problem.empty()) platform_.ShowMessage(outcome.problem);
    open_problem_ = {};
    return true;
  } catch (const RefusedFile& refused) {
    open_problem_ = {RefusedFileMessage(refused, 1), true};
    platform_.ShowMessage(RefusedFileMessage(refused, language));
    return false;
  } catch (const std::exception& error) {
    open_problem_ = {error.what(), false};
    return false;
  }
}

bool Plugin::LoadSetIntoLineList(const std::string& file_name) {
  if (!module_objects_) {
    throw std::logic_error("no line list before ExportBaseVersion");
  }
  const DocumentSet set = LoadDocumentFiles(platform_, file_name);
  module_objects_->lines.assign(set.lines().begin(), set.lines().end());
  if (set.declared()) {
    receiver_buffer_->SetXmlDeclaration(std::string(set.lines().front()));
    kept_declaration_for_.reset();  // no longer that of a work copy
  }
  if (model_) model_->RebuildReverseTables();
  return set.declared();
}

}  // namespace tovalu
