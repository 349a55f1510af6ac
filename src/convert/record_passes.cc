/*
 * Small passes over the settings record's channel, transponder and satellite tables, each walking
 * entries 1 to the table's clamped count. Entries behind the count are never touched. Each pass
 * changes only the fields it names. ClearUnusedFields zeroes fixed byte ranges from two offset and
 * length tables. It then puts back the switches of internet links and the aprico element type of
 * untuned channels.
 */
#include "convert/record_passes.h"

#include "convert/untuned_channels.h"
#include "records/plain_fields.h"

namespace tovalu {
namespace {

// Each pair is {offset, length} in bytes: {76, 4} clears bytes 76 to 79. The list takes in the
// link switches at 385 and 386 and the element type's four bytes at 393, which ClearUnusedFields
// restores where it keeps them.
constexpr PlainField kUnusedChannelFields[] = {
    {70, 2},  {73, 1},  {74, 1},  {76, 4},  {90, 2},  {94, 2},
    {174, 2}, {382, 1}, {383, 1}, {384, 1}, {385, 1}, {386, 1},
    {393, 4}, {397, 4}, {401, 4}, {405, 1}, {408, 1}, {409, 1},
    {410, 1}, {430, 4}, {438, 1}, {443, 4}, {451, 2},
};
// The build stops unless FieldsFit accepts every range against the channel record.
static_assert(FieldsFit<ChannelRecord>(kUnusedChannelFields));

constexpr PlainField kUnusedTransponderFields[] = {
    {16, 4}, {22, 2}, {36, 4}, {82, 2},  {84, 2},  {87, 1},  {88, 1},
    {89, 1}, {90, 2}, {92, 2}, {101, 1}, {102, 1}, {106, 2},
};
static_assert(FieldsFit<TransponderRecord>(kUnusedTransponderFields));

}  // namespace

void TakeSystemsFromTransponders(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  const auto transponders = settings.Transponders();
  // Channels past ChannelCount keep their systems even when their transponder index is valid.
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const Channel c = channels[n];
    // 0, and a number past the count, is no transponder: the channel (an
    // internet link among them) keeps its own system.
    const uint16_t t = c.Get(channel::kTransponderIndex);
    if (!transponders.Holds(t)) continue;
    const ConstTransponder tr = transponders[t];
    c.Set(channel::kDeliverySystem, tr.Get(transponder::kDeliverySystem));
    c.Set(channel::kSystemExtra, tr.Get(transponder::kSystemExtra));
  }
}

// Only channels whose Byte118 is nonzero are changed; Byte117 is left as it is on the others.
void MarkByte118Channels(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    if (channels[n].Get(channel::kByte118) != 0)
      channels[n].Set(channel::kByte117, 1);
  }
}

void ClearSatelliteUse(SettingsRecordView<> settings) {
  const auto satellites = settings.Satellites();
  for (std::size_t s = 1; s <= satellites.ClampedCount(); ++s)
    satellites[s].Set(satellite::kByte143, 0);
}

void ClearTransponderLinks(SettingsRecordView<> settings) {
  const auto transponders = settings.Transponders();
  for (std::size_t t = 1; t <= transponders.ClampedCount(); ++t)
    transponders[t].Set(transponder::kFrequencyFraction, 0);
}

void SetTransponderKeysToOne(SettingsRecordView<> settings) {
  const auto transponders = settings.Transponders();
  for (std::size_t t = 1; t <= transponders.ClampedCount(); ++t)
    transponders[t].Set(transponder::kKeyValue, 1);
}

// The two switches and the element type are read before ClearPlainFields zeroes their bytes,
// because afterwards they would all read 0.
void ClearUnusedFields(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const Channel c = channels[n];
    const int32_t element_type = c.Get(channel::kServiceElementType);
    // A link's switches are its own: its URL hidden, a web site.
    const uint8_t hide_url = c.Get(channel::kHideUrl);
    const uint8_t website = c.Get(channel::kIsWebsite);
    ClearPlainFields(c.data(), kUnusedChannelFields);
    // DeliverySystem is not among the cleared fields, so it still tells a link after the clearing.
    if (c.Get(channel::kDeliverySystem) == kInternetLinkSystem) {
      c.Set(channel::kHideUrl, hide_url);
      c.Set(channel::kIsWebsite, website);
    }
    // A link or an online service keeps what marks it as the receiver's own
    // ("aprico"): without it the receiver would look for its tuning.
    if (element_type == kApricoElement && IsUntunedChannel(c))
      c.Set(channel::kServiceElementType, element_type);
  }
  // Transponders have no exceptions: their listed bytes are cleared on every counted entry.
  const auto transponders = settings.Transponders();
  for (std::size_t t = 1; t <= transponders.ClampedCount(); ++t)
    ClearPlainFields(transponders[t].data(), kUnusedTransponderFields);
}

}  // namespace tovalu
