/*
 * Throws FormatError naming the bad index and the table's range, for example "table index 1001
 * outside 1 to 1000".
 */
#include "records/record_table.h"

namespace tovalu {

void ThrowIndexOutsideTable(std::int64_t n, std::int64_t first,
                            std::int64_t capacity) {
  throw FormatError("table index " + std::to_string(n) + " outside " +
                    std::to_string(first) + " to " + std::to_string(capacity));
}

}  // namespace tovalu
