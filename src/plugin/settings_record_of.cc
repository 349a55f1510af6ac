// The settings record of a host context.
#include "plugin/settings_record_of.h"

#include "hostrt/host_address.h"
#include "platform/platform.h"

namespace tovalu {

// Any index other than 0 gets the English text, so an unknown or negative index falls back to
// English.
std::string NoSettingsRecordMessage(int language_index) {
  return language_index == 0
             ? "Der Editor hat keinen Einstellungsdatensatz \xFC"
               "bergeben; es wurde nichts ge\xE4ndert."
             : "The editor handed over no settings record; nothing was "
               "changed.";
}

uint8_t* SettingsRecordOf(Platform& platform, ConstHostContextView host,
                          int language_index) {
  // The host keeps the record's location as a host address in its information block; resolving it
  // yields null when there is no record.
  auto* settings = static_cast<uint8_t*>(hostrt::ResolveHostAddress(
      host.HostInformation().Get(host_information::kSettingsPointer)));
  // The user is told here, so callers can simply stop on null without a second message.
  if (settings == nullptr)
    platform.ShowMessage(NoSettingsRecordMessage(language_index));
  return settings;
}

}  // namespace tovalu
