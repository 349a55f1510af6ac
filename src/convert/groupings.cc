/*
 * Collects the foreign groupings' options, counts and names into a Groupings before the lists are
 * rebuilt. It then sets the favourite-list count and the name each new list gets. NoteGroupings
 * has to run first, because NameFavouriteLists reads the options, the wide-regionals flag, the
 * offset and the source name lists it fills. List names start from the conversion's name tables,
 * and source names then overwrite them at numbers shifted by the offset.
 */
#include "convert/groupings.h"

#include <algorithm>

#include "records/fixed_text.h"

namespace tovalu {
namespace {

constexpr std::size_t kProviderNameText = 48;

template <typename TableView, typename NameField>
std::vector<std::string> NamesOf(TableView table, NameField name,
                                 std::size_t first, std::size_t last) {
  std::vector<std::string> names;
  for (std::size_t n = first; n <= last; ++n) {
    // TextBeforeMarker cuts each name. Vector index k - 1 holds table entry k.
    names.emplace_back(TextBeforeMarker(ReadFixedText(table[n].Bytes(name))));
  }
  return names;
}

// Puts `names` at list numbers offset + 1 on, where they fall in 1 to 1500.
void OverwriteNames(const std::vector<std::string>& names, uint16_t offset,
                    std::vector<std::string>& list_names) {
  // Example: offset 10 with three names fills list numbers 11, 12 and 13. Any number above 1500 is
  // dropped.
  for (std::size_t k = 1; k <= names.size(); ++k) {
    const std::size_t at = k + offset;
    if (at >= 1 && at <= kListNameEntries) list_names[at] = names[k - 1];
  }
}

}  // namespace

void NoteGroupings(ConstSettingsRecordView settings, int32_t option_word,
                   const ConversionSettings& conversion, Groupings& groupings) {
  Groupings& g = groupings;
  g.options = ConversionOptions::FromWord(option_word);
  g.wide_regionals =
      settings.Get(settings_record::kRegionalsMarker) == kWideRegionalsMarker;
  g.offset = conversion.list_offset;
  g.f0 = settings.FavouriteLists().Count();
  g.p0 = settings.Providers().Count();
  g.r0 = settings.Regionals().Count();
  // g0 counts the groups that become lists: the regionals when they are wide, otherwise the
  // favourite lists.
  g.g0 = g.wide_regionals ? g.r0 : g.f0;

  const auto regionals = settings.Regionals();
  g.regional_names =
      NamesOf(regionals, regional::kName, 1, regionals.ClampedCount());
  const auto lists = settings.FavouriteLists();
  g.list_source_names =
      NamesOf(lists, favourite_list::kName, 1, lists.ClampedCount());
  const auto providers = settings.Providers();
  g.provider_names =
      NamesOf(providers, provider::kName, 1, providers.ClampedCount());
}

void NameFavouriteLists(SettingsRecordView<> settings,
                        const ConversionSettings& conversion,
                        Groupings& groupings) {
  Groupings& g = groupings;
  // Example: a bound of 250 sets wide_lists and gives a count of 100, while a bound of -3 becomes
  // 0 after the clamp below.
  g.wide_lists = conversion.list_count_bound > int32_t{kFavouriteLists};
  int64_t count =
      std::min<int64_t>(kFavouriteLists, conversion.list_count_bound);
  if (conversion.list_count_from_bytes == 1) {
    // When counts come from bytes, the count is the larger of automatic_lists and the offset, and
    // the bound is ignored.
    count = std::max(conversion.automatic_lists, conversion.list_offset);
  }
  count = std::max<int64_t>(count, 0);
  settings.FavouriteLists().SetCount(static_cast<uint16_t>(count));

  // Only the first kNameTableEntries lists take names from the tables; the rest keep what
  // list_names already held.
  const auto named =
      std::min<std::size_t>(static_cast<std::size_t>(count), kNameTableEntries);
  for (std::size_t k = 1; k <= named; ++k) {
    const std::string& name = conversion.name_table_selector == kSecondNameTable
                                  ? conversion.second_names[k]
                                  : conversion.first_names[k];
    // An empty table name becomes "FAV k", for example "FAV 7".
    g.list_names[k] = name.empty() ? "FAV " + std::to_string(k) : name;
  }
  if (g.KeepsOwnLists() && !g.options.lists_move_up) {
    // Lists that stay keep their names.
    OverwriteNames(g.wide_regionals ? g.regional_names : g.list_source_names, 0,
                   g.list_names);
  }
  // Zero skips every offset overwrite, so the lists keep their table names or their own.
  if (conversion.copy_group_names == 0) return;
  if (g.options.lists_move_up) {
    OverwriteNames(g.wide_regionals ? g.regional_names : g.list_source_names,
                   g.offset, g.list_names);
  }
  // The calls run in order, so where numbers overlap, regional names win over provider names,
  // which win over moved-up list names.
  if (g.options.providers_to_lists)
    OverwriteNames(g.provider_names, g.offset, g.list_names);
  if (g.options.regionals_to_lists)
    OverwriteNames(g.regional_names, g.offset, g.list_names);
}

void StoreProviderName(std::string_view name, Provider provider) {
  // substr leaves names of 48 characters or fewer whole.
  StoreFixedText(name.substr(0, kProviderNameText),
                 provider.Bytes(provider::kName));
}

}  // namespace tovalu
