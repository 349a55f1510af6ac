// Building the documents of a set from the settings record: the skeleton, an
// item block per channel that the document carries, and a list block per
// favourite list.
#ifndef TOVALU_DOCUMENT_DOCUMENT_WRITER_H_
#define TOVALU_DOCUMENT_DOCUMENT_WRITER_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/channel_kinds.h"
#include "document/member_collection.h"
#include "document/reader_lists.h"
#include "records/settings_layout.h"

namespace tovalu {

class DocumentWriter {
 public:
  // `settings` is read as it is: regrouped, with its ids assigned. Items are
  // written for channels 1 to min(ChannelCount, `channel_limit`); list
  // members come from all channels. The referenced objects must outlive the
  // writer.
  DocumentWriter(ConstSettingsRecordView settings, const ReaderLists& lists,
                 std::string_view xml_declaration, uint32_t channel_limit);

  // The whole text of `kind`'s document, each line ended by CR LF.
  [[nodiscard]] std::string Build(DocumentKind kind) const;

 private:
  ConstSettingsRecordView settings_;
  const ReaderLists& lists_;
  std::string_view xml_declaration_;
  std::vector<DocumentKind> item_kinds_;  // of channels 1 to the item limit
  std::array<std::size_t, kDocumentCount> item_counts_{};
  ListMembers members_;
  std::vector<uint16_t> list_order_;
};

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_DOCUMENT_WRITER_H_
