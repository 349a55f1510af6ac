// For the conversion's end-to-end tests: a foreign set in the host's
// records, the settings of this receiver with the bounds opened, and a
// conversion run that records its markers and form texts.
#ifndef TOVALU_CONVERT_CONVERSION_TEST_FIXTURE_H_
#define TOVALU_CONVERT_CONVERSION_TEST_FIXTURE_H_

#include <string>
#include <string_view>
#include <vector>

#include "convert/conversion_settings.h"
#include "convert/convert_procedure.h"
#include "convert/foreign_set_test_support.h"
#include "editorinfo/working_folders.h"
#include "gtest/gtest.h"
#include "platform/fake/fake_platform.h"
#include "records/list_positions.h"

namespace tovalu::testing_support {

struct FreshSatellite {
  std::string name;
  int16_t position;
  uint8_t kind = 0;
};

class ConversionTest : public ::testing::Test {
 protected:
  ConversionTest() {
    const std::string_view lines[] = {"PossibleServiceTypes=1, 2, $19",
                                      "PossibleDVBTypes=0, 9"};
    conversion_.sets = ParseTargetSets(lines);
    conversion_.option_text = "PossibleServiceTypes=1, 2, $19";
    conversion_.keep_tuned_channels = 1;
    conversion_.genre_bound = 10;
    conversion_.keep_byte117 = 1;
    conversion_.list_count_bound = 16;
    conversion_.channel_bound = 20000;
    conversion_.provider_bound = 1000;
    conversion_.highest_list_position = 65535;
    conversion_.free_slots_above_count = 1;
    conversion_.highest_free_slot = 254;
    conversion_.keep_duplicate_satellites = 1;
    conversion_.copy_group_names = 1;
    folders_.AppDataFolder = "/data/";
    folders_.TempFolder = "/tmp/";
  }

  // Publishes the foreign set to the host and converts it.
  void Convert(int32_t option_word, int32_t tolerance = 0,
               int host_build = 250) {
    set_.settings().Set(settings_record::kConversionOptions, option_word);
    set_.Publish();
    ConvertPublished(tolerance, host_build);
  }
  // Converts what the host holds now.
  void ConvertPublished(int32_t tolerance = 0, int host_build = 250) {
    ConversionHost io{
        platform_, folders_,
        [&](const char* marker) { markers_.push_back(marker); },
        [&](HostContextView<> host) { Load(host); },
        [&](const std::string& text) { form_texts_.push_back(text); }};
    ConvertSettings(set_.host(), set_.settings(), host_build, tolerance,
                    conversion_, io);
  }

  // The load: the stored list replaces the host's satellites when one is set.
  void Load(HostContextView<> host) {
    if (fresh_.empty()) return;
    const auto satellites = host.Satellites();
    satellites.SetCount(static_cast<uint16_t>(fresh_.size()));
    for (std::size_t j = 1; j <= fresh_.size(); ++j) {
      satellites[j].Clear();
      StoreFixedText(fresh_[j - 1].name, satellites[j].Bytes(satellite::kName));
      satellites[j].Set(satellite::kPosition, fresh_[j - 1].position);
      satellites[j].Set(satellite::kSatelliteKind, fresh_[j - 1].kind);
    }
  }

  // Membership in the host's direct form.
  void Join(uint16_t channel_number, uint16_t list, uint16_t position) {
    SetDirectListPosition(set_.channel(channel_number), list, position);
  }
  uint16_t PositionIn(uint16_t channel_number, uint16_t list) {
    return ListPositionOf(set_.channel(channel_number), list,
                          ListPositionForm::kDirect);
  }
  std::string ListName(std::size_t k) {
    return ListTvName(set_.settings().FavouriteLists()[k]);
  }
  std::string ProviderName(std::size_t p) {
    return ReadFixedText(set_.settings().Providers()[p].Bytes(provider::kName));
  }

  // Two satellites with a transponder each.
  void AddTwoSatellites() {
    set_.AddSatellite("Astra 19.2E", 192);
    set_.AddSatellite("Hotbird 13.0E", 130);
    set_.AddTransponder(1, 11000, 27500);
    set_.AddTransponder(2, 12000, 27500, 1);
  }

  FakePlatform platform_;
  WorkingFolders folders_;
  ForeignSet set_;
  ConversionSettings conversion_;
  std::vector<FreshSatellite> fresh_;
  std::vector<std::string> markers_;
  std::vector<std::string> form_texts_;
};

}  // namespace tovalu::testing_support

#endif  // TOVALU_CONVERT_CONVERSION_TEST_FIXTURE_H_
