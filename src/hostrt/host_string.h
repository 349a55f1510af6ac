// The host runtime's reference-counted 8-bit strings: a pointer to the first
// character, the length at -4, the reference count at -8 (-1 = a constant of
// the host, never counted or freed), a zero byte after the text; empty = null.
#ifndef TOVALU_HOSTRT_HOST_STRING_H_
#define TOVALU_HOSTRT_HOST_STRING_H_

#include <cstdint>
#include <string_view>

namespace tovalu::hostrt {

// A new string with reference count 1 holding `text`; null for an empty text.
// Throws std::bad_alloc when the memory in use has no block for it.
char* NewHostString(std::string_view text);
// The text of a host string (empty for null).
std::string_view HostStringText(const char* string);
// The reference count stored at -8 (0 for null).
int32_t HostStringRefCount(const char* string);
// Takes one reference (constants are left alone).
void AddRefHostString(const char* string);
// Drops one reference and frees the string at zero (constants are left alone).
void ReleaseHostString(const char* string);
// Stores `text` into the host string variable `*variable`, releasing what it
// held.
void AssignHostString(char** variable, std::string_view text);

// Holds a reference on a string argument for the duration of an export.
class HostStringArgument {
 public:
  explicit HostStringArgument(const char* string) : string_(string) {
    AddRefHostString(string_);
  }
  ~HostStringArgument() { ReleaseHostString(string_); }
  HostStringArgument(const HostStringArgument&) = delete;
  HostStringArgument& operator=(const HostStringArgument&) = delete;

  std::string_view text() const { return HostStringText(string_); }

 private:
  const char* string_;
};

}  // namespace tovalu::hostrt

#endif  // TOVALU_HOSTRT_HOST_STRING_H_
