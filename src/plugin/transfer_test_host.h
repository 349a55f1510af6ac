// For the workflow tests: a host as the editor is one, over the scripted
// platform: its records, a plug-in started as it starts one, a progress window
// that records what is done to it, and sticks to put sets on.
#ifndef TOVALU_PLUGIN_TRANSFER_TEST_HOST_H_
#define TOVALU_PLUGIN_TRANSFER_TEST_HOST_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editorinfo/editor_information_layout.h"
#include "platform/fake/fake_platform.h"
#include "plugin/plugin.h"
#include "records/settings_layout.h"
#include "support/log_file.h"
#include "testing/fixture_files.h"
#include "testing/in_process_host.h"
#include "tovalu/host_abi.h"

namespace tovalu::testing_support {

// Records each call the workflows make on the host's progress window.
class RecordingProgressWindow {
 public:
  std::vector<std::string> calls;
  // The workflows' eleventh argument.
  void* reference() { return &window_pointer_; }

 private:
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

  TovaluProgressWindow window_{TOVALU_PROGRESS_WINDOW_MAGIC_RESULT,
                               this,
                               &Hide,
                               &SetStatus,
                               &Repaint,
                               &Ended};
  TovaluProgressWindow* window_pointer_ = &window_;
};

class TransferTestHost : public testing::Test {
 protected:
  TransferTestHost() { in_process_.SetLanguage(1); }

  HostContextView<> host() { return in_process_.host(); }

  TransferArguments Arguments(const char* file_name = nullptr,
                              int32_t firmware = 0) {
    return TransferArguments{
        file_name, firmware, 0,   kWorkCopy, host_.data(),          10,
        800,       20,       600, nullptr,   progress_.reference(), 0,
        0};
  }

  // A removable drive whose root is the folder /media/LETTER.
  std::string AddStick(char letter, const std::string& label = "") {
    const std::string root = std::string("/media/") + letter + "/";
    platform_.drives.push_back(LogicalDrive{letter, root, kRemovableDrive});
    platform_.volumes[letter] = VolumeDescription{letter, label, 0, "vfat"};
    platform_.AddFolderChain(root);
    return root;
  }

  static std::string Fixture(const std::string& set,
                             const std::string& extension) {
    return ReadFixtureFile(set, "set" + extension);
  }

  // Puts the three documents of the fixture set `set` at `path` (.tvtpp).
  void PutSet(const std::string& set, const std::string& path) {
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
  FakePlatform platform_;
  InProcessHost in_process_{platform_};
  Plugin& plugin_ = in_process_.plugin();
  std::vector<uint8_t>& host_ = in_process_.host_bytes();
  std::vector<uint8_t>& settings_ = in_process_.settings_bytes();
  std::vector<uint8_t>& info_ = in_process_.editor_information();
  RecordingProgressWindow progress_;
};

}  // namespace tovalu::testing_support

#endif  // TOVALU_PLUGIN_TRANSFER_TEST_HOST_H_
