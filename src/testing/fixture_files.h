// The hand-written fixture sets under tests/fixtures/, read for tests.
#ifndef TOVALU_TESTING_FIXTURE_FILES_H_
#define TOVALU_TESTING_FIXTURE_FILES_H_

#include <string>

namespace tovalu::testing_support {

// The bytes of the file at `path`; empty when it is missing.
std::string ReadFileBytes(const std::string& path);

// The fixture file `name`/`file` (e.g. "links", "set.tvtpp"); empty when it is
// missing.
std::string ReadFixtureFile(const std::string& name, const std::string& file);

// The path of fixture set `name`'s file `file`.
std::string FixturePath(const std::string& name, const std::string& file);

}  // namespace tovalu::testing_support

#endif  // TOVALU_TESTING_FIXTURE_FILES_H_
