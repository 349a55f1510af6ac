// Tests of the host runtime's strings and string lists.
#include "hostrt/host_string.h"

#include "gtest/gtest.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "support/le.h"

namespace tovalu::hostrt {
namespace {

// LoadLe reads the header apart from LoadHostWord: 9 characters give length 9 at -4, count 1 at
// -8, and a zero byte at index 9.
TEST(HostString, LayoutHasCountAndLengthBeforeTheText) {
  char* s = NewHostString("TovaluSTC");
  EXPECT_EQ(LoadLe<int32_t>(s - 4), 9);
  EXPECT_EQ(LoadLe<int32_t>(s - 8), 1);
  EXPECT_EQ(s[9], '\0');
  ReleaseHostString(s);
  // An empty text allocates nothing and comes back as null.
  EXPECT_EQ(NewHostString(""), nullptr);
}

// With two references, AssignHostString drops only the variable's reference, so the old string
// lives on with count 1 until the last release.
TEST(HostString, AssignReplacesAndReleasesTheOldText) {
  char* variable = NewHostString("other");
  AddRefHostString(variable);  // a second holder keeps it alive
  char* old = variable;
  AssignHostString(&variable, "TovaluSTC");
  EXPECT_EQ(HostStringText(variable), "TovaluSTC");
  EXPECT_EQ(HostStringRefCount(old), 1);
  ReleaseHostString(old);
  ReleaseHostString(variable);
}

TEST(HostString, ConstantsAreNeverCounted) {
  // Builds a host constant by hand in a stack buffer: count -1, length 3, then "abc" with its zero
  // byte. One AddRef and two releases must leave the count at -1 and the text readable, which
  // shows that nothing is counted or freed.
  alignas(4) char block[16] = {};
  StoreLe<int32_t>(block, -1);
  StoreLe<int32_t>(block + 4, 3);
  std::memcpy(block + 8, "abc", 4);
  char* constant = block + 8;
  AddRefHostString(constant);
  ReleaseHostString(constant);
  ReleaseHostString(constant);
  EXPECT_EQ(HostStringRefCount(constant), -1);
  EXPECT_EQ(HostStringText(constant), "abc");
}

TEST(HostStringList, KeepsLinesInOrder) {
  TovaluStringList* list = NewHostStringList();
  // Forty lines push the items block past its first capacity of 16 and through reallocations to 32
  // and 64, and the lines must keep their order across those moves.
  for (int i = 0; i < 40; ++i)
    AddHostStringListLine(list, "http://" + std::to_string(i));
  ASSERT_EQ(HostStringListCount(list), 40);
  EXPECT_EQ(HostStringListLine(list, 0), "http://0");
  EXPECT_EQ(HostStringListLine(list, 39), "http://39");
  // Index 40 equals the count, so it lies out of range and gives an empty view.
  EXPECT_EQ(HostStringListLine(list, 40), "");
  FreeHostStringList(list);
}

TEST(HostAddress, RoundTripsAndRejectsUnknownValues) {
  int object = 0;
  const uint32_t address = HostAddressOf(&object);
  EXPECT_NE(address, 0u);
  EXPECT_EQ(ResolveHostAddress(address), &object);
  EXPECT_EQ(HostAddressOf(nullptr), 0u);
  EXPECT_EQ(ResolveHostAddress(0), nullptr);
  ForgetHostAddress(&object);
#if UINTPTR_MAX > 0xFFFFFFFFu
  EXPECT_EQ(ResolveHostAddress(address), nullptr);
  EXPECT_EQ(ResolveHostAddress(0xFFFFFFF0u), nullptr);
#endif
}

}  // namespace
}  // namespace tovalu::hostrt
