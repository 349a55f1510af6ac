// Our own sample set converted as the host converts it and saved: with no
// option every channel comes back as it was (name, link URL, frequency,
// satellite, lists, provider), and each single option changes only what it
// is about.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "document/value_codes.h"
#include "gtest/gtest.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"
#include "records/record_copy.h"
#include "testing/fake_host.h"
#include "testing/fixture_files.h"

namespace tovalu {
namespace {

using testing_support::FakeHost;
using testing_support::InProcessHost;
using testing_support::ReadFileBytes;

constexpr const char* kExtensions[] = {".tvtpp", ".rdtpp", ".lktpp"};
constexpr char kSampleName[] = "Sample";
constexpr char kSample[] = "/samples/Sample.tvtpp";
constexpr char kConverted[] = "/converted/Set.tvtpp";

// What a channel is to the user. Each option may change some of these.
enum Fact : unsigned {
  kName = 1 << 0,
  kLink = 1 << 1,       // delivery system 12 and the URL
  kFrequency = 1 << 2,  // and the delivery system of a channel that is tuned
  kSatellite = 1 << 3,  // name and position
  kLists = 1 << 4,      // list names and the order within each list
  kProvider = 1 << 5,   // the provider's name
  kOrder = 1 << 6,      // the channels' order
  kTuning = 1 << 7,   // service id, symbol rate, polarisation, modulation, kHz
  kDetails = 1 << 8,  // TV or radio, parent lock, regional name
  // The EPG mark, the children's lock and the genre: every conversion clears
  // them, as another receiver's set holds its own values there.
  kMarks = 1 << 9,
};

struct ChannelFacts {
  std::string name;
  bool link = false;
  std::string url;
  // A link's switches: its URL hidden, a web site rather than a stream.
  uint8_t hide_url = 0;
  uint8_t website = 0;
  uint8_t system = 0;
  int32_t frequency = 0;
  std::string satellite;
  int32_t position = 0;
  // (list name, rank of the channel among the list's members by position)
  std::vector<std::pair<std::string, std::size_t>> lists;
  std::string provider;
  // Tuning beyond the frequency.
  uint16_t service_id = 0;
  uint16_t symbol_rate = 0;
  uint8_t polarisation = 0;
  uint8_t modulation = 0;
  uint16_t khz = 0;
  // What the user set or the receiver shows.
  bool radio = false;
  int16_t epg_marked = 0;
  uint8_t child_lock = 0;
  uint8_t parent_lock = 0;
  std::string genre;
  std::string regional;

  // A copy without the facts in `may_change`, for comparing.
  ChannelFacts Kept(unsigned may_change) const {
    ChannelFacts kept = *this;
    const auto drop = [&](Fact f) { return (may_change & f) != 0; };
    if (drop(kName)) kept.name.clear();
    if (drop(kLink)) {
      kept.link = false;
      kept.url.clear();
      kept.hide_url = kept.website = 0;
    }
    if (drop(kFrequency)) kept.system = 0, kept.frequency = 0;
    if (drop(kSatellite)) kept.satellite.clear(), kept.position = 0;
    if (drop(kLists)) kept.lists.clear();
    if (drop(kProvider)) kept.provider.clear();
    if (drop(kTuning)) {
      kept.service_id = kept.symbol_rate = kept.khz = 0;
      kept.polarisation = kept.modulation = 0;
    }
    if (drop(kDetails)) {
      kept.radio = false;
      kept.parent_lock = 0;
      kept.regional.clear();
    }
    if (drop(kMarks)) {
      kept.epg_marked = 0;
      kept.child_lock = 0;
      kept.genre.clear();
    }
    return kept;
  }
  auto operator<=>(const ChannelFacts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ChannelFacts& c) {
  out << '"' << c.name << '"';
  if (c.link) {
    return out << " link " << c.url << (c.hide_url ? " hidden" : "")
               << (c.website ? " website" : "");
  }
  out << " system " << int{c.system} << " at " << c.frequency << " on "
      << c.satellite << " (" << c.position << ")";
  for (const auto& [list, rank] : c.lists)
    out << " [" << list << " #" << rank << "]";
  out << " provider \"" << c.provider << '"';
  out << " sid " << c.service_id << " sr " << c.symbol_rate << " pol "
      << int{c.polarisation} << " mod " << int{c.modulation} << " khz "
      << c.khz;
  return out << (c.radio ? " radio" : " tv") << " epg " << c.epg_marked
             << " locks " << int{c.child_lock} << "/" << int{c.parent_lock}
             << " genre \"" << c.genre << "\" regional \"" << c.regional << '"';
}

// The channels of the set a host holds after an open.
std::vector<ChannelFacts> FactsOf(FakeHost& host) {
  const auto settings = host.settings();
  const auto channels = settings.Channels();
  const auto satellites = settings.Satellites();
  const auto providers = settings.Providers();
  const auto lists = settings.FavouriteLists();
  const std::vector<std::string>& urls = host.plugin().reader_lists().urls;

  std::vector<ChannelFacts> facts(channels.ClampedCount());
  // Members of each list by position, then channel number.
  std::map<uint16_t, std::vector<std::pair<uint16_t, std::size_t>>> members;
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const ConstChannel c = channels[n];
    ChannelFacts& f = facts[n - 1];
    f.name = ReadFixedText(c.Bytes(channel::kName));
    f.system = c.Get(channel::kDeliverySystem);
    f.link = f.system == kInternetLinkSystem;
    if (f.link) {
      const uint16_t id = static_cast<uint16_t>(c.Get(channel::kServiceId));
      f.url = id >= 1 && id <= urls.size() ? urls[id - 1] : "<no url>";
      f.hide_url = c.Get(channel::kHideUrl);
      f.website = c.Get(channel::kIsWebsite);
      f.system = 0;
    } else {
      f.frequency = c.Get(channel::kFrequency);
      const uint16_t s = c.Get(channel::kSatelliteIndex);
      if (satellites.Holds(s)) {
        f.satellite = ReadFixedText(satellites[s].Bytes(satellite::kName));
        f.position = satellites[s].Get(satellite::kPosition);
      } else {
        f.satellite = "<satellite " + std::to_string(s) + ">";
      }
    }
    if (!f.link) {
      f.service_id = c.Get(channel::kServiceId);
      f.symbol_rate = c.Get(channel::kSymbolRate);
      f.polarisation = c.Get(channel::kPolarisation);
      f.modulation = c.Get(channel::kModulation);
      f.khz = c.Get(channel::kFrequencyFraction);
    }
    const uint8_t type = c.Get(channel::kServiceType);
    f.radio = type == 2 || type == 10 || type == 255;
    f.epg_marked = c.Get(channel::kEpgMarked);
    f.child_lock = c.Get(channel::kChildLock);
    f.parent_lock = c.Get(channel::kParentLock);
    const auto entry = [](const std::vector<std::string>& texts, uint16_t n) {
      return n >= 1 && n <= texts.size() ? texts[n - 1] : std::string();
    };
    f.genre =
        entry(host.plugin().reader_lists().genres, c.Get(channel::kGenreIndex));
    f.regional = entry(host.plugin().reader_lists().regionals,
                       c.Get(channel::kRegionalIndex));
    const uint16_t p = c.Get(channel::kProviderIndex);
    if (providers.Holds(p))
      f.provider = ReadFixedText(providers[p].Bytes(provider::kName));
    ForEachListPosition(c, ListPositionForm::kDirect,
                        [&](uint16_t list, uint16_t position, std::size_t) {
                          members[list].push_back({position, n});
                        });
  }
  for (auto& [list, in_list] : members) {
    std::sort(in_list.begin(), in_list.end());
    const std::string name = lists.Holds(list)
                                 ? ListTvName(lists[list])
                                 : "<list " + std::to_string(list) + ">";
    for (std::size_t rank = 0; rank < in_list.size(); ++rank)
      facts[in_list[rank].second - 1].lists.push_back({name, rank + 1});
  }
  for (ChannelFacts& f : facts) std::sort(f.lists.begin(), f.lists.end());
  return facts;
}

// Puts set `name` (our sample, or a fixture set) into the host's files;
// returns the path of its TV file.
std::string AddSet(FakeHost& host, const std::string& name) {
  if (name != kSampleName) return host.AddFixture(name);
  const std::filesystem::path samples =
      std::filesystem::path(TOVALU_FIXTURES).parent_path().parent_path() /
      "samples";
  host.platform().AddFolderChain("/samples/");
  for (const char* extension : kExtensions) {
    host.platform().files[std::string("/samples/Sample") + extension] =
        ReadFileBytes((samples / (std::string("Sample") + extension)).string());
  }
  return kSample;
}

// Opens the set `files` holds at `path` in a fresh host.
std::vector<ChannelFacts> Reopened(
    const std::map<std::string, std::string>& files, const std::string& path) {
  FakeHost host;
  host.platform().AddFolderChain(
      std::filesystem::path(path).parent_path().string() + "/");
  const std::string stem = std::filesystem::path(path).replace_extension();
  for (const char* extension : kExtensions) {
    const auto file = files.find(stem + extension);
    if (file != files.end()) host.platform().files[file->first] = file->second;
  }
  EXPECT_TRUE(host.Open(path));
  return FactsOf(host);
}

struct Conversion {
  std::vector<ChannelFacts> channels;  // the saved set, opened again
  std::vector<std::string> messages;
};

// As `stc convert --satellites Sample.tvtpp` does with the sample's own
// records: the sample is stored as the satellite set, its records go to the
// host with the option word, the host converts and saves.
Conversion ConvertSet(const std::string& name, int32_t option_word) {
  FakeHost host;
  EXPECT_TRUE(host.Open(AddSet(host, name)));
  host.platform().messages.clear();  // what the open told
  host.plugin().SaveSat(host.host_bytes().data(), InProcessHost::kWorkCopy);
  const auto settings = host.settings();
  settings.Set(settings_record::kConversionOptions, option_word);
  CopySettingsToHost(host.host(), settings);
  host.plugin().Convert(host.host_bytes().data(), 0, nullptr);
  host.platform().AddFolderChain("/converted/");
  host.Save(kConverted);
  return {Reopened(host.platform().files, kConverted),
          host.platform().messages};
}

std::vector<ChannelFacts> OpenedSet(const std::string& name) {
  FakeHost host;
  EXPECT_TRUE(host.Open(AddSet(host, name)));
  return FactsOf(host);
}

struct OptionCase {
  int32_t option_word;
  unsigned may_change;  // Facts
  // The option appends copies of listed channels after the originals.
  bool adds_copies = false;
  // Words every line of the conversion's message holds; nullptr: no message.
  const char* may_tell = nullptr;
};

// The lines of the conversion's message that do not hold `may_tell`.
std::vector<std::string> UnexpectedLines(
    const std::vector<std::string>& messages, const char* may_tell) {
  std::vector<std::string> unexpected;
  for (const std::string& message : messages) {
    std::size_t at = message.find("\r\n- ");
    if (at == std::string::npos || may_tell == nullptr) {
      unexpected.push_back(message);
      continue;
    }
    while (at != std::string::npos) {
      const std::size_t next = message.find("\r\n- ", at + 1);
      const std::string line = message.substr(at + 4, next - at - 4);
      if (line.find(may_tell) == std::string::npos) unexpected.push_back(line);
      at = next;
    }
  }
  return unexpected;
}

std::ostream& operator<<(std::ostream& out, const OptionCase& c) {
  return out << "option 0x" << std::hex << c.option_word;
}

class ConversionProperty
    : public ::testing::TestWithParam<std::tuple<const char*, OptionCase>> {};

TEST_P(ConversionProperty, ChangesOnlyWhatTheOptionIsAbout) {
  const std::string set = std::get<0>(GetParam());
  const OptionCase& option = std::get<1>(GetParam());
  const std::vector<ChannelFacts> before = OpenedSet(set);
  ASSERT_FALSE(before.empty());
  const Conversion after = ConvertSet(set, option.option_word);
  EXPECT_EQ(UnexpectedLines(after.messages, option.may_tell),
            std::vector<std::string>{});

  const unsigned may_change = option.may_change | kMarks;
  std::vector<ChannelFacts> originals = after.channels;
  std::vector<ChannelFacts> copies;
  if (option.adds_copies) {
    // The saved set holds TV, radio and links apart, so the copies come back
    // among the originals: each original takes the first channel that still
    // matches it, and what is left are the copies.
    std::vector<ChannelFacts> left = after.channels;
    originals.clear();
    for (const ChannelFacts& original : before) {
      const auto found =
          std::find_if(left.begin(), left.end(), [&](const ChannelFacts& c) {
            return c.Kept(may_change) == original.Kept(may_change);
          });
      if (found == left.end()) continue;
      originals.push_back(*found);
      left.erase(found);
    }
    copies = std::move(left);
    if (originals.size() < before.size()) {
      // Not every original came back: shown below, in order.
      originals = after.channels;
      originals.resize(std::min(originals.size(), before.size()));
    } else {
      originals = before;
    }
  }
  ASSERT_EQ(originals.size(), before.size());
  if ((may_change & kOrder) != 0) {
    // The same channels in another order: compare them sorted.
    const auto by_kept = [&](const ChannelFacts& a, const ChannelFacts& b) {
      return a.Kept(may_change) < b.Kept(may_change);
    };
    std::vector<ChannelFacts> sorted_before = before;
    std::sort(sorted_before.begin(), sorted_before.end(), by_kept);
    std::sort(originals.begin(), originals.end(), by_kept);
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_TRUE(sorted_before[i].Kept(may_change) ==
                  originals[i].Kept(may_change))
          << "before: " << sorted_before[i] << "\nafter:  " << originals[i];
    }
  } else {
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_TRUE(before[i].Kept(may_change) == originals[i].Kept(may_change))
          << "channel " << i + 1 << "\nbefore: " << before[i]
          << "\nafter:  " << originals[i];
    }
  }
  // Each copy is a listed channel, tuned as its source and at its source's
  // position, in no list. (The document holds satellites by position: the
  // list's satellite comes back as the one at that position.)
  for (const ChannelFacts& copy : copies) {
    const auto source = std::find_if(
        before.begin(), before.end(), [&](const ChannelFacts& original) {
          return original.name == copy.name && original.link == copy.link &&
                 original.url == copy.url &&
                 original.frequency == copy.frequency &&
                 original.system == copy.system && !original.lists.empty();
        });
    ASSERT_NE(source, before.end()) << "copy " << copy;
    EXPECT_TRUE(copy.lists.empty()) << copy;
    EXPECT_EQ(copy.position, source->position)
        << "copy " << copy << "\nsource " << *source;
  }
  // One copy for each membership in a list.
  std::size_t memberships = 0;
  for (const ChannelFacts& original : before)
    memberships += original.lists.size();
  EXPECT_EQ(copies.size(), option.adds_copies ? memberships : 0);
}

// Lists made from groups may be more than the receiver keeps.
constexpr char kListsCut[] = "favourite lists with channels above";

const OptionCase kSingleOptions[] = {
    {0x0000, 0},
    {0x0001, kOrder},
    {0x0004, kLists, false, kListsCut},
    {0x0010, kProvider},
    {0x0020, kProvider},
    {0x0040, kLists, false, kListsCut},
    {0x0080, 0},
    {0x0200, 0},
    {0x0400, 0, /*adds_copies=*/true},
};

// Our sample and every fixture set that opens, but cut_short: its last
// channel lost its tuning with the cut, and like every channel on no
// satellite it goes to the last satellite.
const char* const kSets[] = {
    kSampleName,         "satellite",
    "terrestrial_cable", "links",
    "typed_style",       "names",
    "list_names",        "duplicate_positions",
    "tv_only",           "round_trip_plain",
    "round_trip_typed",  "renumbered",
    "check_losses",      "csv_names",
    "junk_companion",    "stand_ins",
};

INSTANTIATE_TEST_SUITE_P(
    SingleOptions, ConversionProperty,
    ::testing::Combine(::testing::ValuesIn(kSets),
                       ::testing::ValuesIn(kSingleOptions)),
    [](const auto& info) {
      std::string name = std::get<0>(info.param);
      name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
      char option[16];
      std::snprintf(option, sizeof option, "Option%04X",
                    std::get<1>(info.param).option_word);
      return name + option;
    });

}  // namespace
}  // namespace tovalu
