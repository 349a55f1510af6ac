// stc check SET.tvtpp [--json]
#include "check_command.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "channel_rows.h"
#include "command_line.h"
#include "editorinfo/editor_information_layout.h"
#include "editorinfo/special_block.h"
#include "host/host_session.h"
#include "open_command.h"
#include "receiver_losses.h"
#include "records/fixed_text.h"
#include "set_documents.h"
#include "terminal_text.h"

namespace tovalu::stc {
namespace {

using nlohmann::json;

constexpr int32_t kWorkCopy = 1;
// The channels a finding lists on the terminal; --json lists them all.
constexpr std::size_t kShownChannels = 20;

// Reads the receiver's limits from the special block at kSpecialOffset inside the editor
// information. The fields are signed, so a negative value is clamped to 0 before the conversion to
// size_t.
ReceiverLimits LimitsOf(std::span<const uint8_t> editor_information) {
  const RecordView<TSpecial, const uint8_t> special(
      editor_information.data() + editor_information::kSpecialOffset);
  const auto limit = [](int32_t value) {
    return static_cast<std::size_t>(value < 0 ? 0 : value);
  };
  return {limit(special.Get(special::kMaxChannels1)),
          limit(special.Get(special::kMaxTransponders)),
          limit(special.Get(special::kMaxSatellites))};
}

// One finding: a heading with its count, and the lines of what it concerns.
struct Finding {
  std::string kind;  // the JSON name
  std::string heading;
  // May differ from lines.size(): the transponder and satellite findings carry only a count.
  std::size_t count = 0;
  std::vector<std::string> lines;
  // One JSON value per text line, printed under "details" by PrintJson. It stays an empty array
  // for count-only findings.
  json details = json::array();
};

// Collects findings in the order they are added, and both printers show them in that order. It
// holds a reference to the rows, so the rows vector must outlive the report. Every channel number
// passed in is a 1-based index into those rows.
class Report {
 public:
  explicit Report(const std::vector<ChannelRow>& rows) : rows_(rows) {}

  // number must lie in 1..rows_.size(). The text quotes the escaped name, while ChannelJson keeps
  // the raw name, because PrintJson's dump replaces invalid UTF-8 itself.
  std::string ChannelText(std::size_t number) const {
    const ChannelRow& row = rows_[number - 1];
    return "channel " + std::to_string(number) + " \"" + Printable(row.name) +
           "\" (" + KindName(row.kind) + ")";
  }
  json ChannelJson(std::size_t number) const {
    const ChannelRow& row = rows_[number - 1];
    return {
        {"number", number}, {"name", row.name}, {"kind", KindName(row.kind)}};
  }
  // A finding over channels: each listed by number, name and kind.
  void AddChannels(std::string kind, std::string heading,
                   const std::vector<std::size_t>& channels) {
    // An empty list adds nothing, so a channel finding never appears with a count of 0.
    if (channels.empty()) return;
    Finding finding{std::move(kind), std::move(heading), channels.size()};
    for (const std::size_t n : channels) {
      finding.lines.push_back(ChannelText(n));
      finding.details.push_back(ChannelJson(n));
    }
    findings_.push_back(std::move(finding));
  }
  void Add(Finding finding) { findings_.push_back(std::move(finding)); }
  const std::vector<Finding>& findings() const { return findings_; }

 private:
  const std::vector<ChannelRow>& rows_;
  std::vector<Finding> findings_;
};

// counts is indexed by ChannelKind value: {5, 2, 0} gives "TV 5, radio 2, links 0".
std::string ByKind(const std::array<std::size_t, 3>& counts) {
  return "TV " + std::to_string(counts[0]) + ", radio " +
         std::to_string(counts[1]) + ", links " + std::to_string(counts[2]);
}

// Adds the losses found against the receiver's limits, always in this order: channels over the
// limit, lost memberships, transponders, channels on lost transponders, satellites. Empty channel
// findings and zero counts are left out.
void AddRecordFindings(const ReceiverLosses& losses,
                       const ReceiverLimits& limits,
                       ConstSettingsRecordView settings, Report& report) {
  report.AddChannels("channels_over_limit",
                     "channels beyond the receiver's " +
                         std::to_string(limits.channels) + ", not saved (" +
                         ByKind(losses.over_limit_by_kind) + ")",
                     losses.channels_over_limit);
  if (!losses.memberships_lost.empty()) {
    Finding finding{"memberships_lost",
                    "favourite-list memberships the receiver will not get",
                    losses.memberships_lost.size()};
    const auto lists = settings.FavouriteLists();
    for (const ListMembership& m : losses.memberships_lost) {
      const std::string list_name = ListTvName(lists[m.list]);
      finding.lines.push_back("list " + std::to_string(m.list) + " \"" +
                              Printable(list_name) +
                              "\": " + report.ChannelText(m.channel));
      // The JSON entry is the channel's own object, with the list number and the raw list name
      // added.
      json entry = report.ChannelJson(m.channel);
      entry["list"] = m.list;
      entry["list_name"] = list_name;
      finding.details.push_back(std::move(entry));
    }
    report.Add(std::move(finding));
  }
  if (losses.transponders_over_limit != 0) {
    // A count-only finding: the text output shows just its heading line, and the JSON output shows
    // an empty details array.
    report.Add({"transponders_over_limit",
                "transponders beyond the receiver's " +
                    std::to_string(limits.transponders) + ", not saved",
                losses.transponders_over_limit});
  }
  report.AddChannels("channels_on_lost_transponders",
                     "channels on those transponders, saved without their "
                     "tuning data",
                     losses.channels_on_lost_transponders);
  if (losses.satellites_over_limit != 0) {
    report.Add({"satellites_over_limit",
                "satellites beyond the receiver's " +
                    std::to_string(limits.satellites),
                losses.satellites_over_limit});
  }
}

// Adds the document problems: damaged or missing files, list members that resolve to no channel,
// and channel names the receiver's records changed. HandleCheck calls this before
// AddRecordFindings, which places these findings first.
void AddDocumentFindings(const SetDocuments& documents,
                         const std::vector<ChannelRow>& rows,
                         ConstSettingsRecordView settings, Report& report) {
  constexpr const char* kDocumentNames[] = {"TV", "radio", "links"};
  Finding damaged{"documents", "documents missing or damaged", 0};
  // files must have at most three entries, indexed as TV, radio, links to match kDocumentNames. A
  // file whose fault is empty is skipped.
  for (std::size_t i = 0; i < documents.files.size(); ++i) {
    const DocumentFile& file = documents.files[i];
    if (file.fault.empty()) continue;
    ++damaged.count;
    const std::string& state = file.fault;
    damaged.lines.push_back(std::string("the ") + kDocumentNames[i] +
                            " document " + Printable(file.path) + " is " +
                            state);
    damaged.details.push_back({{"document", kDocumentNames[i]},
                               {"path", file.path},
                               {"state", state}});
  }
  if (damaged.count != 0) report.Add(std::move(damaged));

  if (!documents.unresolved_members.empty()) {
    Finding finding{"members_without_channel",
                    "list members that name no channel, dropped",
                    documents.unresolved_members.size()};
    const auto lists = settings.FavouriteLists();
    for (const UnresolvedMember& member : documents.unresolved_members) {
      // A list of 0 is shown by its raw list id with "(left out)". A non-zero list outside the
      // table gets an empty name.
      const std::string list_name =
          member.list != 0 && lists.Contains(member.list)
              ? ListTvName(lists[member.list])
              : "";
      finding.lines.push_back(
          (member.list != 0
               ? "list " + std::to_string(member.list) + " \"" +
                     Printable(list_name) + "\""
               : "list id \"" + Printable(member.list_id) + "\" (left out)") +
          ": item id " + Printable(member.id));
      finding.details.push_back({{"list", member.list},
                                 {"list_id", member.list_id},
                                 {"list_name", list_name},
                                 {"id", member.id}});
    }
    report.Add(std::move(finding));
  }

  // The names the receiver gets back against the names in the documents.
  Finding names{"names_changed",
                "names the receiver's records cannot hold, "
                "changed",
                0};
  // Names are compared by position, item_names[i] against channel i + 1, and only where both
  // exist. With 10 rows and 12 names, the last two names are not compared.
  const std::size_t count = std::min(rows.size(), documents.item_names.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& old_name = documents.item_names[i];
    const std::string& new_name = rows[i].name;
    // Only differing names count. old is the document's name and new is what the receiver's record
    // holds.
    if (old_name == new_name) continue;
    ++names.count;
    names.lines.push_back("channel " + std::to_string(i + 1) + ": \"" +
                          Printable(old_name) + "\" -> \"" +
                          Printable(new_name) + "\"");
    names.details.push_back(
        {{"number", i + 1}, {"old", old_name}, {"new", new_name}});
  }
  if (names.count != 0) report.Add(std::move(names));
}

// Each finding prints its count and heading, then at most kShownChannels lines. With 25 lines, the
// 21st slot prints "... and 5 more" and stops.
void PrintText(const std::string& set, const std::vector<Finding>& findings) {
  if (findings.empty()) {
    std::printf(
        "%s: nothing would be lost or changed by a save or a write "
        "to the receiver\n",
        Printable(set).c_str());
    return;
  }
  std::printf("%s: a save or a write to the receiver would lose or change:\n",
              Printable(set).c_str());
  for (const Finding& finding : findings) {
    std::printf("%zu %s\n", finding.count, finding.heading.c_str());
    for (std::size_t i = 0; i < finding.lines.size(); ++i) {
      if (i == kShownChannels) {
        std::printf("  ... and %zu more\n", finding.lines.size() - i);
        break;
      }
      std::printf("  %s\n", finding.lines[i].c_str());
    }
  }
}

// lossless is true exactly when there are no findings. All details are kept whatever
// kShownChannels says. error_handler_t::replace makes dump substitute invalid UTF-8 from names and
// paths instead of throwing.
void PrintJson(const std::string& set, const std::vector<Finding>& findings) {
  json result = {{"set", set}, {"lossless", findings.empty()}};
  result["findings"] = json::array();
  for (const Finding& finding : findings) {
    result["findings"].push_back({{"kind", finding.kind},
                                  {"count", finding.count},
                                  {"what", finding.heading},
                                  {"details", finding.details}});
  }
  std::printf(
      "%s\n",
      result.dump(2, ' ', false, json::error_handler_t::replace).c_str());
}

}  // namespace

int HandleCheck(host::HostSession& session, const std::string& set,
                bool as_json) {
  // The plug-in's interface version and the receiver limits are read from the session before the
  // set is opened.
  session.InterfaceVersion();
  const ReceiverLimits limits = LimitsOf(session.EditorInformation());
  if (!session.OpenFile(set, kWorkCopy)) {
    std::fprintf(stderr, "stc: %s does not open: %s\n", Printable(set).c_str(),
                 Printable(WhyNotOpened(set)).c_str());
    return kExitFailed;
  }
  // The view points into the session's settings record, so it is only meaningful while the session
  // holds this set open.
  const ConstSettingsRecordView settings(session.settings_record().data());
  // rows must outlive report, which keeps only a reference to them.
  const std::vector<ChannelRow> rows =
      ChannelRows(settings, session.UrlLines());
  Report report(rows);
  AddDocumentFindings(ReadSetDocuments(set), rows, settings, report);
  AddRecordFindings(CountReceiverLosses(settings, limits), limits, settings,
                    report);
  if (as_json) {
    PrintJson(set, report.findings());
  } else {
    PrintText(set, report.findings());
  }
  // Any finding gives kExitFailed, the same status as a set that does not open.
  return report.findings().empty() ? kExitOk : kExitFailed;
}

}  // namespace tovalu::stc
