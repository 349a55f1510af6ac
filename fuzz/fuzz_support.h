// What every fuzz target shares: the check that stops the run on a broken
// property, and the input as text.
#ifndef TOVALU_FUZZ_FUZZ_SUPPORT_H_
#define TOVALU_FUZZ_FUZZ_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace tovalu::fuzz {

// Stops the run so that the fuzzer keeps the input that broke a property.
inline void Check(bool condition) {
  if (!condition) std::abort();
}

inline std::string InputText(const uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace tovalu::fuzz

#endif  // TOVALU_FUZZ_FUZZ_SUPPORT_H_
