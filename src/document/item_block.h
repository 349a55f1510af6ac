// The item block of one channel: its start line, its texts, its details block
// (TV and radio items) and its locks.
#ifndef TOVALU_DOCUMENT_ITEM_BLOCK_H_
#define TOVALU_DOCUMENT_ITEM_BLOCK_H_

#include <cstdint>
#include <string>

#include "document/channel_kinds.h"
#include "document/reader_lists.h"
#include "records/settings_layout.h"

namespace tovalu {

// What item blocks read besides their channel: the record's providers,
// transponders and satellites, and the URL, genre and regional lists and the
// item style of the set last read.
struct ItemSource {
  ConstSettingsRecordView settings;
  const ReaderLists& lists;
};

// Appends the lines of `channel`'s item in `kind`'s document (element
// tvService, radioService or link) with the id `id`, each ended by CR LF.
void AppendItemBlock(std::string& out, const ItemSource& source,
                     ConstChannel channel, uint32_t id, DocumentKind kind);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_ITEM_BLOCK_H_
