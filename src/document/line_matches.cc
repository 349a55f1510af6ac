#include "document/line_matches.h"

#include <algorithm>

namespace tovalu {

LineMatch MatchLine(std::string_view line) {
  ElementParts parts;
  const RuleSet rules = MatchRules(line, parts);
  return {parts.content.data(), parts.content.size(), rules};
}

LineMatches::LineMatches(std::span<const std::string_view> lines)
    : lines_(lines),
      stretch_count_((lines.size() + kStretchLines - 1) / kStretchLines),
      ahead_(std::make_unique_for_overwrite<LineMatch[]>(lines.size())),
      matched_ahead_(std::make_unique<std::atomic<bool>[]>(stretch_count_)) {}

std::span<const std::string_view> LineMatches::StretchLines(
    std::size_t index) const {
  const std::size_t first = index * kStretchLines;
  return lines_.subspan(first, std::min(kStretchLines, lines_.size() - first));
}

void LineMatches::MatchStretch(std::size_t index, LineMatch* out) const {
  // Field by field: a whole match built apart and then copied stalls on
  // reading back what was just written.
  for (const std::string_view line : StretchLines(index)) {
    ElementParts parts;
    out->rules = MatchRules(line, parts);
    out->content = parts.content.data();
    out->content_size = parts.content.size();
    ++out;
  }
}

void LineMatches::MatchAhead() {
  for (std::size_t index = 0;; ++index) {
    // Stretches the walk has reached are its own.
    index = std::max(index, walk_next_.load(std::memory_order_relaxed));
    if (index >= stretch_count_) return;
    MatchStretch(index, &ahead_[index * kStretchLines]);
    matched_ahead_[index].store(true, std::memory_order_release);
  }
}

std::span<const LineMatch> LineMatches::Stretch(std::size_t index) {
  walk_next_.store(index + 1, std::memory_order_relaxed);
  const std::size_t size = StretchLines(index).size();
  if (matched_ahead_[index].load(std::memory_order_acquire)) {
    return {&ahead_[index * kStretchLines], size};
  }
  own_.resize(size);
  MatchStretch(index, own_.data());
  return own_;
}

void LineMatches::Stop() {
  walk_next_.store(stretch_count_, std::memory_order_relaxed);
}

}  // namespace tovalu
