// Splitting a text file into lines: a line ends at CR LF, at a lone CR or at a
// lone LF; a last line without an end counts, an empty tail does not.
#ifndef TOVALU_DOCUMENT_LINE_SPLIT_H_
#define TOVALU_DOCUMENT_LINE_SPLIT_H_

#include <string_view>
#include <vector>

namespace tovalu {

// Appends the lines of `text` to `lines` as views into `text`.
void SplitLines(std::string_view text, std::vector<std::string_view>& lines);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_LINE_SPLIT_H_
