// stc diff A.tvtpp B.tvtpp [--json]
#include "diff_command.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "host/host_session.h"
#include "open_command.h"
#include "set_contents.h"
#include "terminal_text.h"

namespace tovalu::stc {
namespace {

using nlohmann::json;

// Separate work-copy numbers for A and B, so the two sets are opened in different slots of the
// same session.
constexpr int32_t kWorkCopyA = 1, kWorkCopyB = 2;

// Opens `set` in work copy `work_copy`, then reads its contents from the session's settings record
// and URL lines. On failure it prints the set and the reason to stderr and returns nullopt, which
// HandleDiff turns into kDiffTrouble.
std::optional<SetContents> OpenContents(host::HostSession& session,
                                        const std::string& set,
                                        int32_t work_copy) {
  if (!session.OpenFile(set, work_copy)) {
    std::fprintf(stderr, "stc: %s does not open: %s\n", Printable(set).c_str(),
                 Printable(WhyNotOpened(set)).c_str());
    return std::nullopt;
  }
  // ReadSetContents reads what the session now holds, so it has to follow the OpenFile of this
  // same set.
  return ReadSetContents(
      ConstSettingsRecordView(session.settings_record().data()),
      session.UrlLines());
}

// The indices of a longest strictly increasing subsequence of `values`.
std::vector<std::size_t> LongestIncreasing(
    const std::vector<std::size_t>& values) {
  std::vector<std::size_t> tails;  // index in `values` of each length's tail
  // previous[i] is the index before i in the best chain ending at i; SIZE_MAX marks the start of a
  // chain.
  std::vector<std::size_t> previous(values.size(), SIZE_MAX);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Finds the first length whose tail value is not below values[i]. Because the test is strict,
    // an equal value replaces that tail instead of extending the chain.
    const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                     [&](std::size_t tail, std::size_t value) {
                                       return values[tail] < value;
                                     });
    // The tail of the next shorter length becomes i's predecessor.
    if (at != tails.begin()) previous[i] = *(at - 1);
    // Example, values {3,1,2}: tails becomes [0], then [1] (1 replaces 3), then [1,2] with
    // previous[2]=1. The walk below yields indices {1,2}.
    if (at == tails.end()) {
      tails.push_back(i);
    } else {
      *at = i;
    }
  }
  std::vector<std::size_t> chain;
  // Walks back from the tail of the longest length; empty input leaves tails empty and gives an
  // empty chain.
  for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX;
       i = previous[i]) {
    chain.push_back(i);
  }
  std::reverse(chain.begin(), chain.end());
  return chain;
}

json ChannelJson(const ChannelRow& row) {
  return {{"number", row.number},
          {"name", row.name},
          {"kind", KindName(row.kind)},
          {"service_id", row.service_id},
          {"satellite", row.satellite},
          {"transponder", TransponderText(row)},
          {"url", row.url}};
}

std::string Quoted(const std::string& text) {
  return "\"" + Printable(text) + "\"";
}

// Link channels show their URL; every other kind shows service id, satellite and transponder.
std::string ChannelText(const ChannelRow& row) {
  std::string text = "channel " + std::to_string(row.number) + " " +
                     Quoted(row.name) + " (" + KindName(row.kind);
  if (row.kind == ChannelKind::kLink) {
    text += ", " + Printable(row.url);
  } else {
    text += ", sid " + std::to_string(row.service_id) + " on " +
            Printable(row.satellite) + " " + TransponderText(row);
  }
  return text + ")";
}

// The differences, gathered as lines and as JSON together.
class Differences {
 public:
  // Keeps the text lines and the JSON groups in step. A group is created on its first Add, so
  // as_json holds only groups that have entries.
  void Add(const std::string& line, const char* group, json entry) {
    lines_.push_back(line);
    json_[group].push_back(std::move(entry));
  }
  bool empty() const { return lines_.empty(); }
  const std::vector<std::string>& lines() const { return lines_; }
  const json& as_json() const { return json_; }

 private:
  std::vector<std::string> lines_;
  json json_ = json::object();
};

// A's identities of the channels that moved to another transponder, with
// their identities in B.
using Renamings = std::map<std::string, std::string>;

void CompareChannels(const SetContents& a, const SetContents& b,
                     Differences& out, Renamings& moved) {
  // Maps each identity to its index in B; if B holds an identity twice, the later index wins.
  std::map<std::string, std::size_t> in_b;
  for (std::size_t i = 0; i < b.identities.size(); ++i)
    in_b[b.identities[i]] = i;
  std::vector<bool> b_matched(b.channels.size(), false);
  std::vector<std::size_t> removed;
  // common_a is increasing by construction, so only common_b's order decides which channels moved
  // place.
  std::vector<std::size_t> common_a, common_b;  // matched pairs, in A's order
  for (std::size_t i = 0; i < a.identities.size(); ++i) {
    const auto found = in_b.find(a.identities[i]);
    if (found == in_b.end()) {
      removed.push_back(i);
      continue;
    }
    // Each B channel matched by identity is left out of `added`.
    b_matched[found->second] = true;
    common_a.push_back(i);
    common_b.push_back(found->second);
  }
  std::vector<std::size_t> added;
  for (std::size_t j = 0; j < b.channels.size(); ++j) {
    if (!b_matched[j]) added.push_back(j);
  }

  // A channel removed from one transponder and added on another, with the
  // same service id, satellite and name, has moved.
  std::map<std::string, std::size_t> added_places;
  // emplace keeps the first added channel for a place; a second added channel with the same place
  // is never paired.
  for (const std::size_t j : added) added_places.emplace(b.places[j], j);
  std::set<std::size_t> moved_a, moved_b;
  for (const std::size_t i : removed) {
    const auto found = added_places.find(a.places[i]);
    // Link channels are never treated as moved; they stay plain removals and additions.
    if (found == added_places.end() || a.channels[i].kind == ChannelKind::kLink)
      continue;
    const ChannelRow& from = a.channels[i];
    const ChannelRow& to = b.channels[found->second];
    moved_a.insert(i);
    moved_b.insert(found->second);
    // CompareLists uses this mapping so that a moved channel is not shown as a list member removed
    // and added.
    moved[a.identities[i]] = b.identities[found->second];
    out.Add("moved " + Quoted(to.name) + " from transponder " +
                TransponderText(from) + " to " + TransponderText(to),
            "moved_transponder",
            {{"name", to.name},
             {"from", TransponderText(from)},
             {"to", TransponderText(to)},
             {"number", to.number}});
    // Erasing the place lets each added B channel pair with at most one removed A channel.
    added_places.erase(found);
  }
  for (const std::size_t i : removed) {
    if (moved_a.count(i) != 0) continue;
    out.Add("removed " + ChannelText(a.channels[i]), "removed",
            ChannelJson(a.channels[i]));
  }
  for (const std::size_t j : added) {
    if (moved_b.count(j) != 0) continue;
    out.Add("added " + ChannelText(b.channels[j]), "added",
            ChannelJson(b.channels[j]));
  }
  // Only pairs matched by identity are checked for a new name; every other field is ignored here.
  for (std::size_t k = 0; k < common_a.size(); ++k) {
    const ChannelRow& from = a.channels[common_a[k]];
    const ChannelRow& to = b.channels[common_b[k]];
    if (from.name != to.name) {
      out.Add("renamed channel " + std::to_string(to.number) + " " +
                  Quoted(from.name) + " -> " + Quoted(to.name),
              "renamed",
              {{"number", to.number}, {"old", from.name}, {"new", to.name}});
    }
  }
  // The channels in the longest run that keeps its order stayed; the others
  // moved to another place.
  std::vector<bool> stayed(common_b.size(), false);
  // Example: common_b {0,2,1,3} gives the run {0,2,3} at k = 0, 2, 3. Only k=1, the channel now at
  // B index 2, is reported as moved.
  for (const std::size_t k : LongestIncreasing(common_b)) stayed[k] = true;
  for (std::size_t k = 0; k < common_b.size(); ++k) {
    if (stayed[k]) continue;
    const ChannelRow& from = a.channels[common_a[k]];
    const ChannelRow& to = b.channels[common_b[k]];
    out.Add(
        "moved " + Quoted(to.name) + " from " + std::to_string(from.number) +
            " to " + std::to_string(to.number),
        "moved", {{"name", to.name}, {"from", from.number}, {"to", to.number}});
  }
}

void CompareLists(const SetContents& a, const SetContents& b,
                  const Renamings& moved, Differences& out) {
  // Lists are paired by position, not by number or name. A list only one side has is reported as
  // added or removed.
  const std::size_t count = std::max(a.lists.size(), b.lists.size());
  for (std::size_t l = 0; l < count; ++l) {
    const bool in_a = l < a.lists.size(), in_b = l < b.lists.size();
    // For a list only A has, A's list supplies the number and name in the head.
    const ListContents& list = in_b ? b.lists[l] : a.lists[l];
    const std::string head =
        "list " + std::to_string(list.number) + " " + Quoted(list.name);
    if (!in_a || !in_b) {
      out.Add((in_b ? "added " : "removed ") + head, "lists",
              {{"list", list.number},
               {"name", list.name},
               {in_b ? "added" : "removed", true}});
      continue;
    }
    // A's members under their identities in B.
    ListContents old_list = a.lists[l];
    for (std::string& member : old_list.members) {
      const auto found = moved.find(member);
      if (found != moved.end()) member = found->second;
    }
    json entry = {{"list", list.number}, {"name", list.name}};
    std::vector<std::string> texts;
    if (old_list.name != list.name) {
      texts.push_back("renamed from " + Quoted(old_list.name));
      entry["old_name"] = old_list.name;
    }
    // Multisets make duplicates count. If A holds x twice and B once, one x is reported removed.
    const std::multiset<std::string> old_members(old_list.members.begin(),
                                                 old_list.members.end());
    const std::multiset<std::string> new_members(list.members.begin(),
                                                 list.members.end());
    std::vector<std::string> added, removed;
    std::set_difference(new_members.begin(), new_members.end(),
                        old_members.begin(), old_members.end(),
                        std::back_inserter(added));
    std::set_difference(old_members.begin(), old_members.end(),
                        new_members.begin(), new_members.end(),
                        std::back_inserter(removed));
    if (!added.empty()) {
      texts.push_back(std::to_string(added.size()) + " member" +
                      (added.size() == 1 ? "" : "s") + " added");
      entry["added"] = added;
    }
    if (!removed.empty()) {
      texts.push_back(std::to_string(removed.size()) + " member" +
                      (removed.size() == 1 ? "" : "s") + " removed");
      entry["removed"] = removed;
    }
    // The order of the members both hold.
    std::vector<std::string> old_order, new_order;
    for (const std::string& m : old_list.members)
      if (new_members.count(m) != 0) old_order.push_back(m);
    for (const std::string& m : list.members)
      if (old_members.count(m) != 0) new_order.push_back(m);
    if (old_order != new_order) {
      texts.push_back("order changed");
      entry["order_changed"] = true;
    }
    // A list with no change adds nothing, not even an empty entry.
    if (texts.empty()) continue;
    std::string line = head + ":";
    for (std::size_t t = 0; t < texts.size(); ++t)
      line += (t == 0 ? " " : ", ") + texts[t];
    out.Add(line, "lists", entry);
  }
}

// Entries of `a` not in `b` and of `b` not in `a`, each with its
// multiplicity.
void CompareNames(const std::vector<std::string>& a,
                  const std::vector<std::string>& b, const char* what,
                  const char* group, Differences& out) {
  // Example: A {s1,s1,s2} and B {s1,s3} report one "removed s1", "removed s2" and "added s3".
  std::multiset<std::string> in_a(a.begin(), a.end()), in_b(b.begin(), b.end());
  std::vector<std::string> removed, added;
  std::set_difference(in_a.begin(), in_a.end(), in_b.begin(), in_b.end(),
                      std::back_inserter(removed));
  std::set_difference(in_b.begin(), in_b.end(), in_a.begin(), in_a.end(),
                      std::back_inserter(added));
  for (const std::string& name : removed) {
    out.Add(std::string("removed ") + what + " " + Printable(name), group,
            {{"removed", name}});
  }
  for (const std::string& name : added) {
    out.Add(std::string("added ") + what + " " + Printable(name), group,
            {{"added", name}});
  }
}

}  // namespace

int HandleDiff(host::HostSession& session, const std::string& a,
               const std::string& b, bool as_json) {
  // Their results are not used here; these calls only come before the two opens.
  session.InterfaceVersion();
  session.EditorInformation();
  const std::optional<SetContents> first = OpenContents(session, a, kWorkCopyA);
  // If A fails to open, B is never opened.
  if (!first) return kDiffTrouble;
  const std::optional<SetContents> second =
      OpenContents(session, b, kWorkCopyB);
  if (!second) return kDiffTrouble;

  Differences differences;
  Renamings moved;
  CompareChannels(*first, *second, differences, moved);
  CompareLists(*first, *second, moved, differences);
  CompareNames(first->satellites, second->satellites, "satellite", "satellites",
               differences);
  CompareNames(first->transponders, second->transponders, "transponder",
               "transponders", differences);
  // The JSON holds one array per non-empty group plus "same". The replace handler substitutes
  // invalid UTF-8 instead of throwing.
  if (as_json) {
    json result = differences.as_json();
    result["same"] = differences.empty();
    std::printf(
        "%s\n",
        result.dump(2, ' ', false, json::error_handler_t::replace).c_str());
  } else {
    for (const std::string& line : differences.lines()) {
      std::printf("%s\n", line.c_str());
    }
  }
  // Exit status follows diff's: 0 same, 1 different; 2 was returned above on an open failure.
  return differences.empty() ? kDiffSame : kDiffDifferent;
}

}  // namespace tovalu::stc
