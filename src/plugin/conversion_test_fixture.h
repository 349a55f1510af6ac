// For the conversion's end-to-end tests: a foreign set in the host's records,
// a plug-in started as the host starts it (its own editor information and its
// satellite load), and a conversion run that records its markers and form
// texts.
#ifndef TOVALU_PLUGIN_CONVERSION_TEST_FIXTURE_H_
#define TOVALU_PLUGIN_CONVERSION_TEST_FIXTURE_H_

#include <string>
#include <string_view>
#include <vector>

#include "convert/conversion_settings.h"
#include "convert/convert_procedure.h"
#include "convert/foreign_set_test_support.h"
#include "document/satellite_store.h"
#include "gtest/gtest.h"
#include "platform/fake/fake_platform.h"
#include "plugin/plugin.h"
#include "records/list_positions.h"
#include "testing/in_process_host.h"

namespace tovalu::testing_support {

class ConversionTest : public ::testing::Test {
 protected:
  ConversionTest()
      : editor_(platform_, InProcessHost::StartUp::kBaseVersionOnly),
        plugin_(editor_.plugin()) {}

  void SetUp() override { StartUp(); }

  // ExportEditorInformation as the host calls it; the conversion then runs
  // on the values the plug-in gave the host.
  void StartUp() {
    plugin_.EditorInformation(editor_.editor_information().data());
    conversion_ =
        ReadConversionSettings(plugin_.editor_information_copy().data());
  }

  // The plug-in lets 4500 channels through; tests of the larger tables lift
  // that bound to the settings record's 20000.
  void LiftChannelBound() { conversion_.channel_bound = 20000; }

  // Publishes the foreign set to the host and converts it.
  void Convert(int32_t option_word, int32_t tolerance = 0,
               int host_build = 250) {
    set_.settings().Set(settings_record::kConversionOptions, option_word);
    set_.Publish();
    ConvertPublished(tolerance, host_build);
  }
  // Converts what the host holds now, with the plug-in's satellite load.
  void ConvertPublished(int32_t tolerance = 0, int host_build = 250) {
    ConversionHost io{
        platform_, plugin_.working_folders(),
        [&](const char* marker) { markers_.push_back(marker); },
        [&](HostContextView<> host) { plugin_.LoadSat(host.data(), -1); },
        [&](const std::string& text) { form_texts_.push_back(text); }};
    ConvertSettings(set_.host(), set_.settings(), host_build, tolerance,
                    conversion_, io);
  }

  // Puts `document` where ExportSaveSat keeps the stored satellite set.
  void StoreSatelliteSet(std::string_view document) {
    platform_.files[StoredSetPath(plugin_.working_folders().AppDataFolder)] =
        std::string(document);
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
  // The editor that started the plug-in; the foreign set has records of its
  // own.
  InProcessHost editor_;
  Plugin& plugin_;
  ForeignSet set_;
  ConversionSettings conversion_;
  std::vector<std::string> markers_;
  std::vector<std::string> form_texts_;
};

}  // namespace tovalu::testing_support

#endif  // TOVALU_PLUGIN_CONVERSION_TEST_FIXTURE_H_
