/*
 * Drives a Plugin through the editor's calls over three byte buffers, sized to the host context,
 * the settings record and the editor information. The constructor starts the plug-in. It then
 * stores the host build and the settings record's host address in the host information. Open and
 * Save hand the host context to the plug-in's open and save. Each URL list an open leaves in the
 * host context is collected, so the destructor can free it along with the capability list and the
 * editor information.
 */
#include "testing/in_process_host.h"

#include <algorithm>

#include "editorinfo/editor_information.h"
#include "editorinfo/editor_information_layout.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "records/fixed_text.h"
#include "support/le.h"

namespace tovalu::testing_support {

InProcessHost::InProcessHost(Platform& platform, StartUp start_up)
    : plugin_(platform),
      host_(HostContext::kSize),
      settings_(SettingsRecord::kSize),
      info_(TEditorInformation::kSize) {
  // Starts the plug-in in the editor's order: BaseVersion first, then, only with kFull,
  // EditorInformation filling info_.
  plugin_.BaseVersion();
  if (start_up == StartUp::kFull) plugin_.EditorInformation(info_.data());
  const auto information = host().HostInformation();
  information.Set(host_information::kHostBuild, kHostBuild);
  // The plug-in reaches the settings record only through this host address, which the destructor
  // forgets again.
  information.Set(host_information::kSettingsPointer,
                  hostrt::HostAddressOf(settings_.data()));
}

InProcessHost::~InProcessHost() {
  // Frees the capability list whose host address is stored little-endian at the capability list
  // offset of the editor information. This has to happen before that information is cleared.
  hostrt::FreeHostStringList(
      static_cast<TovaluStringList*>(hostrt::ResolveHostAddress(LoadLe<uint32_t>(
          info_.data() + editor_information::kCapabilityList.kOffset))));
  ClearEditorInformation(info_.data());
  // FreeUrlList also removes the current list from url_lists_, so the loop below frees each
  // remaining list exactly once.
  FreeUrlList();
  for (TovaluStringList* list : url_lists_) hostrt::FreeHostStringList(list);
  hostrt::ForgetHostAddress(settings_.data());
}

std::string InProcessHost::ChannelName(std::size_t n) {
  return ReadFixedText(channel(n).Bytes(channel::kName));
}

void InProcessHost::SetLanguage(uint8_t language_index) {
  host().HostInformation().Set(host_information::kLanguageValid,
                               host_information::kLanguageValidMarker);
  host().Set(host_context::kLanguage, language_index);
}

TovaluStringList* InProcessHost::UrlList() {
  return static_cast<TovaluStringList*>(
      hostrt::ResolveHostAddress(host().Get(host_context::kUrlList)));
}

bool InProcessHost::Open(const std::string& path, int32_t work_copy) {
  const bool opened = plugin_.OpenFile(path, host_.data(), work_copy);
  // Each list handed over is kept until the host goes, as the editor keeps
  // it while its records point at it.
  TovaluStringList* list = UrlList();
  // A list that is already collected, as when an open leaves the same list in place, is not added
  // twice.
  if (list != nullptr &&
      std::find(url_lists_.begin(), url_lists_.end(), list) == url_lists_.end()) {
    url_lists_.push_back(list);
  }
  return opened;
}

void InProcessHost::Save(const std::string& target, int32_t work_copy) {
  plugin_.SaveToFile(target, host_.data(), work_copy);
}

void InProcessHost::FreeUrlList() {
  TovaluStringList* list = UrlList();
  if (list == nullptr) return;
  url_lists_.erase(std::remove(url_lists_.begin(), url_lists_.end(), list),
                   url_lists_.end());
  hostrt::FreeHostStringList(list);
  // Zeroing the address makes a later UrlList return null, so neither a second FreeUrlList nor the
  // destructor frees this list again.
  host().Set(host_context::kUrlList, 0);
}

}  // namespace tovalu::testing_support
