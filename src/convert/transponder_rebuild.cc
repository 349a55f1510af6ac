/*
 * Rebuilds the transponder table from the channels. Each channel below the marker types is reset
 * to the target's fixed values and turned into a Candidate of its tuning. It then gets the
 * lowest-numbered existing transponder that matches or, while the table has room, a new one
 * appended from the candidate. TransponderSearch indexes transponders by the fields a match needs
 * equal plus a frequency bucket. New transponders are fed to the search as they are stored, so
 * later channels can share them. Delivery systems are relabelled before anything is read, and each
 * system's FieldFlags decide whether SystemExtra separates transponders.
 */
#include "convert/transponder_rebuild.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "convert/channel_defaults.h"
#include "convert/conversion_work.h"
#include "convert/delivery_mapping.h"
#include "convert/target_sets.h"
#include "convert/untuned_channels.h"
#include "document/value_codes.h"
#include "records/delivery_systems.h"
#include "records/fixed_text.h"

namespace tovalu {
namespace {

// FieldFlags bit: transponders of this system differ by SystemExtra.
constexpr uint32_t kSystemExtraFlag = 0x200;
constexpr std::size_t kDeliverySystemRecords = 11;  // codes 0 to 10
// HostByte42 of this value widens the genre bound.
constexpr uint8_t kWideGenreHost = 12;
constexpr int32_t kWideGenreBound = 255;
constexpr uint8_t kRadioType = 2;
// Video PID that CleanChannel gives every channel of kRadioType.
constexpr uint16_t kNoVideoPid = 8191;
// Int439 becomes kInt439WithDefaultBit when bit 0 of channel_default_word is set, else kInt439.
constexpr int32_t kInt439 = 3;
constexpr int32_t kInt439WithDefaultBit = 1;

// What a channel's transponder must be.
struct Candidate {
  int32_t frequency = 0;
  int32_t symbol_rate = 0;
  // The channel's key plus one, with unsigned wraparound. Stored transponders hold keys in the
  // same shifted form, so the two compare directly.
  int32_t key_value = 0;
  uint16_t network_word = 0;
  uint16_t stream_word = 0;
  uint16_t satellite = 0;
  uint8_t system = 0;
  uint8_t polarisation = 0;
  uint8_t modulation = 0;
  uint8_t extra = 0;
  uint8_t keep_tuning = 0;
};

// The fields a match needs equal, with the frequency's tolerance bucket.
struct BucketKey {
  // Frequency divided by reach + 1, rounded toward minus infinity. Two frequencies within reach of
  // each other therefore fall in the same or adjacent buckets.
  int64_t frequency_bucket;
  // Zero unless match_key is 1, so keys separate buckets only then.
  int32_t key_value;
  uint16_t satellite;
  uint8_t system;
  uint8_t polarisation;
  uint8_t extra;
  bool operator==(const BucketKey&) const = default;
};

struct BucketKeyHash {
  std::size_t operator()(const BucketKey& k) const {
    uint64_t h =
        static_cast<uint64_t>(k.frequency_bucket) * 0x9E3779B97F4A7C15u;
    h ^= (uint64_t{k.satellite} << 24 | uint64_t{k.system} << 16 |
          uint64_t{k.polarisation} << 8 | k.extra) +
         0x632BE59BD9B4E019u + (h << 6) + (h >> 2);
    h ^= static_cast<uint32_t>(k.key_value) * 0xC2B2AE3D27D4EB4Fu;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

// The transponders by the fields a match needs equal, each bucket in table
// order, so that the first match is the lowest number among three buckets.
class TransponderSearch {
 public:
  // Adds transponders 1 to ClampedCount in order, so each bucket list is ascending. Transponders
  // appended later through Add carry higher numbers and keep that order.
  TransponderSearch(Table<settings_record::TransponderTable> transponders,
                    const ConversionSettings& conversion, int32_t tolerance,
                    const std::array<uint32_t, kDeliverySystemRecords>& flags)
      : transponders_(transponders),
        conversion_(conversion),
        reach_(kToleranceSteps * tolerance),
        flags_(flags) {
    for (std::size_t t = 1; t <= transponders.ClampedCount(); ++t) Add(t);
  }

  // The first transponder that matches `candidate`, after filling its empty
  // network and stream words from it; 0 when none does.
  std::size_t FindFirst(const Candidate& candidate) {
    // A negative tolerance matches nothing, so every channel makes its own transponder.
    if (reach_ < 0) return 0;
    BucketKey key = KeyOf(candidate);
    std::size_t first = 0;
    // Any match lies in the key's bucket or a neighbour. With tolerance 2 (reach 10, width 11),
    // channel 11000 is in bucket 1000 and transponder 10990 in bucket 999, still 10 apart and
    // matching.
    for (int64_t d = -1; d <= 1; ++d) {
      BucketKey near = key;
      near.frequency_bucket += d;
      const auto bucket = buckets_.find(near);
      if (bucket == buckets_.end()) continue;
      for (const uint16_t t : bucket->second) {
        // Lists are ascending, so once a bucket reaches the best number found so far, nothing
        // later in it can win. A match in a later bucket only replaces a higher number, so the
        // result is the lowest match over all three buckets.
        if (first != 0 && t >= first) break;
        if (Matches(transponders_[t], candidate)) {
          first = t;
          break;
        }
      }
    }
    // Words are not part of BucketKey, so filling them leaves every bucket valid.
    if (first != 0) FillWords(transponders_[first], candidate);
    return first;
  }

  // Must be called for each new transponder after its fields are stored, since the key is read
  // from them. Otherwise later channels cannot find it.
  void Add(std::size_t t) {
    const ConstTransponder tr = transponders_[t];
    Candidate as_candidate;
    as_candidate.frequency = tr.Get(transponder::kFrequency);
    as_candidate.key_value = tr.Get(transponder::kKeyValue);
    as_candidate.satellite = tr.Get(transponder::kSatelliteIndex);
    as_candidate.system = tr.Get(transponder::kDeliverySystem);
    as_candidate.polarisation = tr.Get(transponder::kPolarisation);
    as_candidate.extra = tr.Get(transponder::kSystemExtra);
    buckets_[KeyOf(as_candidate)].push_back(static_cast<uint16_t>(t));
  }

 private:
  bool ComparesExtra(uint8_t system) const {
    // Systems above 10 have no record and so no flag.
    return system < flags_.size() && (flags_[system] & kSystemExtraFlag) != 0;
  }

  BucketKey KeyOf(const Candidate& c) const {
    const int64_t width = reach_ + 1;
    const int64_t f = c.frequency;
    // Floor division keeps negative frequencies in order: with width 11, -5 gives bucket -1 and 5
    // gives bucket 0, which are neighbours.
    return {f >= 0 ? f / width : -((-f + width - 1) / width),
            conversion_.match_key == 1 ? c.key_value : 0,
            c.satellite,
            c.system,
            c.polarisation,
            ComparesExtra(c.system) ? c.extra : uint8_t{0}};
  }

  // Zero on either side acts as a wildcard; only two different nonzero words disagree.
  static bool WordAgrees(uint16_t transponder_word, uint16_t candidate_word) {
    return transponder_word == 0 || candidate_word == 0 ||
           transponder_word == candidate_word;
  }

  // Rechecks what the bucket only approximates. An adjacent bucket can hold frequencies up to 2 x
  // reach + 1 away, and the symbol rate is not in the key at all.
  bool Matches(ConstTransponder tr, const Candidate& c) const {
    const int64_t df = int64_t{tr.Get(transponder::kFrequency)} - c.frequency;
    const int64_t ds =
        int64_t{tr.Get(transponder::kSymbolRate)} - c.symbol_rate;
    if (std::llabs(df) > reach_ || std::llabs(ds) > reach_) return false;
    if (conversion_.match_network_word != 0 &&
        !WordAgrees(tr.Get(transponder::kNetworkWord), c.network_word))
      return false;
    if (conversion_.match_stream_word != 0 &&
        !WordAgrees(tr.Get(transponder::kStreamWord), c.stream_word))
      return false;
    // A transponder with modulation 0 accepts any channel. A channel with 0 does not match a
    // transponder with a nonzero modulation.
    const uint8_t modulation = tr.Get(transponder::kModulation);
    return modulation == 0 || modulation == c.modulation;
  }

  // Fills only empty words, and only those that are compared; a candidate word of 0 leaves the
  // word empty. Later channels then compare against the filled word.
  void FillWords(Transponder tr, const Candidate& c) const {
    if (conversion_.match_network_word != 0 &&
        tr.Get(transponder::kNetworkWord) == 0)
      tr.Set(transponder::kNetworkWord, c.network_word);
    if (conversion_.match_stream_word != 0 &&
        tr.Get(transponder::kStreamWord) == 0)
      tr.Set(transponder::kStreamWord, c.stream_word);
  }

  Table<settings_record::TransponderTable> transponders_;
  // Held by reference: the search must not outlive the settings and flag array it is built from,
  // both of which belong to RebuildTransponders.
  const ConversionSettings& conversion_;
  int64_t reach_;
  const std::array<uint32_t, kDeliverySystemRecords>& flags_;
  std::unordered_map<BucketKey, std::vector<uint16_t>, BucketKeyHash> buckets_;
};

// A host byte 42 equal to kWideGenreHost replaces the configured bound with 255; the result is
// never below 1.
int32_t GenreBound(ConstSettingsRecordView settings,
                   const ConversionSettings& conversion) {
  const int32_t bound = settings.HostInformation().Get(
                            host_information::kHostByte42) == kWideGenreHost
                            ? kWideGenreBound
                            : conversion.genre_bound;
  return std::max(bound, 1);
}

// The channel as the target keeps it, before it looks for its transponder.
void CleanChannel(SettingsRecordView<> settings, std::size_t n,
                  const ConversionSettings& conversion, int32_t genre_bound) {
  const auto channels = settings.Channels();
  const Channel c = channels[n];
  c.Set(channel::kDeleteMark, kRebuiltMark);
  // Unless byte 117 is kept, a channel with byte 117 or 118 set moves to satellite 1 and gets its
  // slot number in the low bits of its service id.
  if (conversion.keep_byte117 == 0 &&
      (c.Get(channel::kByte118) != 0 || c.Get(channel::kByte117) != 0)) {
    c.Set(channel::kByte117, 1);
    c.Set(channel::kSatelliteIndex, 1);
    c.SetLowBits(channel::kServiceId, n);  // the slot number as the id
  }
  // When the key is compared but not taken from the channel, it becomes word 84 of the channel's
  // satellite, or 1 when that index is no satellite entry.
  if (conversion.match_key != 0 && conversion.key_from_channel == 0) {
    const auto satellites = settings.Satellites();
    const uint16_t s = c.Get(channel::kSatelliteIndex);
    c.Set(channel::kKeyValue,
          satellites.Contains(s) ? satellites[s].Get(satellite::kWord84) : 1);
  }
  c.Set(channel::kInt401, 0);
  c.Set(channel::kWord449, 0);
  c.Set(channel::kWord166, 0);
  c.Set(channel::kByte383, 1);
  c.Set(channel::kWord164, 1);
  c.Set(channel::kWord168, 1);
  c.Set(channel::kInt439, (conversion.channel_default_word & 1) != 0
                              ? kInt439WithDefaultBit
                              : kInt439);
  c.Set(channel::kWord125, 0);
  c.Set(channel::kWord129, 0);
  c.Set(channel::kWord133, 0);
  c.Set(channel::kWord137, 0);
  // Without genres (bound 0) the index wraps to 65535, as the bound's word.
  c.SetLowBits(channel::kGenreIndex,
               std::min<int32_t>(c.Get(channel::kGenreIndex), genre_bound - 1));
  CleanChannelName(c);
  if (c.Get(channel::kServiceType) == kRadioType)
    c.Set(channel::kVideoPid, kNoVideoPid);
  c.Set(channel::kByte119, 1);
  // A byte-117 channel after the first takes the satellite of the slot before it. That slot,
  // unless it is a marker, was already cleaned earlier in this pass.
  if (c.Get(channel::kByte117) != 0 && n > 1) {
    c.Set(channel::kSatelliteIndex,
          channels[n - 1].Get(channel::kSatelliteIndex));
  }
}

Candidate CandidateOf(ConstChannel c) {
  Candidate candidate;
  candidate.frequency = c.Get(channel::kFrequency);
  // Computed unsigned, so the top value wraps to 0 instead of overflowing.
  candidate.key_value = static_cast<int32_t>(
      static_cast<uint32_t>(c.Get(channel::kKeyValue)) + 1u);
  candidate.symbol_rate = c.Get(channel::kSymbolRate);
  candidate.network_word = c.Get(channel::kNetworkWord);
  candidate.stream_word = c.Get(channel::kStreamWord);
  candidate.system = c.Get(channel::kDeliverySystem);
  candidate.polarisation = c.Get(channel::kPolarisation);
  candidate.modulation = c.Get(channel::kModulation);
  candidate.satellite = c.Get(channel::kSatelliteIndex);
  candidate.extra = c.Get(channel::kSystemExtra);
  candidate.keep_tuning = c.Get(channel::kKeepTuning);
  // A kept tuning matches only transponders whose symbol rate is within reach of 0 and whose
  // modulation is 0; its words become wildcards.
  if (candidate.keep_tuning != 0) {
    candidate.symbol_rate = 0;
    candidate.modulation = 0;
    candidate.network_word = 0;
    candidate.stream_word = 0;
  }
  return candidate;
}

// Clears first so nothing of a previous entry in this slot survives; the new transponder holds
// exactly the candidate, with the key already shifted by one.
void StoreCandidate(Transponder tr, const Candidate& c) {
  tr.Clear();
  tr.Set(transponder::kFrequency, c.frequency);
  tr.Set(transponder::kKeyValue, c.key_value);
  tr.Set(transponder::kSymbolRate, c.symbol_rate);
  tr.Set(transponder::kNetworkWord, c.network_word);
  tr.Set(transponder::kStreamWord, c.stream_word);
  tr.Set(transponder::kDeliverySystem, c.system);
  tr.Set(transponder::kPolarisation, c.polarisation);
  tr.Set(transponder::kModulation, c.modulation);
  tr.Set(transponder::kSatelliteIndex, c.satellite);
  tr.Set(transponder::kSystemExtra, c.extra);
  tr.Set(transponder::kKeepTuning, c.keep_tuning);
}

}  // namespace

RebuildOutcome RebuildTransponders(SettingsRecordView<> settings,
                                   const ConversionSettings& conversion,
                                   int32_t tolerance) {
  RebuildOutcome outcome;
  // Runs before any channel is read, so candidates carry the relabelled codes: with B = {0, 8}, a
  // channel on 9 ends on a transponder of system 8.
  outcome.labelled_psk8 =
      RelabelDeliverySystems(settings, conversion.sets.delivery_systems);
  std::size_t& unplaced = outcome.channels_without_transponder;

  std::array<uint32_t, kDeliverySystemRecords> flags{};
  const auto satellites = settings.Satellites();
  // The records of codes 0 to 10 lie in the satellite table from kDeliverySystemBaseSlot on; only
  // their FieldFlags are needed.
  for (std::size_t d = 0; d < flags.size(); ++d) {
    flags[d] =
        ConstDeliverySystem(satellites[kDeliverySystemBaseSlot + d].data())
            .Get(delivery_system::kFieldFlags);
  }
  const int32_t genre_bound = GenreBound(settings, conversion);
  const auto transponders = settings.Transponders();
  TransponderSearch search(transponders, conversion, tolerance, flags);

  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();
  for (std::size_t n = 1; n <= count; ++n) {
    const Channel c = channels[n];
    // Marker types are left wholly untouched: no cleaning, no mark and no change of transponder.
    if (c.Get(channel::kServiceType) >= kTvMarkerType) continue;
    // Decided before CleanChannel changes the channel's fields.
    const bool untuned = IsUntunedChannel(c);
    CleanChannel(settings, n, conversion, genre_bound);
    const Candidate candidate = CandidateOf(c);
    if (satellites.Contains(candidate.satellite))
      satellites[candidate.satellite].Set(satellite::kByte143, 1);

    // A link is tuned by its URL and an online service by the receiver:
    // neither has a transponder to find.
    if (untuned) {
      c.Set(channel::kTransponderIndex, 0);
      continue;
    }
    if (const std::size_t match = search.FindFirst(candidate); match != 0) {
      c.Set(channel::kTransponderIndex, static_cast<uint16_t>(match));
      continue;
    }
    const std::size_t next = std::size_t{transponders.Count()} + 1;
    if (next > kMaxTransponders) {
      // A full table: the channel keeps a transponder only when its old one
      // is still an entry; a stale number would name another one later.
      if (!transponders.Holds(c.Get(channel::kTransponderIndex)))
        c.Set(channel::kTransponderIndex, 0);
      ++unplaced;
      continue;
    }
    // Store, count, index, then point the channel there; Add reads the stored fields, so it must
    // follow StoreCandidate.
    StoreCandidate(transponders[next], candidate);
    transponders.SetCount(static_cast<uint16_t>(next));
    search.Add(next);
    c.Set(channel::kTransponderIndex, static_cast<uint16_t>(next));
  }
  return outcome;
}

}  // namespace tovalu
