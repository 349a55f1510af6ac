/*
 * Checks that HostLanguageIndex needs both the LanguageValid marker 99 and a build of at least 68
 * before it returns the host's Language byte, and that it returns 1 otherwise.
 */
#include "records/host_language.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovalu {
namespace {

TEST(HostLanguageIndex, OnlyWhenTheHostMarksItValid) {
  std::vector<uint8_t> bytes(HostContext::kSize);
  HostContextView<> host(bytes.data());
  host.Set(host_context::kLanguage, 0);
  host.HostInformation().Set(host_information::kHostBuild, 250);
  EXPECT_EQ(HostLanguageIndex(host), 1);
  host.HostInformation().Set(host_information::kLanguageValid, 99);
  EXPECT_EQ(HostLanguageIndex(host), 0);
  host.HostInformation().Set(host_information::kHostBuild, 67);
  EXPECT_EQ(HostLanguageIndex(host), 1);
}

}  // namespace
}  // namespace tovalu
