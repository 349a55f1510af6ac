// Must not compile: a field refuses a value of a wider type (WIDER_VALUE) and
// a constant outside its range (CONSTANT_OUT_OF_RANGE); with neither defined it
// compiles, which shows the check itself is sound.
#include <cstdint>

#include "records/field.h"

struct Layout {
  static constexpr std::size_t kSize = 4;
};

void Store(std::uint8_t* bytes, std::int32_t runtime) {
  const tovalu::RecordView<Layout> view(bytes);
  constexpr tovalu::Field<Layout, std::uint16_t, 0> kWord{};
  view.Set(kWord, std::uint16_t{1});
  view.Set(kWord, 65535);
  view.SetLowBits(kWord, runtime);
#ifdef WIDER_VALUE
  view.Set(kWord, runtime);
#endif
#ifdef CONSTANT_OUT_OF_RANGE
  view.Set(kWord, 65536);
#endif
}
