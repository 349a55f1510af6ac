// What stc check reads from a set's documents themselves, with the reader's
// own line scanners: which documents are there and whole, the name each item
// carries, and the list members that name no item.
#ifndef TOVALU_TOOLS_STC_SET_DOCUMENTS_H_
#define TOVALU_TOOLS_STC_SET_DOCUMENTS_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tovalu::stc {

struct DocumentFile {
  std::string path;
  bool present = false;
  bool complete = false;  // its last line closes the document
};

struct UnresolvedMember {
  uint16_t list = 0;  // the list's number (its id + 1)
  std::string id;     // the item id the member names
};

struct SetDocuments {
  std::array<DocumentFile, 3> files;  // TV, radio, links
  // The name each item carries in its document, in the order the open reads
  // the items (so entry n - 1 is channel n's).
  std::vector<std::string> item_names;
  std::vector<UnresolvedMember> unresolved_members;
};

// Reads the set whose TV file is `set`. Throws what the document loader
// throws when the TV file cannot be read.
SetDocuments ReadSetDocuments(const std::string& set);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_SET_DOCUMENTS_H_
