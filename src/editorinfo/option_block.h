// TOptionBlock: the 200 bytes of numeric options at offset 56 of the editor
// information record. The host reads them; the plug-in only supplies them.
#ifndef TOVALU_EDITORINFO_OPTION_BLOCK_H_
#define TOVALU_EDITORINFO_OPTION_BLOCK_H_

#include <cstddef>
#include <cstdint>

namespace tovalu {

struct TOptionBlock {
  static constexpr std::size_t kSize = 200;
};

// Writes the option values into the 200 bytes at `block`, which the caller
// has zeroed; the bytes not named stay 0.
void FillOptionBlock(uint8_t* block);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_OPTION_BLOCK_H_
