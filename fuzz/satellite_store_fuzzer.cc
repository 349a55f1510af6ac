// The stored satellite set through the satellite load, as ExportLoadSat runs
// it: any bytes as the stored set, read into exactly sized records. Whatever
// the bytes, the load stays inside the records, keeps every count within its
// table and returns the satellite count it left (or 0).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/satellite_store.h"
#include "editorinfo/editor_information.h"
#include "hostrt/host_address.h"
#include "platform/fake/fake_platform.h"
#include "plugin/plugin.h"
#include "records/settings_layout.h"

namespace {

using namespace tovalu;

void Check(bool condition) {
  if (!condition) std::abort();
}

struct LoadingHost {
  FakePlatform platform;
  Plugin plugin{platform};
  std::vector<uint8_t> host = std::vector<uint8_t>(HostContext::kSize);
  std::vector<uint8_t> settings = std::vector<uint8_t>(SettingsRecord::kSize);
  std::vector<uint8_t> information =
      std::vector<uint8_t>(TEditorInformation::kSize);
  std::string stored_set;

  LoadingHost() {
    plugin.BaseVersion();
    plugin.EditorInformation(information.data());
    stored_set = StoredSetPath(plugin.working_folders());
  }

  void Reset() {
    std::memset(host.data(), 0, host.size());
    std::memset(settings.data(), 0, settings.size());
    const auto information = HostContextView<>(host.data()).HostInformation();
    information.Set(host_information::kHostBuild, 250);
    information.Set(host_information::kSettingsPointer,
                    hostrt::HostAddressOf(settings.data()));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static LoadingHost* loading = new LoadingHost;  // lives for the whole run
  loading->Reset();
  loading->platform.files[loading->stored_set] =
      std::string(reinterpret_cast<const char*>(data), size);
  int32_t satellites = 0;
  try {
    satellites = loading->plugin.LoadSat(loading->host.data(), -1);
  } catch (const std::exception&) {
    return 0;  // the export reports nothing loaded
  }
  const ConstSettingsRecordView settings(loading->settings.data());
  Check(satellites == 0 || satellites == settings.Satellites().Count());
  Check(settings.Satellites().Count() <= settings.Satellites().Capacity());
  Check(settings.Channels().Count() <= settings.Channels().Capacity());
  Check(settings.FavouriteLists().Count() <=
        settings.FavouriteLists().Capacity());
  return 0;
}
