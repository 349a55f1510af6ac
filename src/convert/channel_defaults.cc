#include "convert/channel_defaults.h"

#include <array>
#include <cstring>

#include "records/fixed_text.h"
#include "records/plain_fields.h"

namespace tovalu {
namespace {

constexpr unsigned char kEmphasisOn = 134;
constexpr unsigned char kEmphasisOff = 135;
constexpr unsigned char kFirstPrintable = 32;

// The leading bytes the record uses to mark Cyrillic, Arabic and Greek names;
// they stay, so that the name keeps its script.
bool IsScriptSelector(unsigned char byte) { return byte >= 1 && byte <= 3; }

// Below this symbol rate (ksymbol/s) a channel gets the short Int76.
constexpr uint16_t kFastSymbolRate = 10000;
constexpr int32_t kInt76Slow = 6;
constexpr int32_t kInt76Fast = 30;

// What an STC receiver does not keep: cleared on every default copy.
constexpr PlainField kClearedFields[] = {
    {88, 2},  {92, 2},  {94, 2},  {100, 2}, {103, 1}, {104, 1}, {105, 1},
    {106, 1}, {117, 1}, {119, 1}, {164, 2}, {166, 2}, {168, 2}, {170, 4},
    {182, 2}, {382, 1}, {383, 1}, {384, 1}, {385, 1}, {386, 1}, {428, 2},
};
static_assert(FieldsFit<ChannelRecord>(kClearedFields));
static_assert(channel::kRegionalIndex.kOffset == 92 &&
              channel::kEpgMarked.kOffset == 94 &&
              channel::kListPairCount.kOffset == 182 &&
              channel::kIsWebsite.kOffset == 386);

}  // namespace

std::string ConvertChannelName(std::string_view name) {
  std::string result;
  result.reserve(name.size());
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) break;
    if (byte == kEmphasisOn || byte == kEmphasisOff) continue;
    result.push_back(c);
  }
  const auto first =
      static_cast<unsigned char>(result.empty() ? 0 : result.front());
  if (result.size() >= 2 && first < kFirstPrintable &&
      !IsScriptSelector(first)) {
    result.erase(0, 1);
  }
  return result;
}

void CleanChannelName(Channel channel) {
  const auto name = channel.Bytes(channel::kName);
  StoreFixedText(ConvertChannelName(ReadFixedText(name)), name);
}

void SetDefaultChannelParams(const uint8_t* source, uint8_t* destination) {
  std::array<uint8_t, ChannelRecord::kSize> work;
  std::memcpy(work.data(), source, work.size());
  const Channel channel(work.data());
  CleanChannelName(channel);
  channel.Set(channel::kInt76,
              channel.Get(channel::kSymbolRate) < kFastSymbolRate ? kInt76Slow
                                                                  : kInt76Fast);
  ClearPlainFields(work.data(), kClearedFields);
  channel.Set(channel::kDefaultsApplied, 1);
  std::memcpy(destination, work.data(), work.size());
}

}  // namespace tovalu
