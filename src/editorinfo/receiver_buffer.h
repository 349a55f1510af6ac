// TSTCSettings: the plug-in's receiver buffer. Its first text holds the XML
// declaration of the document set last loaded; the list limits locate tables
// inside its bytes, which nothing reads or fills.
#ifndef TOVALU_EDITORINFO_RECEIVER_BUFFER_H_
#define TOVALU_EDITORINFO_RECEIVER_BUFFER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tovalu {

class TSTCSettings {
 public:
  // The first and the last four bytes are the places of two texts; the first
  // is kept as a member, the last is never used.
  static constexpr std::size_t kSize = 329155;
  static constexpr std::size_t kTablesBegin = 4;
  static constexpr std::size_t kTablesEnd = kSize - 4;

  TSTCSettings() : bytes_(kSize) {}

  // The first text: the XML declaration of the set last loaded.
  const std::string& XmlDeclaration() const { return xml_declaration_; }
  void SetXmlDeclaration(std::string text) {
    xml_declaration_ = std::move(text);
  }

  uint8_t* data() { return bytes_.data(); }
  const uint8_t* data() const { return bytes_.data(); }

 private:
  std::vector<uint8_t> bytes_;  // heap: the buffer is large
  std::string xml_declaration_;
};

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_RECEIVER_BUFFER_H_
