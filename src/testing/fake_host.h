// An in-process host over the scripted fake platform, with the fixture sets
// at hand: what most plug-in tests start from.
#ifndef TOVALU_TESTING_FAKE_HOST_H_
#define TOVALU_TESTING_FAKE_HOST_H_

#include <string>

#include "platform/fake/fake_platform.h"
#include "testing/in_process_host.h"

namespace tovalu::testing_support {

// Holds the platform so that it is made before the host that uses it.
struct FakePlatformHolder {
  FakePlatform fake_platform;
};

class FakeHost : private FakePlatformHolder, public InProcessHost {
 public:
  explicit FakeHost(StartUp start_up = StartUp::kFull)
      : InProcessHost(fake_platform, start_up) {}

  FakePlatform& platform() { return fake_platform; }

  // Puts the files of fixture set `name` under "/sets/<name>/"; returns the
  // path of its TV file.
  std::string AddFixture(const std::string& name);
  bool OpenFixture(const std::string& name) { return Open(AddFixture(name)); }

  // A file the plug-in wrote; empty when there is none.
  std::string File(const std::string& path);
};

}  // namespace tovalu::testing_support

#endif  // TOVALU_TESTING_FAKE_HOST_H_
