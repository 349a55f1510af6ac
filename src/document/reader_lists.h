// The lists the reader builds from a document set and the writer uses to write
// the set back: they describe the set last opened until the next open. (The
// set's XML declaration is kept in the receiver buffer, TSTCSettings.)
#ifndef TOVALU_DOCUMENT_READER_LISTS_H_
#define TOVALU_DOCUMENT_READER_LISTS_H_

#include <string>
#include <vector>

namespace tovalu {

struct ReaderLists {
  // Converted url texts in document order; a link's ServiceId is the 1-based
  // number of its URL here.
  std::vector<std::string> urls;
  // Distinct converted genres texts in order of first appearance (GenreIndex).
  std::vector<std::string> genres;
  // Distinct converted regional texts other than their channel's own name, in
  // order of first appearance, at most 1500 (RegionalIndex).
  std::vector<std::string> regionals;
  // The id attribute of every list start line, in document order.
  std::vector<std::string> list_ids;
  // A tvService or link item carried a type other than "aprico": the writer
  // uses the typed item style.
  bool typed_style = false;
};

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_READER_LISTS_H_
