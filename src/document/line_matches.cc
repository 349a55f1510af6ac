/*
 * Matches lines in stretches of kStretchLines, either by a helper thread into shared storage or by
 * the walk into its own buffer. walk_next_ tells the helper which stretches the walk has claimed.
 * The per-stretch flags are stored with release and read with acquire, so the walk reads the
 * helper's matches only once they are fully written.
 */
#include "document/line_matches.h"

#include <algorithm>
#include <cstdint>

namespace tovalu {

void LineMatch::Match(std::string_view line) {
  content_begin = 0;
  content_size = 0;
  // Offsets are 32-bit, so a longer line is only marked for matching again, with empty content.
  if (line.size() > UINT32_MAX) {
    rules = kMatchAgain;
    return;
  }
  ElementParts parts;
  rules = MatchRules(line, parts);
  if (!parts.content.empty()) {
    // The content is a view into line, so its distance from the line's start is the offset.
    content_begin = static_cast<uint32_t>(parts.content.data() - line.data());
    content_size = static_cast<uint32_t>(parts.content.size());
  }
}

LineMatches::LineMatches(std::span<const std::string_view> lines)
    : LineMatches(lines, own_storage_) {}

LineMatches::LineMatches(std::span<const std::string_view> lines,
                         std::vector<LineMatch>& storage)
    : lines_(lines),
      stretch_count_((lines.size() + kStretchLines - 1) / kStretchLines),
      ahead_(storage),
      matched_ahead_(std::make_unique<std::atomic<bool>[]>(stretch_count_)) {}

std::span<const std::string_view> LineMatches::StretchLines(
    std::size_t index) const {
  const std::size_t first = index * kStretchLines;
  // The last stretch may be shorter; min keeps the subspan inside lines_.
  return lines_.subspan(first, std::min(kStretchLines, lines_.size() - first));
}

void LineMatches::MatchStretch(std::size_t index, LineMatch* out) const {
  for (const std::string_view line : StretchLines(index)) {
    (out++)->Match(line);
  }
}

void LineMatches::MatchAhead() {
  // The walk reads these only for stretches marked matched below.
  ahead_.resize(lines_.size());
  for (std::size_t index = 0;; ++index) {
    // Stretches the walk has reached are its own.
    index = std::max(index, walk_next_.load(std::memory_order_relaxed));
    if (index >= stretch_count_) return;
    MatchStretch(index, &ahead_[index * kStretchLines]);
    matched_ahead_[index].store(true, std::memory_order_release);
  }
}

std::span<const LineMatch> LineMatches::Stretch(std::size_t index) {
  // Stored before the flag is read, so the helper skips this stretch and earlier ones; if the
  // helper is already partway through this stretch, its flag is still false and the walk matches
  // the stretch itself.
  walk_next_.store(index + 1, std::memory_order_relaxed);
  const std::size_t size = StretchLines(index).size();
  if (matched_ahead_[index].load(std::memory_order_acquire)) {
    return {&ahead_[index * kStretchLines], size};
  }
  // own_ is refilled on each such call, which overwrites the span the previous call returned.
  own_.resize(size);
  MatchStretch(index, own_.data());
  return own_;
}

void LineMatches::Stop() {
  // Moving walk_next_ past the last stretch makes the helper's next loop turn return.
  walk_next_.store(stretch_count_, std::memory_order_relaxed);
}

}  // namespace tovalu
