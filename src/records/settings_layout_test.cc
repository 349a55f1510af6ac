// The tables of both records lie at the host's offsets, and their views never
// reach outside them.
#include "records/settings_layout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gtest/gtest.h"
#include "support/errors.h"

namespace tovalu {
namespace {

// The offsets a table must have, written as plain numbers apart from TableLayout, so that the
// layout's own arithmetic is what gets checked.
struct ExpectedTable {
  std::size_t count_offset;
  std::size_t first_entry_offset;  // entry 1
  std::size_t stride;
  std::int64_t lowest_index;  // 0 where the table has an unused slot 0
  std::int64_t capacity;
};

// Checks where `table` (over `record`) keeps its count and entries, and that
// indices just outside it are refused.
template <typename TableView>
void ExpectTable(const char* name, TableView table, uint8_t* record,
                 const ExpectedTable& expected) {
  SCOPED_TRACE(name);
  // 0x1234 has two different bytes, so the checks below show the count is stored little-endian,
  // low byte at count_offset and high byte just after it.
  table.SetCount(0x1234);
  EXPECT_EQ(record[expected.count_offset], 0x34);
  EXPECT_EQ(record[expected.count_offset + 1], 0x12);
  EXPECT_EQ(table.Count(), 0x1234);
  // Puts the count back to zero, so the shared record is left as it was before this check.
  table.SetCount(0);

  // Address of entry n, counted from entry 1; for n = 0 it steps back one stride to slot 0, e.g.
  // channels: 479 - 454 = 25, just after the count at 23.
  const auto entry = [&](std::int64_t n) {
    return record + static_cast<std::ptrdiff_t>(expected.first_entry_offset) +
           (n - 1) * static_cast<std::ptrdiff_t>(expected.stride);
  };
  EXPECT_EQ(table.Capacity(), static_cast<std::size_t>(expected.capacity));
  EXPECT_EQ(table[1].data(), entry(1));
  EXPECT_EQ(table[expected.capacity].data(), entry(expected.capacity));
  // For providers and auxiliary records lowest_index is 1, so this repeats the entry 1 check; for
  // the other tables it reaches slot 0.
  EXPECT_EQ(table[expected.lowest_index].data(), entry(expected.lowest_index));
  EXPECT_TRUE(table.Contains(expected.lowest_index));
  // One below the lowest index and one above the capacity are the nearest indices a table must
  // refuse.
  EXPECT_FALSE(table.Contains(expected.lowest_index - 1));
  EXPECT_FALSE(table.Contains(expected.capacity + 1));
  EXPECT_THROW((void)table[expected.lowest_index - 1], FormatError);
  EXPECT_THROW((void)table[expected.capacity + 1], FormatError);
  // -70000 is below every table's range and beyond any 16-bit count; Contains() must refuse it
  // before operator[] casts it to size_t.
  EXPECT_THROW((void)table[-70000], FormatError);
}

// Each expected row gives the count offset, the entry 1 offset (count offset + 2, plus one stride
// where slot 0 comes first), the stride, the lowest index and the capacity.
TEST(SettingsLayout, TablesLieAtTheHostsOffsets) {
  ASSERT_EQ(SettingsRecord::kSize, 10'925'994u);
  // All tables are checked over one zeroed buffer of the full record, since the view needs all
  // kSize bytes behind its pointer.
  std::vector<uint8_t> bytes(SettingsRecord::kSize);
  const SettingsRecordView<> settings(bytes.data());
  uint8_t* base = bytes.data();
  ExpectTable("channels", settings.Channels(), base,
              {23, 25 + 454, 454, 0, 20000});
  ExpectTable("transponders", settings.Transponders(), base,
              {9'080'479, 9'080'481 + 112, 112, 0, 10000});
  ExpectTable("satellites", settings.Satellites(), base,
              {10'200'593, 10'200'595 + 248, 248, 0, 1500});
  ExpectTable("regionals", settings.Regionals(), base,
              {10'572'843, 10'572'845 + 68, 68, 0, 1500});
  ExpectTable("favourite lists", settings.FavouriteLists(), base,
              {10'674'913, 10'674'915 + 74, 74, 0, 100});
  // Providers have no slot 0, so entry 1 lies directly after the count, at 10,785,989 + 2.
  ExpectTable("providers", settings.Providers(), base,
              {10'785'989, 10'785'991, 68, 1, 1000});
  ExpectTable("auxiliary records", settings.AuxiliaryRecords(), base,
              {10'921'991, 10'921'993, 20, 1, 32});
}

TEST(HostContextLayout, TablesLieAtTheHostsOffsets) {
  ASSERT_EQ(HostContext::kSize, 4'519'011u);
  std::vector<uint8_t> bytes(HostContext::kSize);
  const HostContextView<> host(bytes.data());
  uint8_t* base = bytes.data();
  // The host context's channel count is at offset 0, so channel entry 1 is at 2 + 454; its channel
  // and transponder limits are 8000 and 3000.
  ExpectTable("channels", host.Channels(), base, {0, 2 + 454, 454, 0, 8000});
  ExpectTable("transponders", host.Transponders(), base,
              {3'632'456, 3'632'458 + 112, 112, 0, 3000});
  ExpectTable("satellites", host.Satellites(), base,
              {3'968'570, 3'968'572 + 248, 248, 0, 1500});
  ExpectTable("regionals", host.Regionals(), base,
              {4'340'820, 4'340'822 + 68, 68, 0, 1500});
  ExpectTable("favourite lists", host.FavouriteLists(), base,
              {4'442'890, 4'442'892 + 74, 74, 0, 100});
  ExpectTable("providers", host.Providers(), base,
              {4'450'366, 4'450'368, 68, 1, 1000});
  // The host context holds 31 auxiliary records, against 32 in the settings record.
  ExpectTable("auxiliary records", host.AuxiliaryRecords(), base,
              {4'518'368, 4'518'370, 20, 1, 31});
}

// Each field is set and then read back as raw bytes, which checks its offset and byte order:
// 0x01020304 puts 0x04 at 10,572,474 and 0x01 three bytes later.
TEST(SettingsLayout, RecordFieldsAndHostInformationArea) {
  std::vector<uint8_t> bytes(SettingsRecord::kSize);
  const SettingsRecordView<> settings(bytes.data());
  settings.Set(settings_record::kTablesFilled, 1);
  settings.Set(settings_record::kConversionOptions, 0x01020304);
  settings.Set(settings_record::kRegionalsMarker, 0xABCD);
  settings.Set(settings_record::kHostOwnedByte, 0x77);
  EXPECT_EQ(bytes[14], 1);
  EXPECT_EQ(bytes[10'572'474], 0x04);
  EXPECT_EQ(bytes[10'572'477], 0x01);
  EXPECT_EQ(bytes[10'572'907], 0xCD);
  EXPECT_EQ(bytes[10'572'908], 0xAB);
  EXPECT_EQ(bytes.back(), 0x77);
  // The area lies at 10,200,595 + 1500 * 248 = 10,572,595, the start of satellite slot 1500, as
  // the next check confirms.
  EXPECT_EQ(settings.HostInformation().data(), bytes.data() + 10'572'595);
  EXPECT_EQ(settings.HostInformation().data(),
            settings.Satellites()[1500].data());
}

TEST(HostContextLayout, HostFieldsAndHostInformationArea) {
  std::vector<uint8_t> bytes(HostContext::kSize);
  const HostContextView<> host(bytes.data());
  host.Set(host_context::kLanguage, 1);
  host.Set(host_context::kUrlList, 0xA1B2C3D4u);
  host.Set(host_context::kHostOwnedByte, 0x55);
  EXPECT_EQ(bytes[125], 1);
  EXPECT_EQ(bytes[4'518'990], 0xD4);
  EXPECT_EQ(bytes[4'518'993], 0xA1);
  EXPECT_EQ(bytes.back(), 0x55);

  // 4,340,636 is 64 bytes, kHostBuild's offset, past 4,340,572 = 3,968,572 + 1500 * 248, the host
  // context's satellite slot 1500; kSettingsPointer at 195 lands on 4,340,767.
  host.HostInformation().Set(host_information::kHostBuild, 250);
  host.HostInformation().Set(host_information::kSettingsPointer, 0x11223344u);
  EXPECT_EQ(bytes[4'340'636], 250);
  EXPECT_EQ(bytes[4'340'767], 0x44);
  EXPECT_EQ(bytes[4'340'770], 0x11);

  // Assigning the writable view to the const view type must compile, and reads through the const
  // view see the bytes written above.
  const ConstHostContextView reading = host;
  EXPECT_EQ(reading.HostInformation().Get(host_information::kHostBuild), 250);
  EXPECT_EQ(reading.Get(host_context::kLanguage), 1);
}

}  // namespace
}  // namespace tovalu
