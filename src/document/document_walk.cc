// The element rules applied line by line. Lookups that the format defines as
// "the first entry with this text" are hash maps that keep the first entry.
#include "document/document_walk.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <optional>

#include "document/byte_scan.h"
#include "document/decimal.h"
#include "document/element_rules.h"
#include "document/element_scan.h"
#include "document/first_match_index.h"
#include "document/fixed_satellites.h"
#include "document/line_matches.h"
#include "document/lookup_modes.h"
#include "document/text_conversion.h"
#include "document/value_codes.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"

namespace tovalu {
namespace {

// When the provider table is full, a new name gets entry 1000, the last one stored, and is not
// added to the lookup.
constexpr uint16_t kMaxProviders = 1000;
// The same cap rule as providers: past 1500, new places share the last regional entry.
constexpr uint16_t kMaxRegionals = 1500;
constexpr int32_t kHighestListId = 99;  // list L = id + 1, 1 to 100

constexpr uint8_t kListSeparator = 0xFF;  // between a list's TV and radio name

// The rules that each begin one item, counted by popcount once the set is over the channel limit.
// A link starts a TV-type channel.
constexpr RuleSet kItemStarts = RuleBit(ElementRule::kTvService) |
                                RuleBit(ElementRule::kLink) |
                                RuleBit(ElementRule::kRadioService);

// True when a text that parses as a number is written as the id map writes
// its keys (no "+", no leading zero, no "-0"), so that only such a ref finds
// its item.
bool IsPlainDecimal(std::string_view text) {
  // Called only where ParseDecimal gave a value. For example, "0" and "-5" pass, while "+5", "07"
  // and "-0" fail, so a ref written that way finds no item.
  if (text.front() == '+') return false;
  const bool negative = text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  if (digits.size() > 1 && digits.front() == '0') return false;
  return !(negative && digits == "0");
}

// The channel's Name up to its first zero byte or byte 0xFF.
std::string_view OwnName(ConstChannel channel) {
  // The name is cut at the first zero byte, then within that at the first 0xFF byte. For example,
  // bytes "AB", 0xFF, "CD", 0 give "AB".
  const auto name = channel.Bytes(channel::kName);
  const char* const begin = reinterpret_cast<const char*>(name.data());
  const char* const end = FindByte(begin, begin + name.size(), '\0');
  return std::string_view(begin, FindByte(begin, end, '\xFF') - begin);
}

// Holds the cursor of one walk: the current line, channel and favourite list, plus the lookups
// built so far. Run moves the result out, so each instance serves one Run.
class DocumentWalk {
 public:
  // Every lookup uses the same mode. The table views are taken once and stay valid because they
  // refer to the one settings record.
  DocumentWalk(SettingsRecordView<> settings, LookupMode mode)
      : settings_(settings),
        channels_(settings.Channels()),
        satellites_(settings.Satellites()),
        regionals_(settings.Regionals()),
        lists_(settings.FavouriteLists()),
        providers_(settings.Providers()),
        id_map_(mode),
        satellite_keys_(mode),
        provider_names_(mode),
        regional_places_(mode),
        genre_places_(mode) {}

  WalkResult Run(LineMatches& matches) {
    // However the walk ends, the lines' helper stops matching.
    struct StopMatching {
      LineMatches& matches;
      ~StopMatching() { matches.Stop(); }
    } stop_matching{matches};
    // Lines are taken stretch by stretch, in order, so rules see the lines in document order.
    for (std::size_t k = 0; k < matches.StretchCount(); ++k) {
      const std::span<const std::string_view> lines = matches.StretchLines(k);
      const std::span<const LineMatch> stretch = matches.Stretch(k);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineMatch& match = stretch[i];
        if (match.rules == 0) continue;
        // For a line the helper marked to be matched again, the rules and content are worked out
        // here from the line itself, not from the stored match.
        if ((match.rules & LineMatch::kMatchAgain) != 0) {
          ElementParts parts;
          const RuleSet rules = MatchRules(lines[i], parts);
          if (rules != 0) ApplyRules(lines[i], parts.content, rules);
        } else {
          ApplyRules(lines[i], match.Content(lines[i]), match.rules);
        }
      }
    }
    // This count includes the items beyond kMaxChannels, so the caller can refuse the set by
    // comparing it with the limit.
    result_.item_count = items_;
    return std::move(result_);
  }

 private:
  // The element content of the current line.
  std::string_view Content() const { return content_; }
  // The channel the rules change: the one most recently started. Rules met
  // before the first item change a spare record that is never stored.
  Channel Current() const { return current_; }
  // The attribute's value; valid until the next call.
  std::string_view Attribute(std::string_view name) {
    return AttributeValueView(line_, name, attribute_storage_);
  }

  void ApplyRules(std::string_view line, std::string_view content,
                  RuleSet rules) {
    // Line and content are set once, so every rule of this line reads the same text.
    line_ = line;
    content_ = content;
    // Clearing the lowest set bit each time applies the rules in ascending bit order. For example,
    // rules 0b1010 apply rule 1, then rule 3.
    for (; rules != 0; rules &= rules - 1) {
      // items_ only passes the limit when StartChannel refused an item. From then on no rule
      // writes, and only the remaining item-start bits, the current one included, are added.
      if (items_ > kMaxChannels) {
        // The set is refused in the end; only its items are still counted.
        items_ += static_cast<uint32_t>(std::popcount(rules & kItemStarts));
        return;
      }
      ApplyRule(static_cast<ElementRule>(std::countr_zero(rules)));
    }
  }

  void ApplyRule(ElementRule rule);
  bool StartChannel(uint8_t service_type);
  void ReadItemAttributes(Channel channel, bool with_epg);
  bool ApplyTypeRule(Channel channel);
  void ApplySatelliteRule(Channel channel);
  void ApplyListRule();
  void ApplyRefRule();
  void ApplyProviderRule(Channel channel);
  void ApplyRegionalRule(Channel channel);
  void ApplyGenresRule(Channel channel);

  SettingsRecordView<> settings_;
  Table<settings_record::ChannelTable> channels_;
  Table<settings_record::SatelliteTable> satellites_;
  Table<settings_record::RegionalTable> regionals_;
  Table<settings_record::FavouriteListTable> lists_;
  Table<settings_record::ProviderTable> providers_;
  // The record that rules met before the first item write into; it has the size of one channel
  // record.
  std::array<uint8_t, ChannelRecord::kSize> spare_channel_{};
  // Declared after spare_channel_, so that array exists when its data pointer is taken here.
  Channel current_{spare_channel_.data()};

  std::string_view line_;
  std::string_view content_;
  // Backs the views that Attribute returns; it is overwritten on each call.
  std::string attribute_storage_;
  std::string text_;  // the line's converted text

  WalkResult result_;
  uint32_t items_ = 0;  // item starts; the channel count while within limits
  // Which half of a favourite list's shared name field ApplyListRule writes. Only the TV half is
  // written at first, the radio half after a radio file starts, and neither in an IP file.
  bool tv_names_ = true;
  bool radio_names_ = false;
  uint16_t list_ = 0;           // the current favourite list L; 0 = none
  bool list_left_out_ = false;  // the current list's id names no list
  // The lists the current document has named so far.
  std::bitset<kHighestListId + 2> lists_in_document_;
  std::vector<uint16_t> cut_lists_;  // lists whose name pair was cut
  uint32_t position_ = 0;            // the position counter over the whole set
  // With duplicate EntryIds, refs resolve to the first item that used the id.
  FirstMatchIndex<int32_t> id_map_;  // EntryId -> channel
  // The satellites' position texts (the key "satellite" is appended to in
  // the format adds nothing) -> entry.
  FirstMatchIndex<std::string> satellite_keys_;
  FirstMatchIndex<std::string> provider_names_;   // -> provider entry
  FirstMatchIndex<std::string> regional_places_;  // -> regional entry
  FirstMatchIndex<std::string> genre_places_;     // -> genre number
};

void DocumentWalk::ApplyRule(ElementRule rule) {
  switch (rule) {
    case ElementRule::kXmlDeclaration:
      // Each declaration line overwrites the last, so the last one in the set is kept.
      result_.xml_declaration = line_;
      return;
    case ElementRule::kTvService:
      // Nothing is read for an item beyond the channel table. typed_style is set only by TV and
      // link items whose type is non-empty and not "aprico".
      if (StartChannel(kTvServiceType)) {
        ReadItemAttributes(Current(), /*with_epg=*/true);
        if (ApplyTypeRule(Current())) result_.lists.typed_style = true;
      }
      return;
    case ElementRule::kLink:
      if (StartChannel(kTvServiceType)) {
        const Channel channel = Current();
        // A link gets a fixed delivery system, satellite and transponder 0, and has no epgMarked
        // attribute.
        channel.Set(channel::kDeliverySystem, kInternetLinkSystem);
        channel.Set(channel::kSatelliteIndex, kInternetSatellite);
        channel.Set(channel::kTransponderIndex, 0);
        ReadItemAttributes(channel, /*with_epg=*/false);
        channel.Set(channel::kHideUrl, Attribute("hideURL") == "true");
        if (ApplyTypeRule(channel)) result_.lists.typed_style = true;
      }
      return;
    case ElementRule::kRadioFile:
      // Resetting the named lists makes "merged" count repeats within one file only: list id 3 in
      // the TV file and again in the radio file is not a merge.
      radio_names_ = true;
      tv_names_ = false;
      lists_in_document_.reset();
      return;
    case ElementRule::kIpFile:
      radio_names_ = tv_names_ = false;
      lists_in_document_.reset();
      return;
    case ElementRule::kRadioService:
      if (StartChannel(kRadioServiceType)) {
        ReadItemAttributes(Current(), /*with_epg=*/true);
        (void)ApplyTypeRule(Current());
        // tv_names_ is left as it was, so in a file with TV names, later lists there write both
        // halves.
        radio_names_ = true;
      }
      return;
    case ElementRule::kName:
    case ElementRule::kTitle:
      // A name broken over two lines, or cut before its end tag, reads as
      // empty; the open says how many.
      if (Content().empty() && line_.find("</") == std::string_view::npos &&
          line_.find("/>") == std::string_view::npos) {
        ++result_.names_unreadable;
      }
      if (TextFromUtf8(Content(), text_)) ++result_.names_changed;
      StoreFixedText(text_, Current().Bytes(channel::kName));
      return;
    case ElementRule::kUrl:
      // The channel's service id low bits hold the URL's 1-based place in urls; for example, the
      // third URL gives 3.
      result_.lists.urls.push_back(TextFromUtf8(Content()));
      Current().SetLowBits(channel::kServiceId, result_.lists.urls.size());
      return;
    case ElementRule::kSid:
      Current().SetLowBits(channel::kServiceId,
                           DecimalOrThrow(Content(), "sid"));
      return;
    case ElementRule::kMsys:
      // An msys text that names no delivery system leaves the channel's value as it was.
      if (const auto system = DeliverySystemOfMsys(Content())) {
        Current().Set(channel::kDeliverySystem, *system);
      }
      return;
    case ElementRule::kSymRate:
      Current().SetLowBits(channel::kSymbolRate,
                           TuningNumberOrThrow(Content(), "symRate"));
      return;
    case ElementRule::kPlpId:
      Current().SetLowBits(channel::kPlpId, DecimalOrThrow(Content(), "plpid"));
      return;
    case ElementRule::kType:
      if (Content() == "website") Current().Set(channel::kIsWebsite, 1);
      return;
    case ElementRule::kTransponderFreq:
      Current().SetLowBits(channel::kFrequency,
                           TuningNumberOrThrow(Content(), "transponderFreq"));
      return;
    case ElementRule::kFreq: {
      // The text is in kHz and is split into whole and fractional parts: 12345678 gives 12345 and
      // 678.
      const int64_t khz = TuningNumberOrThrow(Content(), "freq");
      Current().SetLowBits(channel::kFrequency, khz / 1000);
      Current().SetLowBits(channel::kFrequencyFraction, khz % 1000);
      return;
    }
    case ElementRule::kMod:
      Current().Set(channel::kModulation, ModulationOfMod(Content()));
      return;
    case ElementRule::kPolarisation:
      // Only the exact text "v" sets vertical; any other text clears it.
      Current().Set(channel::kPolarisation, Content() == "v");
      return;
    case ElementRule::kChildrenLock: {
      const Channel channel = Current();
      uint8_t locks = channel.Get(channel::kChildLock);
      // Each digit 1 to 4 in the content sets bit 0 to 3, ORed into the bits already stored, so
      // repeated elements add up. For example, "13" gives bits 0 and 2, which is 5.
      for (int bit = 0; bit < 4; ++bit) {
        if (Content().find(static_cast<char>('1' + bit)) !=
            std::string_view::npos) {
          locks |= static_cast<uint8_t>(1 << bit);
        }
      }
      channel.Set(channel::kChildLock, locks);
      return;
    }
    case ElementRule::kParentLock:
      // Only set, never cleared, by a later element.
      if (Content() == "1") Current().Set(channel::kParentLock, 1);
      return;
    case ElementRule::kSatellite:
      ApplySatelliteRule(Current());
      return;
    case ElementRule::kConfig: {
      TextFromUtf8(Attribute("type"), text_);
      // Config types other than terrestrial and cable leave the satellite index as an earlier rule
      // set it.
      if (text_ == "terrestrial") {
        Current().Set(channel::kSatelliteIndex, kTerrestrialSatellite);
      } else if (text_ == "cable") {
        Current().Set(channel::kSatelliteIndex, kCableSatellite);
        Current().Set(channel::kDeliverySystem, kCableSystem);
      }
      return;
    }
    case ElementRule::kListId:
      ApplyListRule();
      return;
    case ElementRule::kRef:
      ApplyRefRule();
      return;
    case ElementRule::kProvider:
      ApplyProviderRule(Current());
      return;
    case ElementRule::kRegional:
      ApplyRegionalRule(Current());
      return;
    case ElementRule::kGenres:
      ApplyGenresRule(Current());
      return;
    case ElementRule::kCount:
      return;
  }
}

// Counts the item; false when it lies beyond the channel table.
bool DocumentWalk::StartChannel(uint8_t service_type) {
  // Items are numbered from 1, and the table is grown before the index is taken. Past the limit,
  // current_ stays at the last stored channel.
  ++items_;
  if (items_ > kMaxChannels) return false;
  channels_.SetCount(static_cast<uint16_t>(items_));
  current_ = channels_[items_];
  current_.Set(channel::kServiceType, service_type);
  return true;
}

void DocumentWalk::ReadItemAttributes(Channel channel, bool with_epg) {
  const int32_t id = DecimalOrThrow(Attribute("id"), "id");
  channel.Set(channel::kEntryId, id);
  if (with_epg) {
    channel.SetLowBits(channel::kEpgMarked,
                       DecimalOrThrow(Attribute("epgMarked"), "epgMarked"));
  }
  // Maps the id to this item's 1-based table index, which is what ApplyRefRule later looks up.
  id_map_.Add(id, static_cast<uint16_t>(items_));
}

// True when the type text is not empty after the rule ("aprico" counts as
// empty).
bool DocumentWalk::ApplyTypeRule(Channel channel) {
  const std::string_view type = Attribute("type");
  // Other non-empty types leave the element type unchanged but still return true.
  if (type == "dvb") channel.Set(channel::kServiceElementType, kDvbElement);
  if (type == "aprico") {
    channel.Set(channel::kServiceElementType, kApricoElement);
    return false;
  }
  return !type.empty();
}

// The satellite's name: the line's content once its position attribute is
// taken out.
std::string SatelliteName(std::string_view line, std::string_view position) {
  // For example, <satellite position="130">Name</satellite> loses ' position="130"' and gives
  // "Name". The attribute is only removed when it is written exactly in that form.
  std::string text(line);
  const std::string attribute = " position=\"" + std::string(position) + "\"";
  if (const std::size_t at = text.find(attribute); at != std::string::npos) {
    text.erase(at, attribute.size());
  }
  return std::string(ElementText(text).content);
}

void DocumentWalk::ApplySatelliteRule(Channel channel) {
  const std::string_view position = Attribute("position");
  // Positions are matched by their raw text, so "130" and "+130" become two entries.
  if (const uint16_t* known = satellite_keys_.Find(position)) {
    channel.Set(channel::kSatelliteIndex, *known);
    return;
  }
  const int32_t orbital = DecimalOrThrow(position, "satellite position");
  // The count starts after the fixed satellites from PrepareForWalk. When the table is full, the
  // channel gets the last entry and the position is not remembered, so each later new position
  // also maps there.
  uint16_t entry = satellites_.Count();
  if (entry < kLastDocumentSatellite) {
    ++entry;
    satellites_.SetCount(entry);
    const Satellite satellite = satellites_[entry];
    StoreFixedText(SatelliteName(line_, position),
                   satellite.Bytes(satellite::kName));
    satellite.SetLowBits(satellite::kPosition, orbital);
    satellite.Set(satellite::kSatelliteKind, 0);
    satellite_keys_.Add(std::string(position), entry);
  }
  channel.Set(channel::kSatelliteIndex, entry);
}

void DocumentWalk::ApplyListRule() {
  const std::string id = AttributeValue(line_, "id");
  // The raw id text is kept in list_ids. An id of 0 to 99 maps to list L = id + 1; for example, id
  // 5 gives list 6.
  const int32_t number = DecimalOrThrow(id, "list id");
  list_left_out_ = number < 0 || number > kHighestListId;
  if (list_left_out_) {
    list_ = 0;  // no such list: its members are not stored
    ++result_.list_findings.left_out;
    return;
  }
  result_.lists.list_ids.push_back(id);
  list_ = static_cast<uint16_t>(number + 1);
  if (lists_in_document_.test(list_)) ++result_.list_findings.merged;
  lists_in_document_.set(list_);
  // The table grows to the highest L seen, even when the lists below it were never named.
  lists_.SetCount(std::max(lists_.Count(), list_));
  const FavouriteList list = lists_[list_];
  const std::string name = AttributeValue(line_, "name");
  const std::string separator(1, static_cast<char>(kListSeparator));
  // The TV and the radio name share one field: a pair too long for it is
  // cut, and the open says how many lists lost letters that way.
  const auto store = [&](const std::string& pair) {
    StoreFixedText(pair, list.Bytes(favourite_list::kName));
    if (pair.size() > favourite_list::kName.kSize &&
        std::find(cut_lists_.begin(), cut_lists_.end(), list_) ==
            cut_lists_.end()) {
      cut_lists_.push_back(list_);
      ++result_.list_names_cut;
    }
  };
  // Each half is written next to the other half as stored so far, joined by kListSeparator.
  if (tv_names_) store(name + separator + ListRadioName(list));
  if (radio_names_) store(ListTvName(list) + separator + name);
  // The last list element with this id sets the lock.
  list.Set(favourite_list::kLocked,
           AttributeValue(line_, "lock") == "true" ? 1 : 0);
}

void DocumentWalk::ApplyRefRule() {
  // Every ref moves the position, even those outside a list or left out, so positions run over the
  // whole set.
  ++position_;
  // Refs before the first list element are not stored.
  if (list_ == 0 && !list_left_out_) return;
  const std::string_view ref = Content();
  const std::optional<int32_t> id = ParseDecimal(ref);
  const uint16_t* member =
      id && IsPlainDecimal(ref) ? id_map_.Find(*id) : nullptr;
  // A left-out list only counts the refs that would have named an item.
  if (list_left_out_) {
    if (member != nullptr) ++result_.list_findings.memberships_left_out;
    return;
  }
  if (member == nullptr) {
    ++result_.list_findings.refs_without_item;
    return;
  }
  // position_ is narrowed to 16 bits for the stored position.
  SetDirectListPosition(channels_[*member], list_,
                        static_cast<uint16_t>(position_));
}

void DocumentWalk::ApplyProviderRule(Channel channel) {
  TextFromUtf8(Content(), text_);
  // Providers are matched by converted text, so names that convert to the same text share an
  // entry.
  if (const uint16_t* known = provider_names_.Find(text_)) {
    channel.Set(channel::kProviderIndex, *known);
    return;
  }
  uint16_t entry = providers_.Count();
  if (entry < kMaxProviders) {
    ++entry;
    providers_.SetCount(entry);
    StoreFixedText(text_, providers_[entry].Bytes(provider::kName));
    provider_names_.Add(text_, entry);
  }
  channel.Set(channel::kProviderIndex, entry);
}

void DocumentWalk::ApplyRegionalRule(Channel channel) {
  TextFromUtf8(Content(), text_);
  // A regional equal to the channel's own name means none (index 0). This relies on the name line
  // coming before the regional line of the same item.
  if (text_ == OwnName(channel)) {
    channel.Set(channel::kRegionalIndex, 0);
    return;
  }
  if (const uint16_t* known = regional_places_.Find(text_)) {
    channel.Set(channel::kRegionalIndex, *known);
    return;
  }
  uint16_t entry = regionals_.Count();
  if (entry < kMaxRegionals) {
    ++entry;
    regionals_.SetCount(entry);
    StoreFixedText(text_, regionals_[entry].Bytes(regional::kName));
    result_.lists.regionals.push_back(text_);
    regional_places_.Add(text_, entry);
  }
  channel.Set(channel::kRegionalIndex, entry);
}

void DocumentWalk::ApplyGenresRule(Channel channel) {
  TextFromUtf8(Content(), text_);
  if (const uint16_t* known = genre_places_.Find(text_)) {
    channel.Set(channel::kGenreIndex, *known);
    return;
  }
  // Genres have no cap and are numbered from 1 in order of first appearance, narrowed to 16 bits.
  const auto number = static_cast<uint16_t>(result_.lists.genres.size() + 1);
  genre_places_.Add(text_, number);
  result_.lists.genres.push_back(text_);
  channel.Set(channel::kGenreIndex, number);
}

}  // namespace

void PrepareForWalk(SettingsRecordView<> settings) {
  // The fixed satellites are stored first, so satellites from the documents take the entries after
  // them.
  settings.Clear();
  StoreFixedSatellites(settings);
}

WalkResult WalkPreparedRecordWith(LineMatches& matches,
                                  SettingsRecordView<> settings,
                                  LookupMode mode) {
  // A fresh walk per call, so the lookups and the list cursor never carry over between sets.
  return DocumentWalk(settings, mode).Run(matches);
}

WalkResult WalkDocumentSetWith(std::span<const std::string_view> lines,
                               SettingsRecordView<> settings, LookupMode mode) {
  PrepareForWalk(settings);
  // Without a helper matching ahead, this LineMatches serves only this walk.
  LineMatches matches(lines);
  return WalkPreparedRecordWith(matches, settings, mode);
}

WalkResult WalkPreparedRecord(LineMatches& matches,
                              SettingsRecordView<> settings) {
  // The hashed lookup mode is the default for walks.
  return WalkPreparedRecordWith(matches, settings, LookupMode::kHashed);
}

WalkResult WalkDocumentSet(std::span<const std::string_view> lines,
                           SettingsRecordView<> settings) {
  return WalkDocumentSetWith(lines, settings, LookupMode::kHashed);
}

}  // namespace tovalu
