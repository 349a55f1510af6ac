// Open then save: a set in the form the receiver writes comes back byte for
// byte (with its ids renumbered where its order is not the writer's), and
// any set is written the same way again once it has been saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "testing/fake_host.h"
#include "testing/fixture_files.h"

namespace tovalu {
namespace {

using testing_support::ReadFixtureFile;
using testing_support::FakeHost;

constexpr const char* kExtensions[] = {".tvtpp", ".rdtpp", ".lktpp"};

// Opens `set_path` in a fresh host, saves to `target`, and returns the three
// files written.
struct Saved {
  std::string tv, radio, links;
  const std::string& of(int i) const {
    return i == 0 ? tv : i == 1 ? radio : links;
  }
};

// The bundled sample set, put into the host's files; returns its TV file.
std::string AddSample(FakeHost& host) {
  const std::filesystem::path samples =
      std::filesystem::path(TOVALU_FIXTURES).parent_path().parent_path() /
      "samples";
  host.platform().AddFolderChain("/samples/");
  for (const char* extension : kExtensions) {
    std::ifstream file(samples / (std::string("Sample") + extension),
                       std::ios::binary);
    host.platform().files[std::string("/samples/Sample") + extension] =
        std::string(std::istreambuf_iterator<char>(file), {});
  }
  return "/samples/Sample.tvtpp";
}

Saved OpenAndSave(FakeHost& host, const std::string& set_path,
                  const std::string& target_folder) {
  EXPECT_TRUE(host.Open(set_path));
  host.platform().AddFolderChain(target_folder);
  host.Save(target_folder + "out.tvtpp");
  return {host.File(target_folder + "out.tvtpp"),
          host.File(target_folder + "out.rdtpp"),
          host.File(target_folder + "out.lktpp")};
}

TEST(RoundTrip, ReceiverFormSetsComeBackByteForByte) {
  // terrestrial_cable: 474.000 and 474.166 MHz share one transponder, and
  // each channel keeps its own kHz.
  const char* const sets[] = {"round_trip_plain", "round_trip_typed",
                              "satellite", "terrestrial_cable", "tv_only"};
  for (const char* set : sets) {
    SCOPED_TRACE(set);
    FakeHost host;
    const Saved saved = OpenAndSave(host, host.AddFixture(set),
                                    "/saved/" + std::string(set) + "/");
    for (int i = 0; i < 3; ++i) {
      const std::string original =
          ReadFixtureFile(set, std::string("set") + kExtensions[i]);
      if (original.empty()) continue;  // a TV file alone
      SCOPED_TRACE(kExtensions[i]);
      EXPECT_EQ(saved.of(i), original);
    }
    // Only a TV file alone is told that its companions are missing.
    for (const std::string& message : host.platform().messages) {
      EXPECT_EQ(std::string(set), "tv_only");
      EXPECT_NE(message.find(" is missing: the set has no "),
                std::string::npos);
    }
  }
}

TEST(RoundTrip, IdsFollowTheWritersOrder) {
  // TV items first, then links, then radio items: the fixture's ids are
  // numbered in the receiver's order instead.
  FakeHost host;
  const Saved saved =
      OpenAndSave(host, host.AddFixture("renumbered"), "/saved/");
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kExtensions[i]);
    EXPECT_EQ(saved.of(i), ReadFixtureFile("renumbered", std::string("saved") +
                                                             kExtensions[i]));
  }
}

TEST(RoundTrip, ASavedSetIsWrittenAgainUnchanged) {
  // Whatever a first save changed (merged names, shared transponders, the
  // order), the saved set is the writer's fixed point.
  const char* const sets[] = {
      "satellite",  "terrestrial_cable",   "links",   "typed_style", "names",
      "list_names", "duplicate_positions", "tv_only", "renumbered",  "sample"};
  for (const char* set : sets) {
    SCOPED_TRACE(set);
    FakeHost host;
    const std::string path =
        set == std::string("sample") ? AddSample(host) : host.AddFixture(set);
    const Saved first = OpenAndSave(host, path, "/first/");
    const Saved second = OpenAndSave(host, "/first/out.tvtpp", "/second/");
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(kExtensions[i]);
      EXPECT_FALSE(first.of(i).empty());
      EXPECT_EQ(second.of(i), first.of(i));
    }
  }
}

}  // namespace
}  // namespace tovalu
