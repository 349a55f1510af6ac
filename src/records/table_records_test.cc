// Every named field of the table records lies at its offset with its width.
#include "records/table_records.h"

#include <cstdint>
#include <vector>

#include "gtest/gtest.h"
#include "records/host_information.h"

namespace tovalu {
namespace {

// 0xCC fills every byte that a field write must leave alone, and it differs from each of the bytes
// 0x01 to 0x04 that the writes put down.
constexpr uint8_t kCanary = 0xCC;

// Sets `field` in a record full of canaries and checks that exactly the
// `width` bytes at `offset` changed, little-endian.
template <typename Layout, typename T, std::size_t O>
void ExpectField(Field<Layout, T, O> field, std::size_t offset,
                 std::size_t width) {
  SCOPED_TRACE(testing::Message() << "field at " << offset);
  // The width is checked against the field's type, so a field declared with the wrong integer type
  // fails here before any bytes are compared.
  ASSERT_EQ(sizeof(T), width);
  std::vector<uint8_t> bytes(Layout::kSize, kCanary);
  const RecordView<Layout> view(bytes.data());
  // 0x04030201 has a different value in each byte; cast to T it keeps the low `width` bytes, so a
  // 2-byte field gets 0x0201 and a 1-byte field gets 0x01.
  const auto value = static_cast<T>(0x04030201u);
  view.Set(field, value);
  // Checks that Get returns what Set stored, on top of the raw byte comparison below.
  EXPECT_EQ(view.Get(field), value);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const bool inside = i >= offset && i < offset + width;
    // Little-endian puts 0x01 at the offset, 0x02 after it, and so on; e.g. for kFrequency at 60,
    // bytes 60 to 63 must be 1, 2, 3, 4 and the other 450 bytes 0xCC.
    const auto expected =
        static_cast<uint8_t>(inside ? i - offset + 1 : kCanary);
    // ASSERT returns at the first wrong byte, so a misplaced field reports one byte rather than
    // hundreds.
    ASSERT_EQ(bytes[i], expected) << "byte " << i;
  }
}

// A byte area has no integer value to write, so only the span's start and length are compared with
// the expected offset and size.
template <typename Layout, std::size_t O, std::size_t S>
void ExpectArea(ByteField<Layout, O, S> field, std::size_t offset,
                std::size_t size) {
  SCOPED_TRACE(testing::Message() << "area at " << offset);
  std::vector<uint8_t> bytes(Layout::kSize);
  const auto span = RecordView<Layout>(bytes.data()).Bytes(field);
  EXPECT_EQ(span.data(), bytes.data() + offset);
  EXPECT_EQ(span.size(), size);
}

// The literals here do not depend on the headers' constants; HostInformationArea has the satellite
// record's 248 bytes.
TEST(TableRecords, SizesAreTheHosts) {
  EXPECT_EQ(ChannelRecord::kSize, 454u);
  EXPECT_EQ(TransponderRecord::kSize, 112u);
  EXPECT_EQ(SatelliteRecord::kSize, 248u);
  EXPECT_EQ(DeliverySystemRecord::kSize, 248u);
  EXPECT_EQ(RegionalRecord::kSize, 68u);
  EXPECT_EQ(ProviderRecord::kSize, 68u);
  EXPECT_EQ(FavouriteListRecord::kSize, 74u);
  EXPECT_EQ(AuxiliaryRecord::kSize, 20u);
  EXPECT_EQ(HostInformationArea::kSize, 248u);
}

TEST(TableRecords, ChannelFields) {
  using namespace channel;
  // The name takes bytes 0 to 59, so the frequency checked next starts directly after it, at 60.
  ExpectArea(kName, 0, 60);
  ExpectField(kFrequency, 60, 4);
  ExpectField(kPolarisation, 64, 1);
  ExpectField(kPlpId, 66, 1);
  ExpectField(kSymbolRate, 68, 2);
  ExpectField(kDeliverySystem, 72, 1);
  ExpectField(kByte73, 73, 1);
  ExpectField(kSystemExtra, 74, 1);
  ExpectField(kModulation, 75, 1);
  ExpectField(kInt76, 76, 4);
  ExpectField(kServiceId, 80, 2);
  ExpectField(kVideoPid, 82, 2);
  ExpectField(kRegionalIndex, 92, 2);
  ExpectField(kEpgMarked, 94, 2);
  ExpectField(kNetworkWord, 96, 2);
  ExpectField(kStreamWord, 98, 2);
  ExpectField(kServiceType, 102, 1);
  ExpectField(kTransponderIndex, 107, 2);
  ExpectField(kSatelliteIndex, 109, 2);
  ExpectField(kRegionalGroup, 111, 2);
  ExpectField(kParentLock, 116, 1);
  ExpectField(kByte117, 117, 1);
  ExpectField(kByte118, 118, 1);
  ExpectField(kByte119, 119, 1);
  ExpectField(kWord125, 125, 2);
  ExpectField(kWord129, 129, 2);
  ExpectField(kWord133, 133, 2);
  ExpectField(kWord137, 137, 2);
  ExpectField(kFrequencyFraction, 161, 2);
  ExpectField(kWord164, 164, 2);
  ExpectField(kWord166, 166, 2);
  ExpectField(kWord168, 168, 2);
  ExpectField(kDeleteMark, 174, 2);
  ExpectField(kGenreIndex, 176, 2);
  ExpectField(kProviderIndex, 178, 2);
  // The list positions take 202 bytes, which is 101 words, and end at 382, where kByte382 begins.
  ExpectArea(kListPositions, 180, 202);
  ExpectField(kByte382, 382, 1);
  ExpectField(kByte383, 383, 1);
  ExpectField(kByte384, 384, 1);
  ExpectField(kHideUrl, 385, 1);
  ExpectField(kIsWebsite, 386, 1);
  ExpectField(kKeepTuning, 388, 1);
  ExpectField(kServiceElementType, 393, 4);
  ExpectField(kInt401, 401, 4);
  ExpectField(kDuplicateSource, 407, 1);
  ExpectField(kChildLock, 410, 1);
  ExpectField(kEntryId, 430, 4);
  ExpectField(kKeyValue, 434, 4);
  ExpectField(kInt439, 439, 4);
  ExpectField(kDropFlags, 447, 1);
  ExpectField(kWord449, 449, 2);
  ExpectField(kDefaultsApplied, 453, 1);
}

TEST(TableRecords, TransponderFields) {
  using namespace transponder;
  ExpectField(kFrequency, 0, 4);
  ExpectField(kSymbolRate, 4, 4);
  ExpectField(kNetworkWord, 8, 2);
  ExpectField(kStreamWord, 10, 2);
  ExpectField(kPolarisation, 12, 1);
  ExpectField(kModulation, 13, 1);
  ExpectField(kSatelliteIndex, 20, 2);
  ExpectField(kKeepTuning, 25, 1);
  ExpectField(kFrequencyFraction, 26, 2);
  ExpectField(kKeyValue, 32, 4);
  ExpectField(kPlpId, 78, 2);
  ExpectField(kDeliverySystem, 100, 1);
  ExpectField(kSystemExtra, 103, 1);
}

// Delivery-system records occupy satellite slots, so their offsets are counted within the same 248
// bytes; kSystemType and satellite::kName both start at byte 0 of a slot.
TEST(TableRecords, SatelliteAndDeliverySystemFields) {
  ExpectArea(satellite::kName, 0, 38);
  ExpectField(satellite::kPosition, 60, 2);
  ExpectField(satellite::kWord84, 84, 2);
  ExpectField(satellite::kSatelliteKind, 115, 1);
  ExpectField(satellite::kByte143, 143, 1);

  using namespace delivery_system;
  ExpectField(kSystemType, 0, 1);
  ExpectField(kFrequencyMin, 1, 2);
  ExpectField(kFrequencyMax, 3, 2);
  ExpectField(kSymbolRateMin, 5, 2);
  ExpectField(kSymbolRateMax, 7, 2);
  ExpectField(kSystemWord17, 17, 2);
  ExpectField(kFieldFlags, 19, 4);
  ExpectArea(kCaption, 27, 20);
  // Each character set is 32 bytes, giving one bit to each of the 256 byte values.
  ExpectArea(kFrequencyChars, 107, 32);
  ExpectArea(kSymbolRateChars, 139, 32);
  ExpectField(kSystemByte171, 171, 1);
  ExpectField(kSystemValue172, 172, 4);
  ExpectField(kSystemByte176, 176, 1);
}

TEST(TableRecords, NamedListsAndHostInformationFields) {
  ExpectArea(regional::kName, 0, 60);
  ExpectArea(provider::kName, 0, 50);
  ExpectArea(favourite_list::kName, 0, 40);
  ExpectField(favourite_list::kLocked, 64, 4);

  using namespace host_information;
  ExpectField(kHostByte42, 42, 1);
  ExpectField(kFullChannelCount, 44, 2);
  ExpectField(kFullTransponderCount, 46, 2);
  ExpectField(kTempFileNumber, 60, 2);
  ExpectField(kLanguageValid, 62, 2);
  ExpectField(kHostBuild, 64, 2);
  ExpectField(kTvChannelCount, 103, 2);
  ExpectField(kRadioChannelCount, 105, 2);
  ExpectField(kPluginFilled, 111, 1);
  ExpectField(kTvCountNoData, 119, 2);
  ExpectField(kRadioCountNoData, 121, 2);
  // The settings pointer and the host window are adjacent 4-byte words at 195 and 199, with no gap
  // between them.
  ExpectField(kSettingsPointer, 195, 4);
  ExpectField(kHostWindow, 199, 4);
}

// -2 as an int16 is 0xFFFE, stored low byte first as 0xFE, 0xFF; reading it back must give -2
// rather than 65534, so Get keeps the sign.
TEST(TableRecords, SignedFieldsKeepTheirSign) {
  std::vector<uint8_t> bytes(ChannelRecord::kSize);
  const Channel channel(bytes.data());
  channel.Set(channel::kEpgMarked, -2);
  channel.Set(channel::kKeyValue, -100000);
  EXPECT_EQ(channel.Get(channel::kEpgMarked), -2);
  EXPECT_EQ(channel.Get(channel::kKeyValue), -100000);
  EXPECT_EQ(bytes[94], 0xFE);
  EXPECT_EQ(bytes[95], 0xFF);
}

}  // namespace
}  // namespace tovalu
