// The 32-bit address fields of the host's records (the settings-record pointer,
// the URL list, the String fields). On 32-bit builds they are plain addresses;
// on 64-bit builds they are references into a table of live objects, so both
// run one logic.
#ifndef TOVALU_HOSTRT_HOST_ADDRESS_H_
#define TOVALU_HOSTRT_HOST_ADDRESS_H_

#include <cstdint>

namespace tovalu::hostrt {

// The 32-bit form of `object` (0 for null). On 64-bit builds the object is
// entered in the table if it is not there yet.
uint32_t HostAddressOf(const void* object);
// The object a 32-bit address field refers to; null for 0 and, on 64-bit
// builds, for any value that is not a live reference.
void* ResolveHostAddress(uint32_t address);
// Removes `object` from the table (64-bit builds) when it is freed.
void ForgetHostAddress(const void* object);

}  // namespace tovalu::hostrt

#endif  // TOVALU_HOSTRT_HOST_ADDRESS_H_
