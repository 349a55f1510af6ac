// A host as the editor is one, inside the test or benchmark process: its
// records (host context, settings record, editor information) and a plug-in
// started as the editor starts one, over the platform it is given.
#ifndef TOVALU_TESTING_IN_PROCESS_HOST_H_
#define TOVALU_TESTING_IN_PROCESS_HOST_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plugin/plugin.h"
#include "records/settings_layout.h"
#include "tovalu/host_abi.h"

namespace tovalu::testing_support {

class InProcessHost {
 public:
  static constexpr uint16_t kHostBuild = 250;
  static constexpr int32_t kWorkCopy = 7;

  enum class StartUp {
    kFull,             // BaseVersion and EditorInformation, as the editor
    kBaseVersionOnly,  // the editor information is left to the test
  };

  explicit InProcessHost(Platform& platform, StartUp start_up = StartUp::kFull);
  ~InProcessHost();
  InProcessHost(const InProcessHost&) = delete;
  InProcessHost& operator=(const InProcessHost&) = delete;

  Plugin& plugin() { return plugin_; }
  HostContextView<> host() { return HostContextView<>(host_.data()); }
  SettingsRecordView<> settings() {
    return SettingsRecordView<>(settings_.data());
  }
  std::vector<uint8_t>& host_bytes() { return host_; }
  std::vector<uint8_t>& settings_bytes() { return settings_; }
  std::vector<uint8_t>& editor_information() { return info_; }
  Channel channel(std::size_t n) { return settings().Channels()[n]; }
  std::string ChannelName(std::size_t n);

  // Marks the host's language byte valid and sets it (0 German, 1 English).
  void SetLanguage(uint8_t language_index);

  // ExportOpenFile and ExportSaveToFile as the editor calls them; the URL
  // list an open hands over is freed with the host.
  bool Open(const std::string& path, int32_t work_copy = kWorkCopy);
  void Save(const std::string& target, int32_t work_copy = kWorkCopy);

  // The URL list the last open handed over; null when there is none.
  TovaluStringList* UrlList();
  // Frees the URL list now, as the editor does before it opens again.
  void FreeUrlList();

 private:
  Plugin plugin_;
  std::vector<uint8_t> host_, settings_, info_;
  std::vector<TovaluStringList*> url_lists_;
};

}  // namespace tovalu::testing_support

#endif  // TOVALU_TESTING_IN_PROCESS_HOST_H_
