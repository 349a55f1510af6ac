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
#include "hostrt/host_address.h"
#include "platform/fake/fake_platform.h"
#include "plugin/plugin.h"
#include "records/settings_layout.h"
#include "testing/in_process_host.h"
#include "fuzz_support.h"

namespace {

using namespace tovalu;

using tovalu::fuzz::Check;

// The in-process host over the fake platform; each run starts from zeroed
// records that name the settings record.
struct LoadingHost {
  FakePlatform platform;
  testing_support::InProcessHost host{platform};
  std::string stored_set = StoredSetPath(host.plugin().working_folders().AppDataFolder);

  void Reset() {
    std::vector<uint8_t>& context = host.host_bytes();
    std::vector<uint8_t>& settings = host.settings_bytes();
    std::memset(context.data(), 0, context.size());
    std::memset(settings.data(), 0, settings.size());
    const auto information = host.host().HostInformation();
    information.Set(host_information::kHostBuild,
                    testing_support::InProcessHost::kHostBuild);
    information.Set(host_information::kSettingsPointer,
                    hostrt::HostAddressOf(settings.data()));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static LoadingHost* loading = new LoadingHost;  // lives for the whole run
  loading->Reset();
  loading->platform.files[loading->stored_set] = fuzz::InputText(data, size);
  int32_t satellites = 0;
  try {
    satellites = loading->host.plugin().LoadSat(loading->host.host_bytes().data(), -1);
  } catch (const std::exception&) {
    return 0;  // the export reports nothing loaded
  }
  const ConstSettingsRecordView settings(loading->host.settings_bytes().data());
  Check(satellites == 0 || satellites == settings.Satellites().Count());
  Check(settings.Satellites().Count() <= settings.Satellites().Capacity());
  Check(settings.Channels().Count() <= settings.Channels().Capacity());
  Check(settings.FavouriteLists().Count() <=
        settings.FavouriteLists().Capacity());
  return 0;
}
