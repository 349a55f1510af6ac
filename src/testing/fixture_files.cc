/*
 * Reads files whole as raw bytes, and builds fixture paths under the folder named by
 * TOVALU_FIXTURES.
 */
#include "testing/fixture_files.h"

#include <fstream>
#include <sstream>

namespace tovalu::testing_support {

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // A file that could not be opened streams nothing, so the result is empty.
  bytes << in.rdbuf();
  return bytes.str();
}

std::string FixturePath(const std::string& name, const std::string& file) {
  return std::string(TOVALU_FIXTURES) + "/" + name + "/" + file;
}

std::string ReadFixtureFile(const std::string& name, const std::string& file) {
  return ReadFileBytes(FixturePath(name, file));
}

}  // namespace tovalu::testing_support
