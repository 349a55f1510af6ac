// The rules and element content of every line of a set, found ahead of the
// walk by a second thread. Matching a line needs nothing of the lines before
// it, so a helper matches the lines stretch by stretch while the walk applies
// the rules of the stretches already matched; a stretch the helper has not
// finished when the walk reaches it, the walk matches itself. Either way each
// line gets the same match, so the walk's result never depends on timing.
#ifndef TOVALU_DOCUMENT_LINE_MATCHES_H_
#define TOVALU_DOCUMENT_LINE_MATCHES_H_

#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "document/element_rules.h"

namespace tovalu {

// What the walk needs of a line: its rules and its element content. Left
// uninitialized on purpose: the helper writes each one before it is read.
struct LineMatch {
  const char* content;
  std::size_t content_size;
  RuleSet rules;
};

[[nodiscard]] LineMatch MatchLine(std::string_view line);

class LineMatches {
 public:
  static constexpr std::size_t kStretchLines = 4096;

  explicit LineMatches(std::span<const std::string_view> lines);
  LineMatches(const LineMatches&) = delete;
  LineMatches& operator=(const LineMatches&) = delete;

  std::span<const std::string_view> lines() const { return lines_; }
  std::size_t StretchCount() const { return stretch_count_; }
  // The lines of stretch `index`.
  std::span<const std::string_view> StretchLines(std::size_t index) const;

  // The helper's part: matches the stretches the walk has not reached, in
  // order, until the walk has passed the last one or stopped.
  void MatchAhead();

  // The walk's part, for stretches 0, 1, ... in order: the matches of the
  // stretch's lines, valid until the next call.
  [[nodiscard]] std::span<const LineMatch> Stretch(std::size_t index);
  // The walk needs no further stretches: the helper stops.
  void Stop();

 private:
  void MatchStretch(std::size_t index, LineMatch* out) const;

  std::span<const std::string_view> lines_;
  std::size_t stretch_count_;
  std::unique_ptr<LineMatch[]> ahead_;  // the helper's matches, every line
  std::unique_ptr<std::atomic<bool>[]> matched_ahead_;  // per stretch
  std::atomic<std::size_t> walk_next_{0};  // the first stretch not yet walked
  std::vector<LineMatch> own_;             // a stretch the walk matched itself
};

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_LINE_MATCHES_H_
