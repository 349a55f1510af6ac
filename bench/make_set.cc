// tovalu_make_set: writes a generated document set.
//   tovalu_make_set BASE [CHANNELS [TRANSPONDERS [LISTS [PROVIDERS]]]]
// writes BASE.tvtpp, BASE.rdtpp and BASE.lktpp.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "set_generator.h"

namespace {

// Opening with trunc replaces an older file. A failed open or write sets the stream's failbit,
// which flush then reports as false.
bool Write(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file.flush()) return true;
  std::fprintf(stderr, "tovalu_make_set: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Accepts BASE plus up to four numbers.
  if (argc < 2 || argc > 6) {
    std::fprintf(stderr,
                 "usage: tovalu_make_set BASE [CHANNELS [TRANSPONDERS [LISTS "
                 "[PROVIDERS]]]]\n");
    return 1;
  }
  tovalu::bench::SetShape shape;
  int* const fields[] = {&shape.channels, &shape.transponders, &shape.lists,
                         &shape.providers};
  // Numbers fill the shape fields in order, and missing ones keep their defaults. "base 500 200"
  // sets channels 500 and transponders 200. atoi gives 0 for non-numbers, which GenerateSet then
  // clamps.
  for (int i = 2; i < argc; ++i) *fields[i - 2] = std::atoi(argv[i]);
  const tovalu::bench::GeneratedSet set = tovalu::bench::GenerateSet(shape);
  const std::string base = argv[1];
  // && stops at the first failed write, so later files are not written.
  const bool ok = Write(base + ".tvtpp", set.tv) &&
                  Write(base + ".rdtpp", set.radio) &&
                  Write(base + ".lktpp", set.links);
  return ok ? 0 : 1;
}
