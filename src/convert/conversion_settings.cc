/*
 * Reads the values that steer a conversion out of an editor information record into a
 * ConversionSettings. Most values sit at fixed offsets. A few offsets are derived at compile time
 * from the panel layout's choice groups, and static_asserts pin the results. The two
 * favourite-list name tables are read entry by entry as string fields. The capability string list
 * that the record addresses is joined into the option text and parsed into the target sets.
 */
#include "convert/conversion_settings.h"

#include <vector>

#include "editorinfo/editor_information_layout.h"
#include "editorinfo/layout_records.h"
#include "editorinfo/panel_layout.h"
#include "editorinfo/string_fields.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"

namespace tovalu {
namespace {

namespace ei = editor_information;
template <typename T, std::size_t Offset>
using At = ei::FieldAt<T, Offset>;

// Where a panel's choice group lies in the record.
template <typename Part, std::size_t PartOffset, std::size_t I>
constexpr std::size_t GroupOffset(
    ByteField<TPanelLayOut, PartOffset, Part::kSize>, GroupAt<Part, I>) {
  // Adds the panel layout's start in the record, the panel's part within the layout, and the
  // group's offset within that part.
  return ei::kPanelLayoutOffset + PartOffset + Part::kGroups[I];
}

// The genre choice group of the channel panel gives the genre bound; two
// groups of the transponder panel hold the favourite-list name tables.
constexpr std::size_t kGenreGroup =
    GroupOffset(panel_layout::kChannel, GroupAt<TChData, 0>{});
// In the transponder panel, group 3 holds the second name table and group 4 the first.
constexpr std::size_t kSecondNamesGroup =
    GroupOffset(panel_layout::kTransponder, GroupAt<TTrData, 3>{});
constexpr std::size_t kFirstNamesGroup =
    GroupOffset(panel_layout::kTransponder, GroupAt<TTrData, 4>{});

constexpr At<uint8_t, 48> kKeepTunedChannels{};
static_assert(kKeepTunedChannels.kOffset == ei::kFlag48.kOffset);
// The genre bound is the item count of the channel panel's first choice group.
constexpr At<int32_t, kGenreGroup + choice_group::kNbItems.kOffset>
    kGenreBound{};
static_assert(kGenreBound.kOffset == 1308);
constexpr At<int32_t, 1072> kHighestListPosition{};
constexpr At<uint8_t, 1972> kKeepByte117{};
constexpr At<uint8_t, 9216> kMatchNetworkWord{};
constexpr At<uint8_t, 9232> kMatchStreamWord{};
// The selector shares its position with the left field of the second names group.
constexpr At<int32_t, kSecondNamesGroup + choice_group::kLeft.kOffset>
    kNameTableSelector{};
static_assert(kNameTableSelector.kOffset == 10624);
constexpr std::size_t kSecondNames =
    kSecondNamesGroup + choice_group::kItems.kOffset;
constexpr std::size_t kFirstNames =
    kFirstNamesGroup + choice_group::kItems.kOffset;
static_assert(kSecondNames == 10632 + 4 && kFirstNames == 11052 + 4,
              "entry k of a table lies at the table's offset + 4k");
// The remaining values sit at fixed byte positions. At gives each one its type, so info.Get reads
// the right width.
constexpr At<uint8_t, 20525> kFreeSlotsAboveCount{};
constexpr At<uint8_t, 20559> kListCountFromBytes{};
constexpr At<uint8_t, 21020> kCopyGroupNames{};
constexpr At<uint8_t, 21034> kKeepListPositions{};
constexpr At<int32_t, 21036> kListCountBound{};
constexpr At<uint8_t, 21128> kAutomaticLists{};
constexpr At<uint8_t, 21129> kListOffset{};
constexpr At<int32_t, 21204> kChannelBound{};
constexpr At<uint16_t, 21238> kChannelDefaultWord{};
constexpr At<uint8_t, 21241> kMatchKey{};
constexpr At<uint8_t, 21242> kProviderForUnassigned{};
constexpr At<int32_t, 21384> kHighestFreeSlot{};
constexpr At<uint8_t, 21388> kKeepDuplicateSatellites{};
constexpr At<uint8_t, 21412> kKeyFromChannel{};
constexpr At<uint8_t, 21416> kClearSatelliteUse{};
constexpr At<int32_t, 21540> kProviderBound{};

constexpr std::string_view kS2ToSOption = "S2TpToSTp";

void ReadNameTable(const uint8_t* record, std::size_t first,
                   std::array<std::string, kNameTableEntries + 1>& names) {
  // Index 0 stays empty so that names[k] is entry k. Entries are 4-byte string fields, so 100
  // entries span 400 bytes from first.
  for (std::size_t k = 1; k <= kNameTableEntries; ++k) {
    names[k] = std::string(StringFieldText(record, first + 4 * (k - 1)));
  }
}

}  // namespace

bool MapsS2ToS(const ConversionSettings& settings) {
  // A plain substring search over the joined lines, so the option is found anywhere in the text,
  // including inside a longer line.
  return settings.option_text.find(kS2ToSOption) != std::string::npos;
}

ConversionSettings ReadConversionSettings(const uint8_t* editor_information) {
  const RecordView<TEditorInformation, const uint8_t> info(editor_information);
  ConversionSettings s;
  s.keep_tuned_channels = info.Get(kKeepTunedChannels);
  s.genre_bound = info.Get(kGenreBound);
  s.keep_byte117 = info.Get(kKeepByte117);
  s.match_network_word = info.Get(kMatchNetworkWord);
  s.match_stream_word = info.Get(kMatchStreamWord);
  s.name_table_selector = info.Get(kNameTableSelector);
  ReadNameTable(editor_information, kFirstNames, s.first_names);
  ReadNameTable(editor_information, kSecondNames, s.second_names);
  s.highest_list_position = info.Get(kHighestListPosition);
  s.free_slots_above_count = info.Get(kFreeSlotsAboveCount);
  s.list_count_from_bytes = info.Get(kListCountFromBytes);
  s.copy_group_names = info.Get(kCopyGroupNames);
  s.keep_list_positions = info.Get(kKeepListPositions);
  s.list_count_bound = info.Get(kListCountBound);
  s.automatic_lists = info.Get(kAutomaticLists);
  s.list_offset = info.Get(kListOffset);
  s.channel_bound = info.Get(kChannelBound);
  s.channel_default_word = info.Get(kChannelDefaultWord);
  s.match_key = info.Get(kMatchKey);
  s.provider_for_unassigned = info.Get(kProviderForUnassigned);
  s.highest_free_slot = info.Get(kHighestFreeSlot);
  s.keep_duplicate_satellites = info.Get(kKeepDuplicateSatellites);
  s.key_from_channel = info.Get(kKeyFromChannel);
  s.clear_satellite_use = info.Get(kClearSatelliteUse);
  s.provider_bound = info.Get(kProviderBound);

  // The capability list field holds a host address, which is resolved to the string list before
  // its lines are read.
  const auto* list = static_cast<const TovaluStringList*>(
      hostrt::ResolveHostAddress(info.Get(ei::kCapabilityList)));
  std::vector<std::string_view> lines;
  // Lines are joined with CR LF between them and none after the last. With a count of 0,
  // option_text stays empty and ParseTargetSets gets no lines.
  for (int32_t i = 0; i < hostrt::HostStringListCount(list); ++i) {
    lines.push_back(hostrt::HostStringListLine(list, i));
    if (i > 0) s.option_text += "\r\n";
    s.option_text += lines.back();
  }
  s.sets = ParseTargetSets(lines);
  return s;
}

}  // namespace tovalu
