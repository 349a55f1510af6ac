// HostSession: what a host does with the plug-in. It loads the module, owns the
// host's records, and calls the exports in the order the host calls them.
#ifndef TOVALU_HOST_HOST_SESSION_H_
#define TOVALU_HOST_HOST_SESSION_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/plugin_module.h"
#include "host/progress_window.h"

namespace tovalu::host {

class HostSession {
 public:
  // Loads the plug-in at `plugin_path`; throws std::runtime_error when it
  // cannot.
  explicit HostSession(const std::string& plugin_path);
  // Frees the URL lists the opens handed over, as the host does.
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // What the host learns first: ExportTovaluName and ExportBaseVersion.
  std::string PluginName();
  int32_t InterfaceVersion();

  // The size of the TEditorInformation record a host allocates.
  static constexpr std::size_t kEditorInformationSize = 22848;
  // Calls ExportEditorInformation on the host's TEditorInformation record,
  // which is allocated zeroed on the first call and kept for the session, as
  // the host keeps it; returns the record.
  std::span<const uint8_t> EditorInformation();

  // The host build the session's HostContext names; above every threshold.
  static constexpr uint16_t kHostBuild = 250;
  // Calls ExportOpenFile with the session's HostContext and SettingsRecord,
  // allocated zeroed on the first call and kept for the session: HostBuild,
  // SettingsPointer and an English Language are set, as a host sets them.
  // Takes over the URL list the open stores. True when the set opened.
  bool OpenFile(const std::string& file_name, int32_t work_copy);
  // Calls ExportSaveToFile with the session's records (allocated as for
  // OpenFile when they are not yet).
  void SaveToFile(const std::string& file_name, int32_t work_copy);
  // The host window's rectangle a session hands the transfer exports.
  static constexpr int32_t kWindowLeft = 100, kWindowTop = 100;
  static constexpr int32_t kWindowWidth = 1000, kWindowHeight = 700;
  // The result a transfer reports when it was done.
  static constexpr int32_t kTransferDone = 2;
  // Calls ExportRead with the session's records (allocated as for OpenFile)
  // and progress window; takes over the URL list of the set it opened. True
  // when the read reported that it opened a set into the records.
  bool Read(int32_t work_copy);
  // Calls ExportWrite with the session's records and progress window;
  // `firmware` above 100 marks a firmware write. True when the write reported
  // that the set reached the stick.
  bool Write(const std::string& file_name, int32_t work_copy,
             int32_t firmware = 0);
  ProgressWindow& progress_window() { return progress_window_; }
  // The records (empty before the first OpenFile or SaveToFile).
  std::span<const uint8_t> host_context() const { return host_context_; }
  std::span<const uint8_t> settings_record() const { return settings_; }
  // The records for a host that fills them itself (allocated as for OpenFile
  // when they are not yet).
  std::span<uint8_t> EditableHostContext();
  std::span<uint8_t> EditableSettingsRecord();
  // Calls ExportSaveSat with the session's records.
  void SaveSat(int32_t work_copy);
  // Calls ConvertProcedure with the session's records and a message form of
  // the host's language; returns the texts the form showed.
  std::vector<std::string> Convert(int32_t tolerance);
  // The lines of the URL list of the last successful open.
  std::vector<std::string> UrlLines() const;

  PluginModule& module() { return *module_; }

 private:
  void AllocateRecords();
  void TakeOverUrlList();
  TransferCall Transfer(const char* file_name, int32_t work_copy);

  std::unique_ptr<PluginModule> module_;
  std::vector<uint8_t> editor_information_;
  std::vector<uint8_t> host_context_;
  std::vector<uint8_t> settings_;
  // The URL lists the opens handed over; the host frees them.
  std::vector<TovaluStringList*> url_lists_;
  ProgressWindow progress_window_;
};

}  // namespace tovalu::host

#endif  // TOVALU_HOST_HOST_SESSION_H_
