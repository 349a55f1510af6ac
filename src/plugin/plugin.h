// Plugin: the plug-in's module-wide state and the work behind each export. The
// exports find the one process-wide Plugin and call it; tests make their own.
#ifndef TOVALU_PLUGIN_PLUGIN_H_
#define TOVALU_PLUGIN_PLUGIN_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/reader_lists.h"
#include "document/satellite_entries.h"
#include "document/open_scratch.h"
#include "editorinfo/editor_information.h"
#include "editorinfo/field_model.h"
#include "plugin/hooks.h"
#include "editorinfo/list_limits.h"
#include "editorinfo/receiver_buffer.h"
#include "editorinfo/working_folders.h"
#include "plugin/transfer_arguments.h"
#include "support/log.h"
#include "support/product.h"
#include "support/update_check.h"

namespace tovalu {

class Platform;

inline constexpr int32_t kInterfaceVersion = 6;

// The objects that ExportBaseVersion creates for the exports after it.
struct ModuleObjects {
  std::vector<std::string> lines;  // the document set last loaded
  Log document_log;                // the writer's entries
  Log transfer_log;                // the workflows' entries
  Log firmware_log;                // the third transfer stream
  std::vector<std::string>
      program_folder_files;  // names in the host's program folder
};

// Why the last open or save did not do its work, and whether it told the user
// itself.
struct ExportProblem {
  std::string cause;  // empty after one that did its work
  bool told = false;
};

class Plugin {
 public:
  // `update_check` null: the check that does nothing.
  explicit Plugin(Platform& platform, UpdateCheck* update_check = nullptr);
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;
  ~Plugin();

  // Each export's work; the exports catch what escapes.
  void TovaluName(char** variable);
  int32_t BaseVersion();
  void EditorInformation(uint8_t* editor_information);
  void EIFromSettings(int32_t work_copy, uint8_t* editor_information);
  bool OpenFile(std::string_view file_name, uint8_t* host_context,
                int32_t work_copy);
  void SaveToFile(std::string_view file_name, uint8_t* host_context,
                  int32_t work_copy);
  int32_t LoadSat(uint8_t* host_context, int32_t mode);
  void SaveSat(uint8_t* host_context, int32_t work_copy);
  bool CheckSat();
  // The workflow's result (transfer/transfer_exports.cc); the exports drop it.
  int32_t Read(const TransferArguments& arguments);
  int32_t Write(const TransferArguments& arguments);
  void Convert(uint8_t* host_context, int32_t tolerance, void* message_form);
  void DefaultChannelParams(const uint8_t* source, uint8_t* destination);

  Platform& platform() { return platform_; }
  UpdateCheck& update_check() { return *update_check_; }
  // Null until the first BaseVersion.
  ModuleObjects* module_objects() { return module_objects_.get(); }
  // The host build remembered from the last export that took a HostContext.
  std::optional<int> remembered_host_build() const {
    return remembered_host_build_;
  }
  void RememberHostBuild(int host_build) {
    remembered_host_build_ = host_build;
  }
  // LanguageIndex: 0 German, 1 English, others further languages; the
  // transfer workflows set it from the host.
  int language_index() const { return language_index_; }
  void set_language_index(int index) { language_index_ = index; }
  // The host window that the conversion took from a HostContext last; 0
  // before.
  uint32_t host_window() const { return host_window_; }
  void RememberHostWindow(uint32_t window) {
    if (window != 0) host_window_ = window;
  }

  // The lists of the set last opened (document/open_file.cc), for the writer.
  const ReaderLists& reader_lists() const { return reader_lists_; }
  // Why the last OpenFile or SaveToFile failed (document/).
  const ExportProblem& open_problem() const { return open_problem_; }
  const ExportProblem& save_problem() const { return save_problem_; }

  // What ExportEditorInformation sets up (editorinfo/start_up.cc).
  const Hooks& hooks() const { return hooks_; }
  TListLimits& list_limits() { return list_limits_; }
  TSTCSettings& receiver_buffer() { return *receiver_buffer_; }
  const WorkingFolders& working_folders() const { return working_folders_; }
  const EditorInformationCopy& editor_information_copy() const {
    return editor_information_copy_;
  }
  // Null until the first start-up.
  FieldModel* model() { return model_.get(); }
  // Rebuilds the program-folder file list (DiagnosticList) from the program
  // folder for a transfer log, once per log; empty before BaseVersion.
  const std::vector<std::string>& RefreshDiagnosticList();

  // The hooks' targets: the read and write workflows (transfer/), returning
  // 0 (nothing done), 1 (the backup did not open) or 2 (opened).
  int32_t ReadWorkflow(const TransferArguments& arguments);
  int32_t WriteWorkflow(const TransferArguments& arguments);
  // Loads a saved document set into the line list and keeps its first line
  // as the XML declaration; true when that line contains "<?xml".
  bool LoadSetIntoLineList(const std::string& file_name);

 private:
  Platform& platform_;
  UpdateCheck* update_check_;
  std::unique_ptr<ModuleObjects> module_objects_;
  std::optional<int> remembered_host_build_;
  int language_index_ = 1;
  uint32_t host_window_ = 0;
  Hooks hooks_;
  TListLimits list_limits_;
  std::unique_ptr<TSTCSettings> receiver_buffer_ =
      std::make_unique<TSTCSettings>();
  WorkingFolders working_folders_;
  EditorInformationCopy editor_information_copy_;
  std::unique_ptr<FieldModel> model_;
  ReaderLists reader_lists_;
  ExportProblem open_problem_;
  ExportProblem save_problem_;
  // The host window the conversion sends its progress markers to; kept from
  // one conversion to the next.
  uint32_t conversion_log_window_ = 0;
  // Made by the satellite load; every open forgets them.
  SatelliteEntries satellite_entries_;
  // The work copy whose declaration the receiver buffer holds, as this
  // plug-in wrote it with an open or a satellite load.
  std::optional<int32_t> kept_declaration_for_;
  // The open's memory, kept from one open to the next.
  OpenScratch open_scratch_;
};

}  // namespace tovalu

#endif  // TOVALU_PLUGIN_PLUGIN_H_
