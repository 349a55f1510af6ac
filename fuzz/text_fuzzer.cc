// The line scanners and the text conversions on any bytes: they never read
// outside their input, and single-byte letters (Latin-1 and Cyrillic)
// survive the round trip through UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/decimal.h"
#include "document/element_scan.h"
#include "document/text_conversion.h"
#include "fuzz_support.h"

namespace {

using tovalu::fuzz::Check;

bool Within(std::string_view part, std::string_view whole) {
  return part.empty() ||
         (part.data() >= whole.data() &&
          part.data() + part.size() <= whole.data() + whole.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tovalu;
  // An exact-size copy, so that the sanitizer sees any read past the end.
  const std::string input = tovalu::fuzz::InputText(data, size);
  const std::string_view line(input);

  const ElementParts parts = ElementText(line);
  Check(Within(parts.tag, line) && Within(parts.content, line));
  for (const std::string_view name : {"id", "type", "position", "name"}) {
    Check(AttributeValue(line, name).size() <= line.size());
  }
  if (const auto number = ParseDecimal(line)) {
    Check(std::to_string(*number).size() <= line.size() + 1);
  }

  const std::string single = TextFromUtf8(line);
  Check(single.size() <= line.size() + 1);
  // Three bytes at most per byte: the bullet and the dash.
  const std::string utf8 = Utf8FromText(line);
  Check(utf8.size() <= 3 * line.size());
  // Latin-1 letters come back as they were.
  std::string letters;
  for (char c : input) {
    const auto b = static_cast<uint8_t>(c);
    if ((b >= 0x20 && b < 0x7F) || (b >= 0xC0 && b != 0xD8 && b != 0xD9)) {
      letters += c;
    }
  }
  if (!letters.empty() && static_cast<uint8_t>(letters[0]) >= 0x20) {
    Check(TextFromUtf8(Utf8FromText(letters)) == letters);
  }
  // So do Cyrillic texts: the charset byte and letters 0xC0 to 0xFF.
  std::string cyrillic(1, static_cast<char>(kCyrillicMarker));
  bool has_letter = false;
  for (char c : input) {
    const auto b = static_cast<uint8_t>(c);
    if (b >= 0x20 && b < 0x7F) cyrillic += c;
    if (b >= 0xC0) {
      cyrillic += c;
      has_letter = true;
    }
  }
  if (has_letter) Check(TextFromUtf8(Utf8FromText(cyrillic)) == cyrillic);
  // The overload that reuses its output's memory gives the same text.
  std::string reused = utf8;
  TextFromUtf8(line, reused);
  Check(reused == single);
  return 0;
}
