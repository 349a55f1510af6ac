// Log files (.logc) as stc log reads them: any bytes either decode to a text
// that encodes back to a file holding the same text, or are refused with a
// FormatError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/errors.h"
#include "support/log_file.h"
#include "fuzz_support.h"

namespace {

using tovalu::fuzz::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tovalu;
  const std::string bytes = tovalu::fuzz::InputText(data, size);
  std::string text;
  try {
    text = DecodeLogFile(bytes);
  } catch (const FormatError&) {
    return 0;
  }
  Check(DecodeLogFile(EncodeLogFile(text)) == text);
  return 0;
}
