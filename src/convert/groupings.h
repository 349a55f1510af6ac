// What the conversion notes of the foreign groupings (regionals, favourite
// lists, providers) before it rebuilds them, and the names the new favourite
// lists get.
#ifndef TOVALU_CONVERT_GROUPINGS_H_
#define TOVALU_CONVERT_GROUPINGS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/conversion_options.h"
#include "convert/conversion_settings.h"
#include "records/list_positions.h"
#include "records/settings_layout.h"

namespace tovalu {

// The RegionalsMarker that makes the regionals the source of the lists.
inline constexpr uint16_t kWideRegionalsMarker = 1500;
// The favourite-list name list holds names 1 to 1500.
inline constexpr std::size_t kListNameEntries = 1500;
// Favourite lists in the settings record, and the bound above which the
// names go into the regionals instead.
inline constexpr std::size_t kFavouriteLists = 100;

struct Groupings {
  ConversionOptions options;
  bool wide_regionals = false;  // RegionalsMarker is 1500
  bool wide_lists = false;      // the list-count bound is above 100
  uint16_t offset = 0;          // groups become lists offset + 1 on
  // Counts when the groupings were noted: favourite lists, providers,
  // regionals, and the groups (regionals when wide, else lists).
  std::size_t f0 = 0, p0 = 0, r0 = 0, g0 = 0;
  // Source names in table order, each cut at its first byte 0 or 255.
  std::vector<std::string> regional_names;
  std::vector<std::string> list_source_names;
  std::vector<std::string> provider_names;
  // Entry k: the name favourite list k gets (k = 1 to 1500).
  std::vector<std::string> list_names =
      std::vector<std::string>(kListNameEntries + 1);

  // No option fills the lists from providers or regionals: the channels keep
  // their own lists (moved up by the offset only with lists_move_up), so a
  // plain conversion loses no membership.
  bool KeepsOwnLists() const {
    return !options.providers_to_lists && !options.regionals_to_lists;
  }
  uint16_t OwnListOffset() const {
    return options.lists_move_up ? offset : uint16_t{0};
  }

  // The form the channels' favourite blocks have while the groups are
  // rebuilt: direct for wide regionals, compact otherwise.
  ListPositionForm form() const {
    return wide_regionals ? ListPositionForm::kDirect
                          : ListPositionForm::kCompact;
  }
};

// Notes the options, the counts and the source names.
void NoteGroupings(ConstSettingsRecordView settings, int32_t option_word,
                   const ConversionSettings& conversion, Groupings& groupings);

// Sets FavouriteListCount for the new lists and fills `list_names`: the
// editor information's name tables (or "FAV k"), then the source names the
// options and the settings ask for, moved up by the offset.
void NameFavouriteLists(SettingsRecordView<> settings,
                        const ConversionSettings& conversion,
                        Groupings& groupings);

// A name stored into a provider: 48 characters at most, zero padded.
void StoreProviderName(std::string_view name, Provider provider);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_GROUPINGS_H_
