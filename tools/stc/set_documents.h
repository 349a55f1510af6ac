// What stc reads from a set's documents, with the plug-in's own loader, line
// scanners and reader: for stc check which documents are there and whole, the
// name each item carries, and the list members that name no item; for the
// JSON form the texts a save writes beside the records.
#ifndef TOVALU_TOOLS_STC_SET_DOCUMENTS_H_
#define TOVALU_TOOLS_STC_SET_DOCUMENTS_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/document_texts.h"

namespace tovalu::stc {

struct DocumentFile {
  std::string path;
  // What the open finds wrong with it: "missing", "cut short" or "without an
  // XML declaration"; empty when it is whole.
  std::string fault;
};

struct UnresolvedMember {
  // The list's number (its id + 1); 0 when the id names no list (outside 0
  // to 99), which the open leaves out.
  uint16_t list = 0;
  std::string list_id;  // the list's id as the document gives it
  std::string id;       // the item id the member names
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

// The URLs, genre and regional texts, list order, item style and declaration
// the plug-in's reader finds in the set whose TV file is `set`, texts in the
// records' single-byte form. Throws what the loader and the reader throw.
host::DocumentTexts ReadDocumentTexts(const std::string& set);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_SET_DOCUMENTS_H_
