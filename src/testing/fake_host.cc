/*
 * Copies fixture sets from disk into the fake platform's file map and reads back files the plug-in
 * wrote there. OpenFixture chains AddFixture into the host's Open.
 */
#include "testing/fake_host.h"

#include "testing/fixture_files.h"

namespace tovalu::testing_support {

std::string FakeHost::AddFixture(const std::string& name) {
  const std::string folder = "/sets/" + name + "/";
  fake_platform.AddFolderChain(folder);
  for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
    const std::string file = "set" + std::string(extension);
    std::string bytes = ReadFixtureFile(name, file);
    // A fixture file that is missing reads as empty and is left out of the map, so a set need not
    // have all three files.
    if (!bytes.empty()) fake_platform.files[folder + file] = std::move(bytes);
  }
  return folder + "set.tvtpp";
}

std::string FakeHost::File(const std::string& path) {
  const auto found = fake_platform.files.find(path);
  return found == fake_platform.files.end() ? std::string() : found->second;
}

}  // namespace tovalu::testing_support
