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
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "document/element_rules.h"

namespace tovalu {

// What the walk needs of a line: its rules and where its element content
// lies in it, in twelve bytes, as the matches of a whole set are many.
struct LineMatch {
  // Marks the match of a line too long for the offsets: the walk matches
  // such a line again itself.
  static constexpr RuleSet kMatchAgain = RuleSet{1} << 31;

  // Fills the match in from `line`, field by field: a match returned whole
  // is put together in memory and stalls when it is read back at once.
  void Match(std::string_view line);
  // The element content; `line` is the line matched.
  std::string_view Content(std::string_view line) const {
    return line.substr(content_begin, content_size);
  }

  RuleSet rules;
  uint32_t content_begin;
  uint32_t content_size;
};
static_assert(static_cast<int>(ElementRule::kCount) < 31);
static_assert(sizeof(LineMatch) == 12);

class LineMatches {
 public:
  static constexpr std::size_t kStretchLines = 4096;

  explicit LineMatches(std::span<const std::string_view> lines);
  // The same, with the helper's matches in `storage`, which the caller keeps
  // for the next set so that its memory is not found anew each time.
  LineMatches(std::span<const std::string_view> lines,
              std::vector<LineMatch>& storage);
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
  std::vector<LineMatch> own_storage_;
  // The helper's matches, every line; sized by the helper.
  std::vector<LineMatch>& ahead_;
  std::unique_ptr<std::atomic<bool>[]> matched_ahead_;  // per stretch
  std::atomic<std::size_t> walk_next_{0};  // the first stretch not yet walked
  std::vector<LineMatch> own_;             // a stretch the walk matched itself
};

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_LINE_MATCHES_H_
