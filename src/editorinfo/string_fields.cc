// String fields through the host runtime's strings and 32-bit addresses.
#include "editorinfo/string_fields.h"

#include "hostrt/host_address.h"
#include "hostrt/host_string.h"
#include "support/le.h"

namespace tovalu {
namespace {

// Reads the field's 32-bit little-endian address and resolves it. A field holding 0 resolves to
// null.
const char* StringAt(const uint8_t* record, std::size_t offset) {
  return static_cast<const char*>(
      hostrt::ResolveHostAddress(LoadLe<uint32_t>(record + offset)));
}

}  // namespace

std::string_view StringFieldText(const uint8_t* record, std::size_t offset) {
  return hostrt::HostStringText(StringAt(record, offset));
}

void AssignStringField(uint8_t* record, std::size_t offset,
                       std::string_view text) {
  // The new string is made and stored before the old one is released. The field therefore never
  // holds the address of a released string.
  char* replacement = hostrt::NewHostString(text);
  const char* old = StringAt(record, offset);
  StoreLe<uint32_t>(record + offset, hostrt::HostAddressOf(replacement));
  hostrt::ReleaseHostString(old);
}

void ReleaseStringField(uint8_t* record, std::size_t offset) {
  const char* old = StringAt(record, offset);
  // The field is zeroed before its string is released, for the same reason as in
  // AssignStringField.
  StoreLe<uint32_t>(record + offset, 0);
  hostrt::ReleaseHostString(old);
}

void ReleaseStringFields(uint8_t* record, std::span<const uint32_t> offsets) {
  for (const uint32_t offset : offsets) ReleaseStringField(record, offset);
}

void AddRefStringFields(const uint8_t* record,
                        std::span<const uint32_t> offsets) {
  for (const uint32_t offset : offsets) {
    // Leaves the record unchanged. Each holder of the shared strings can then release them once
    // without freeing them for the other.
    hostrt::AddRefHostString(StringAt(record, offset));
  }
}

}  // namespace tovalu
