// Making, counting and releasing the host runtime's strings.
#include "hostrt/host_string.h"

#include <cstring>
#include <limits>
#include <new>

#include "hostrt/host_address.h"
#include "hostrt/host_memory.h"

namespace tovalu::hostrt {
namespace {

// The header sits directly before the text: the reference count at block offset 0 (string - 8),
// the length at offset 4 (string - 4).
constexpr std::size_t kHeaderSize = 8;  // reference count, then length

// Maps a string pointer back to the start of the block that GetMem returned, which is what FreeMem
// and the count store need.
char* BlockOf(const char* string) {
  return const_cast<char*>(string) - kHeaderSize;
}

}  // namespace

char* NewHostString(std::string_view text) {
  if (text.empty()) return nullptr;
  // The block size kHeaderSize + size + 1 must fit the int32_t that GetMem takes, so a larger text
  // throws instead of wrapping to a small or negative size.
  if (text.size() > std::numeric_limits<int32_t>::max() - kHeaderSize - 1) {
    throw std::bad_alloc();
  }
  auto* block = static_cast<char*>(
      Memory().GetMem(static_cast<int32_t>(kHeaderSize + text.size() + 1)));
  if (block == nullptr) throw std::bad_alloc();
  StoreHostWord<int32_t>(block, 1);
  StoreHostWord<int32_t>(block + 4, static_cast<int32_t>(text.size()));
  std::memcpy(block + kHeaderSize, text.data(), text.size());
  // The zero byte is not counted in the stored length: "abc" gives a 12-byte block with length 3.
  block[kHeaderSize + text.size()] = '\0';
  return block + kHeaderSize;
}

std::string_view HostStringText(const char* string) {
  if (string == nullptr) return {};
  // A stored length of zero or less gives an empty view rather than a huge size_t.
  const int32_t length = LoadHostWord<int32_t>(string - 4);
  return std::string_view(string,
                          length > 0 ? static_cast<std::size_t>(length) : 0);
}

int32_t HostStringRefCount(const char* string) {
  return string == nullptr ? 0 : LoadHostWord<int32_t>(string - kHeaderSize);
}

void AddRefHostString(const char* string) {
  const int32_t count = HostStringRefCount(string);
  // A count of 0 or less covers both null (HostStringRefCount gives 0) and the -1 constant marker.
  if (count <= 0) return;  // null, or a constant of the host
  StoreHostWord<int32_t>(BlockOf(string), count + 1);
}

void ReleaseHostString(const char* string) {
  const int32_t count = HostStringRefCount(string);
  if (count <= 0) return;  // null, or a constant of the host
  if (count > 1) {
    StoreHostWord<int32_t>(BlockOf(string), count - 1);
    return;
  }
  // The string's host-address entry is dropped before its block goes back to the memory in use.
  ForgetHostAddress(string);
  Memory().FreeMem(BlockOf(string));
}

void AssignHostString(char** variable, std::string_view text) {
  // The new string is made before the old one is released, so a throwing NewHostString leaves
  // *variable unchanged. A text that views the old string is copied before that string can be
  // freed.
  char* replacement = NewHostString(text);
  char* old = *variable;
  *variable = replacement;
  ReleaseHostString(old);
}

}  // namespace tovalu::hostrt
