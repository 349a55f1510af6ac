/*
 * Tests AppendDetailsBlock against whole expected texts. DetailsOf builds a settings record with
 * one channel, transponder 7 and satellite 9, fills them from a Tuning and returns the block.
 * Satellite, Terrestrial and Cable build the expected text around the fixed sid 28 and the tuning
 * numbers the cases share, so each case differs from its builder only in the parts it passes in.
 */
#include "document/details_block.h"

#include <gtest/gtest.h>

#include "document/test_settings.h"
#include "records/fixed_text.h"

namespace tovalu {
namespace {

using testing_support::TestSettings;

// Aggregate order matters. A case such as {10, 474, 0, 166, 0, 0, 3} sets delivery system 10, 474
// MHz, symbol rate 0, channel fraction 166, polarisation 0, modulation 0 and PLP id 3.
struct Tuning {
  uint8_t delivery_system;
  int32_t frequency, symbol_rate;
  uint16_t fraction = 0;  // the channel's
  uint8_t polarisation = 0, modulation = 0;
  uint16_t plp_id = 0;
};

// Channel 1 with service id 28 on transponder 7 (with `tuning`) and
// satellite 9 ("Astra 19.2E" at `position`).
std::string DetailsOf(const Tuning& tuning, int16_t position = 192,
                      uint16_t transponder_index = 7) {
  TestSettings settings;
  const Channel channel = settings.channel(1);
  channel.Set(channel::kServiceId, 28);
  // A transponder_index other than 7 points the channel away from the transponder filled below.
  channel.Set(channel::kTransponderIndex, transponder_index);
  channel.Set(channel::kSatelliteIndex, 9);
  const Transponder transponder = settings.transponder(7);
  transponder.Set(transponder::kDeliverySystem, tuning.delivery_system);
  transponder.Set(transponder::kFrequency, tuning.frequency);
  transponder.Set(transponder::kSymbolRate, tuning.symbol_rate);
  // The kHz part is the channel's; the transponder's is another channel's.
  channel.Set(channel::kFrequencyFraction, tuning.fraction);
  transponder.Set(transponder::kFrequencyFraction, 999);
  transponder.Set(transponder::kPolarisation, tuning.polarisation);
  transponder.Set(transponder::kModulation, tuning.modulation);
  transponder.Set(transponder::kPlpId, tuning.plp_id);
  // The name goes into the satellite's fixed-size name field, and the expected satellite line must
  // show it back unchanged.
  StoreFixedText("Astra 19.2E", settings.satellite(9).Bytes(satellite::kName));
  settings.satellite(9).Set(satellite::kPosition, position);
  std::string out;
  AppendDetailsBlock(out, settings.view(), channel);
  return out;
}

constexpr char kOpen[] = "      <details>\r\n";
constexpr char kClose[] = "      </details>\r\n";

std::string Satellite(const char* msys, const char* polarisation,
                      const char* position) {
  return std::string(kOpen) +
         "        <config type=\"satellite\">\r\n"
         "          <sid>28</sid>\r\n"
         "          <msys>" +
         msys +
         "</msys>\r\n"
         "          <symRate>22000</symRate>\r\n"
         "          <p>" +
         polarisation +
         "</p>\r\n"
         "          <transponderFreq>11494</transponderFreq>\r\n"
         "          <satellite position=\"" +
         position +
         "\">Astra 19.2E</satellite>\r\n"
         "        </config>\r\n" +
         kClose;
}

std::string Terrestrial(const char* msys, const char* khz, const char* plp) {
  return std::string(kOpen) +
         "        <config type=\"terrestrial\">\r\n"
         "          <sid>28</sid>\r\n"
         "          <msys>" +
         msys + "</msys>\r\n          <freq>" + khz +
         "</freq>\r\n          <plpid>" + plp +
         "</plpid>\r\n"
         "          <sisoMisoMode/>\r\n"
         "        </config>\r\n" +
         kClose;
}

// The cable cases all pass 346 MHz and fraction 0, which the block writes as 346000 kHz.
std::string Cable(const char* mod) {
  return std::string(kOpen) +
         "        <config type=\"cable\">\r\n"
         "          <sid>28</sid>\r\n"
         "          <freq>346000</freq>\r\n"
         "          <symRate>6900</symRate>\r\n"
         "          <mod>" +
         mod + "</mod>\r\n        </config>\r\n" + kClose;
}

TEST(DetailsBlock, WritesTheGroupOfTheTranspondersDeliverySystem) {
  struct Case {
    const char* name;
    Tuning tuning;
    std::string expected;
  };
  // Code 13 is in the satellite group but is not 9, so it gives dvb-s; its polarisation 2 is not
  // 0, so it gives v. On code 2, modulation 12 gives 256 and 9 gives 32, but codes 5 and 11 write
  // 16 whatever the modulation. Code 4 is in no group.
  const Case cases[] = {
      {"DVB-S2", {9, 11494, 22000}, Satellite("dvb-s2", "h", "192")},
      {"DVB-S", {0, 11494, 22000, 0, 1}, Satellite("dvb-s", "v", "192")},
      {"code 13", {13, 11494, 22000, 0, 2}, Satellite("dvb-s", "v", "192")},
      {"DVB-T", {1, 506, 0}, Terrestrial("dvb-t", "506000", "0")},
      {"DVB-T2 with fraction",
       {10, 474, 0, 166, 0, 0, 3},
       Terrestrial("dvb-t2", "474166", "3")},
      {"cable 256", {2, 346, 6900, 0, 0, 12}, Cable("256")},
      {"cable 32", {2, 346, 6900, 0, 0, 9}, Cable("32")},
      {"cable unknown code", {2, 346, 6900, 0, 0, 7}, Cable("16")},
      {"cable code 5", {5, 346, 6900, 0, 0, 12}, Cable("16")},
      {"cable code 11", {11, 346, 6900, 0, 0, 10}, Cable("16")},
      {"no group", {4, 11494, 22000}, std::string(kOpen) + kClose},
      {"internet link code", {12, 0, 0}, std::string(kOpen) + kClose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DetailsOf(c.tuning), c.expected);
  }
}

TEST(DetailsBlock, PositionIsUnsigned) {
  // Position -50, stored in 16 bits, is read as unsigned: 65536 - 50 = 65486.
  EXPECT_EQ(DetailsOf({0, 11494, 22000}, -50),
            Satellite("dvb-s", "h", "65486"));
}

TEST(DetailsBlock, TransponderOutsideTheTableGivesNoConfig) {
  // Index 10001 misses the transponder table, so even a satellite tuning leaves only the two
  // enclosing lines.
  EXPECT_EQ(DetailsOf({0, 11494, 22000}, 192, 10001),
            std::string(kOpen) + kClose);
}

}  // namespace
}  // namespace tovalu
