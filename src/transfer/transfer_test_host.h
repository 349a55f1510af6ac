// For the workflow tests: a host as the editor is one, over the scripted
// platform: its records, a plug-in started as it starts one, a progress window
// that records what is done to it, and sticks to put sets on.
#ifndef TOVALU_TRANSFER_TRANSFER_TEST_HOST_H_
#define TOVALU_TRANSFER_TRANSFER_TEST_HOST_H_

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editorinfo/editor_information.h"
#include "editorinfo/editor_information_layout.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "platform/fake/fake_platform.h"
#include "plugin/plugin.h"
#include "records/settings_layout.h"
#include "support/le.h"
#include "support/log_file.h"
#include "tovalu/host_abi.h"

namespace tovalu::testing_support {

// Records each call the workflows make on the host's progress window.
class RecordingProgressWindow {
 public:
  // Each callback appends one entry: "hide", "status:" plus the text, "repaint", or "result:" plus
  // the result.
  std::vector<std::string> calls;
  // The workflows' eleventh argument.
  void* reference() { return &window_pointer_; }

 private:
  // The context the callbacks receive is this object, given as the table's second field below.
  static RecordingProgressWindow& Of(void* context) {
    return *static_cast<RecordingProgressWindow*>(context);
  }
  static void Hide(void* context) { Of(context).calls.push_back("hide"); }
  static void SetStatus(void* context, const char* text) {
    Of(context).calls.push_back(std::string("status:") + text);
  }
  static void Repaint(void* context) { Of(context).calls.push_back("repaint"); }
  static void Ended(void* context, int32_t result) {
    Of(context).calls.push_back("result:" + std::to_string(result));
  }

  // The table the plug-in sees: the magic value, this object as context, then the four callbacks
  // in this order.
  TovaluProgressWindow window_{TOVALU_PROGRESS_WINDOW_MAGIC_RESULT,
                               this,
                               &Hide,
                               &SetStatus,
                               &Repaint,
                               &Ended};
  // The plug-in gets the address of this pointer, not of the table. The object must therefore stay
  // at its address while the plug-in uses it.
  TovaluProgressWindow* window_pointer_ = &window_;
};

class TransferTestHost : public testing::Test {
 protected:
  // Starts the plug-in in the editor's order, BaseVersion and then EditorInformation. It then sets
  // host build 250, the language-valid marker, the settings record's host address and language 1;
  // tests change these before Read.
  TransferTestHost()
      : host_(HostContext::kSize),
        settings_(SettingsRecord::kSize),
        info_(TEditorInformation::kSize) {
    plugin_.BaseVersion();
    plugin_.EditorInformation(info_.data());
    const auto information = host().HostInformation();
    information.Set(host_information::kHostBuild, 250);
    information.Set(host_information::kLanguageValid,
                    host_information::kLanguageValidMarker);
    information.Set(host_information::kSettingsPointer,
                    hostrt::HostAddressOf(settings_.data()));
    host().Set(host_context::kLanguage, 1);
  }
  ~TransferTestHost() override {
    // The capability list's address is read from the editor information before
    // ClearEditorInformation wipes that record.
    hostrt::FreeHostStringList(static_cast<TovaluStringList*>(
        hostrt::ResolveHostAddress(LoadLe<uint32_t>(
            info_.data() + editor_information::kCapabilityList.kOffset))));
    ClearEditorInformation(info_.data());
    // The URL list is freed only when the plug-in put one into the host context.
    if (auto* urls = static_cast<TovaluStringList*>(
            hostrt::ResolveHostAddress(host().Get(host_context::kUrlList)))) {
      hostrt::FreeHostStringList(urls);
    }
    // Releases the host address handed out for the settings record in the constructor.
    hostrt::ForgetHostAddress(settings_.data());
  }

  HostContextView<> host() { return HostContextView<>(host_.data()); }

  TransferArguments Arguments(const char* file_name = nullptr,
                              int32_t firmware = 0) {
    // The eleventh argument is progress_.reference(); the work copy is kWorkCopy and the host
    // record is host_.data().
    return TransferArguments{
        file_name, firmware, 0,   kWorkCopy, host_.data(),          10,
        800,       20,       600, nullptr,   progress_.reference(), 0,
        0};
  }

  // A removable drive whose root is the folder /media/LETTER.
  std::string AddStick(char letter, const std::string& label = "") {
    // AddStick('E') gives "/media/E/", and tests append the backup's path to that root.
    const std::string root = std::string("/media/") + letter + "/";
    platform_.drives.push_back(LogicalDrive{letter, root, kRemovableDrive});
    // A non-empty label appears in the drive's line of the drive choice.
    platform_.volumes[letter] = VolumeDescription{letter, label, 0, "vfat"};
    platform_.AddFolderChain(root);
    return root;
  }

  static std::string Fixture(const std::string& set,
                             const std::string& extension) {
    std::ifstream file(
        std::string(TOVALU_FIXTURES) + "/" + set + "/set" + extension,
        std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // Puts the three documents of the fixture set `set` at `path` (.tvtpp).
  void PutSet(const std::string& set, const std::string& path) {
    // Cuts the six characters of ".tvtpp", so path must end with it. "/media/E/Backup/clone.tvtpp"
    // gives the stem "/media/E/Backup/clone" and the folder "/media/E/Backup".
    const std::string stem = path.substr(0, path.size() - 6);
    platform_.AddFolderChain(stem.substr(0, stem.rfind('/')));
    for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
      platform_.files[stem + extension] = Fixture(set, extension);
    }
  }

  const WorkingFolders& folders() { return plugin_.working_folders(); }
  std::string LogText(const std::string& name) {
    return ReadLogFile(platform_, folders().AppDataFolder + name);
  }

  static constexpr int32_t kWorkCopy = 7;
  // platform_ is declared before plugin_, which takes it by reference, because members are built
  // in declaration order.
  FakePlatform platform_;
  Plugin plugin_{platform_};
  std::vector<uint8_t> host_, settings_, info_;
  RecordingProgressWindow progress_;
};

}  // namespace tovalu::testing_support

#endif  // TOVALU_TRANSFER_TRANSFER_TEST_HOST_H_
