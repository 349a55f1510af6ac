// The conversion's exports on the plug-in's side: ConvertProcedure with the
// host's window, message form and satellite load wired to the conversion,
// and SetDefaultChannelParams.
#include <string>
#include <vector>

#include "convert/channel_defaults.h"
#include "convert/conversion_settings.h"
#include "convert/convert_procedure.h"
#include "convert/message_form.h"
#include "records/host_language.h"
#include "editorinfo/editor_information.h"
#include "editorinfo/editor_information_layout.h"
#include "editorinfo/string_fields.h"
#include "platform/platform.h"
#include "plugin/plugin.h"
#include "plugin/settings_record_of.h"

namespace tovalu {

namespace hi = host_information;

void Plugin::Convert(uint8_t* host_context, int32_t tolerance,
                     void* message_form) {
  if (host_context == nullptr) return;
  const HostContextView<> host(host_context);
  if (const uint32_t window = host.HostInformation().Get(hi::kHostWindow);
      window != 0) {
    conversion_log_window_ = window;
  }
  const auto send_marker = [this](const char* marker) {
    platform_.SendWindowMessage(conversion_log_window_, kProgressMessage, 0,
                                marker);
  };
  send_marker(kMarkerStart);
  try {
    const auto information = host.HostInformation();
    if (remembered_host_build_.value_or(0) == 0 &&
        information.Get(hi::kLanguageValid) == hi::kLanguageValidMarker) {
      RememberHostBuild(information.Get(hi::kHostBuild));
    }
    uint8_t* const settings_bytes =
        SettingsRecordOf(platform_, host, HostLanguageIndex(host));
    if (settings_bytes != nullptr) {
      if (StringFieldText(editor_information_copy_.data(),
                          editor_information::kPluginName.kOffset)
              .empty()) {
        // No start-up yet: the conversion needs its values and hooks.
        std::vector<uint8_t> information_record(TEditorInformation::kSize);
        EditorInformation(information_record.data());
        ClearEditorInformation(information_record.data());
      }
      auto* const* form_variable =
          static_cast<TovaluMessageForm* const*>(message_form);
      TovaluMessageForm* form =
          form_variable != nullptr ? *form_variable : nullptr;
      ConversionHost io{
          platform_, working_folders_, send_marker,
          [this](HostContextView<> h) {
            const auto load = hooks_.LoadSatHook;  // the load re-installs it
            // The conversion keeps no entry the load makes for its channels.
            const SatelliteEntries entries = satellite_entries_;
            try {
              if (load) load(h.data(), -1);
            } catch (...) {
              satellite_entries_ = entries;
              throw;
            }
            satellite_entries_ = entries;
          },
          [form](const std::string& text) { ShowInMessageForm(form, text); }};
      ConvertSettings(host, SettingsRecordView<>(settings_bytes),
                      remembered_host_build_.value_or(0), tolerance,
                      ReadConversionSettings(editor_information_copy_.data()),
                      io);
    }
  } catch (...) {
    // What the steps wrote stays; the host still learns that the end came.
  }
  send_marker(kMarkerEnd);
}

void Plugin::DefaultChannelParams(const uint8_t* source, uint8_t* destination) {
  if (source == nullptr || destination == nullptr) return;
  SetDefaultChannelParams(source, destination);
}

}  // namespace tovalu
