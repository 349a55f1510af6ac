// The providers rebuilt from the foreign groupings: "Default" followed by the
// favourite-list or regional names, with the channels pointed at them.
#ifndef TOVALU_CONVERT_PROVIDER_REBUILD_H_
#define TOVALU_CONVERT_PROVIDER_REBUILD_H_

#include <string_view>

#include "convert/conversion_settings.h"
#include "convert/conversion_work.h"
#include "convert/groupings.h"
#include "records/settings_layout.h"

namespace tovalu {

inline constexpr std::string_view kDefaultProvider = "Default";

// Favourite lists and then regionals become providers as the options ask;
// channels 1 to min(ChannelCount, 8000) take the provider of their first list
// or of their regional group, as their backup (found by `numbers`) has them.
void ProvidersFromGroups(SettingsRecordView<> settings,
                         const Groupings& groupings,
                         const ChannelBackup& backup,
                         const BackupNumbers& numbers);

// Cuts ProviderCount to the settings' bound and to the provider table;
// returns how many providers were cut.
std::size_t BoundProviders(SettingsRecordView<> settings,
                           const ConversionSettings& conversion);

// Channels 1 to min(ChannelCount, 8000) without a provider get provider 1.
void AssignDefaultProvider(SettingsRecordView<> settings);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_PROVIDER_REBUILD_H_
