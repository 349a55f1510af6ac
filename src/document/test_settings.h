// For the reader's tests: a settings record on the heap and documents written
// inline, with their lines split as the reader splits them.
#ifndef TOVALU_DOCUMENT_TEST_SETTINGS_H_
#define TOVALU_DOCUMENT_TEST_SETTINGS_H_

#include <string>
#include <string_view>
#include <vector>

#include "document/line_split.h"
#include "records/fixed_text.h"
#include "records/settings_layout.h"

namespace tovalu::testing_support {

class TestSettings {
 public:
  TestSettings() : bytes_(SettingsRecord::kSize) {}

  SettingsRecordView<> view() { return SettingsRecordView<>(bytes_.data()); }
  Channel channel(std::size_t n) { return view().Channels()[n]; }
  Transponder transponder(std::size_t n) { return view().Transponders()[n]; }
  Satellite satellite(std::size_t n) { return view().Satellites()[n]; }
  FavouriteList list(std::size_t n) { return view().FavouriteLists()[n]; }
  std::string ChannelName(std::size_t n) {
    return ReadFixedText(channel(n).Bytes(channel::kName));
  }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;  // 10.9 MB: never on the stack
};

// Holds a document's text and its lines.
class TestLines {
 public:
  explicit TestLines(std::string text) : text_(std::move(text)) {
    SplitLines(text_, lines_);
  }
  const std::vector<std::string_view>& lines() const { return lines_; }

 private:
  std::string text_;
  std::vector<std::string_view> lines_;
};

}  // namespace tovalu::testing_support

#endif  // TOVALU_DOCUMENT_TEST_SETTINGS_H_
