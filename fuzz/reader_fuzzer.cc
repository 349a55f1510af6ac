// The reader over a whole document set in one input: the TV, radio and links
// files, separated by the byte 0x1E. Whatever the bytes, the read stays inside
// its record's tables and keeps the counts within their limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_reader.h"
#include "document/document_set.h"
#include "records/settings_layout.h"
#include "fuzz_support.h"

namespace {

using namespace tovalu;

constexpr char kFileSeparator = '\x1E';

using tovalu::fuzz::Check;

bool AllZero(const std::vector<uint8_t>& bytes, std::size_t begin,
             std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// Checks what no input may change: the areas outside the tables and the
// limits of the counts.
void CheckRecord(const std::vector<uint8_t>& bytes,
                 const ReadOutcome& outcome) {
  using namespace settings_record;
  const ConstSettingsRecordView settings(bytes.data());
  Check(AllZero(bytes, FavouriteListTable::kEnd,
                ProviderTable::kCountOffset));  // the gap after the lists
  Check(AllZero(bytes, ProviderTable::kEnd, AuxiliaryTable::kCountOffset));
  Check(AllZero(bytes, AuxiliaryTable::kCountOffset, bytes.size()));
  // Channel slot 0 and the host information area stay empty.
  Check(AllZero(bytes, ChannelTable::EntryOffset(0),
                ChannelTable::EntryOffset(1)));
  // Satellite slots from 1122 on: neither satellites nor delivery systems.
  Check(
      AllZero(bytes, SatelliteTable::EntryOffset(1122), SatelliteTable::kEnd));
  Check(settings.Channels().Count() <= 20000);
  Check(settings.Satellites().Count() <= 1110);
  Check(settings.Regionals().Count() <= 1500);
  Check(settings.Providers().Count() <= 1000);
  Check(settings.FavouriteLists().Count() <= 100);
  Check(outcome.transponder_keys.size() == settings.Transponders().Count());
  for (std::size_t n = 1; n <= settings.Channels().Count(); ++n) {
    const ConstChannel channel = settings.Channels()[n];
    Check(channel.Get(channel::kSatelliteIndex) <= 1110);
    Check(channel.Get(channel::kProviderIndex) <= 1000);
    Check(channel.Get(channel::kRegionalIndex) <= 1500);
    Check(LoadLe<uint16_t>(channel.Bytes(channel::kListPositions).data()) == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string files[3];
  std::size_t start = 0;
  for (int k = 0; k < 3 && start <= input.size(); ++k) {
    const std::size_t end =
        k < 2 ? std::min(input.find(kFileSeparator, start), input.size())
              : input.size();
    files[k] = std::string(input.substr(start, end - start));
    start = end + 1;
  }
  const DocumentSet set = DocumentSet::FromFiles(
      std::move(files[0]), std::move(files[1]), std::move(files[2]));
  const std::string text = set.CombinedText();
  Check(text == JoinLines(set.lines()));

  static std::vector<uint8_t> settings(SettingsRecord::kSize);
  BackCopyFields fields;
  fields.modulation = true;
  fields.delivery_system = size % 2 == 0;
  try {
    const ReadOutcome outcome = ReadDocumentSet(
        set.lines(), SettingsRecordView<>(settings.data()), fields);
    if (!outcome.refused()) CheckRecord(settings, outcome);
  } catch (const FormatError&) {
    // A number that does not parse ends the read; that is all.
  }
  return 0;
}
