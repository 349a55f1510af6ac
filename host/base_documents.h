// The documents of a base set made for a save: opened by the plug-in, they
// leave it knowing the texts a save writes beside the records.
#ifndef TOVALU_HOST_BASE_DOCUMENTS_H_
#define TOVALU_HOST_BASE_DOCUMENTS_H_

#include <cstddef>
#include <optional>
#include <string>

#include "host/document_texts.h"

namespace tovalu::host {

struct BaseDocuments {
  std::string tv, radio, links;
  // A regional text that repeats an earlier one: an open cannot give two
  // regionals one text, so the texts from this entry on are left out.
  std::optional<std::size_t> repeated_regional;
};

// Documents whose open gives the URL, genre and regional lists of `texts`
// (in UTF-8), in order, the lists in `texts.list_order`, its item style and
// its declaration (the plain one when none is given).
BaseDocuments BaseDocumentsFor(const DocumentTexts& texts);

}  // namespace tovalu::host

#endif  // TOVALU_HOST_BASE_DOCUMENTS_H_
