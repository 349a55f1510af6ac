// The writer's channel order: every channel that is not of a radio type ahead
// of the radio channels, each group in its table order, and each channel's
// EntryId its zero-based place in that order.
#ifndef TOVALU_DOCUMENT_CHANNEL_REGROUPING_H_
#define TOVALU_DOCUMENT_CHANNEL_REGROUPING_H_

#include "records/settings_layout.h"

namespace tovalu {

// Regroups channels 1 to min(ChannelCount, 20000) as whole records, sets
// ChannelCount to that number and stores TvChannelCount, RadioChannelCount,
// TvCountNoData and RadioCountNoData (the groups' sizes, and their channels
// that are no data services) in the record's host information area.
void RegroupChannels(SettingsRecordView<> settings);

// EntryId := n - 1 for every channel n = 1 to ChannelCount.
void AssignEntryIds(SettingsRecordView<> settings);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_CHANNEL_REGROUPING_H_
