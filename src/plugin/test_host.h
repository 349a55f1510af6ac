// For the writer's and the satellite store's tests: a host as the editor is
// one (its records and a plug-in started as it starts one) over the fake
// platform, with the fixture sets at hand.
#ifndef TOVALU_DOCUMENT_TEST_HOST_H_
#define TOVALU_DOCUMENT_TEST_HOST_H_

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editorinfo/editor_information.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "platform/fake/fake_platform.h"
#include "records/fixed_text.h"
#include "plugin/plugin.h"
#include "records/settings_layout.h"

namespace tovalu::testing_support {

// The fixture file `name`/`file` under the fixtures folder; empty when it is
// missing.
inline std::string ReadFixtureFile(const std::string& name,
                                   const std::string& file) {
  std::ifstream in(std::string(TOVALU_FIXTURES) + "/" + name + "/" + file,
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class TestHost {
 public:
  static constexpr uint16_t kHostBuild = 250;
  static constexpr int32_t kWorkCopy = 7;

  TestHost()
      : host_(HostContext::kSize),
        settings_(SettingsRecord::kSize),
        info_(TEditorInformation::kSize) {
    plugin_.BaseVersion();
    plugin_.EditorInformation(info_.data());
    host().HostInformation().Set(host_information::kHostBuild, kHostBuild);
    host().HostInformation().Set(host_information::kSettingsPointer,
                                 hostrt::HostAddressOf(settings_.data()));
  }
  ~TestHost() {
    hostrt::FreeHostStringList(static_cast<TovaluStringList*>(
        hostrt::ResolveHostAddress(LoadLe<uint32_t>(
            info_.data() + editor_information::kCapabilityList.kOffset))));
    ClearEditorInformation(info_.data());
    for (TovaluStringList* list : url_lists_) hostrt::FreeHostStringList(list);
    hostrt::ForgetHostAddress(settings_.data());
  }
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  FakePlatform& platform() { return platform_; }
  Plugin& plugin() { return plugin_; }
  std::vector<uint8_t>& host_bytes() { return host_; }
  std::vector<uint8_t>& settings_bytes() { return settings_; }
  HostContextView<> host() { return HostContextView<>(host_.data()); }
  SettingsRecordView<> settings() {
    return SettingsRecordView<>(settings_.data());
  }
  Channel channel(std::size_t n) { return settings().Channels()[n]; }
  std::string ChannelName(std::size_t n) {
    return ReadFixedText(channel(n).Bytes(channel::kName));
  }

  // Puts the files of fixture set `name` under "/sets/<name>/"; returns the
  // path of its TV file.
  std::string AddFixture(const std::string& name) {
    const std::string folder = "/sets/" + name + "/";
    platform_.AddFolderChain(folder);
    for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
      const std::string file = "set" + std::string(extension);
      std::string bytes = ReadFixtureFile(name, file);
      if (!bytes.empty()) platform_.files[folder + file] = std::move(bytes);
    }
    return folder + "set.tvtpp";
  }

  bool Open(const std::string& path, int32_t work_copy = kWorkCopy) {
    const bool opened = plugin_.OpenFile(path, host_.data(), work_copy);
    auto* list = static_cast<TovaluStringList*>(
        hostrt::ResolveHostAddress(host().Get(host_context::kUrlList)));
    if (list != nullptr && (url_lists_.empty() || url_lists_.back() != list)) {
      url_lists_.push_back(list);
    }
    return opened;
  }
  bool OpenFixture(const std::string& name) { return Open(AddFixture(name)); }

  void Save(const std::string& target, int32_t work_copy = kWorkCopy) {
    plugin_.SaveToFile(target, host_.data(), work_copy);
  }

  // A file the plug-in wrote; empty when there is none.
  std::string File(const std::string& path) {
    const auto found = platform_.files.find(path);
    return found == platform_.files.end() ? std::string() : found->second;
  }

 private:
  FakePlatform platform_;
  Plugin plugin_{platform_};
  std::vector<uint8_t> host_, settings_, info_;
  std::vector<TovaluStringList*> url_lists_;
};

}  // namespace tovalu::testing_support

#endif  // TOVALU_DOCUMENT_TEST_HOST_H_
