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
  // The records (empty before the first OpenFile).
  std::span<const uint8_t> host_context() const { return host_context_; }
  std::span<const uint8_t> settings_record() const { return settings_; }
  // The lines of the URL list of the last successful open.
  std::vector<std::string> UrlLines() const;

  PluginModule& module() { return *module_; }

 private:
  void AllocateRecords();

  std::unique_ptr<PluginModule> module_;
  std::vector<uint8_t> editor_information_;
  std::vector<uint8_t> host_context_;
  std::vector<uint8_t> settings_;
  // The URL lists the opens handed over; the host frees them.
  std::vector<TovaluStringList*> url_lists_;
};

}  // namespace tovalu::host

#endif  // TOVALU_HOST_HOST_SESSION_H_
