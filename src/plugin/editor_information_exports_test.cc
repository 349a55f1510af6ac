// Tests of the start-up: the record the host gets on the first and later
// calls, the copy the plug-in keeps, the state it sets up, and the strings it
// releases.
#include "editorinfo/start_up.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "editorinfo/editor_information.h"
#include "editorinfo/editor_information_test_tables.h"
#include "editorinfo/special_block.h"
#include "editorinfo/string_fields.h"
#include "gtest/gtest.h"
#include "hostrt/host_address.h"
#include "hostrt/host_memory.h"
#include "hostrt/host_string.h"
#include "hostrt/host_string_list.h"
#include "platform/fake/fake_platform.h"
#include "plugin/plugin.h"
#include "support/le.h"

namespace tovalu {
namespace {

namespace tables = testing_tables;
using Record = std::vector<uint8_t>;

// The record with its String fields and the capability-list pointer zeroed.
Record Masked(const uint8_t* record) {
  // Copies the full record and zeroes each 4-byte String field and the capability-list pointer.
  // These hold addresses that differ from call to call, so records can then be compared byte by
  // byte.
  Record masked(record, record + TEditorInformation::kSize);
  for (const uint32_t offset : EditorInformationStringOffsets()) {
    std::memset(masked.data() + offset, 0, 4);
  }
  std::memset(masked.data() + tables::kCapabilityListOffset, 0, 4);
  return masked;
}

// The bytes the tables give outside the panel layout and the menus.
Record ExpectedOutsidePanels() {
  // Starts from all zeros and writes each table value at its offset, in little-endian form, at
  // width 1, 2 or 4. Each set member m sets bit m % 8 of byte offset + m / 8; for example, member
  // 25 sets bit 1 of byte offset + 3.
  Record expected(TEditorInformation::kSize, 0);
  for (const auto& v : tables::kValues) {
    if (v.width == 1) expected[v.offset] = static_cast<uint8_t>(v.value);
    if (v.width == 2) StoreLe<uint16_t>(&expected[v.offset], v.value);
    if (v.width == 4) StoreLe<int32_t>(&expected[v.offset], v.value);
  }
  for (const auto& set : tables::kSets) {
    for (const uint8_t member : set.members) {
      expected[set.offset + member / 8] |= 1 << (member % 8);
    }
  }
  return expected;
}

// A half-open range: kPanelsBegin is inside, kPanelsEnd is not.
bool InPanels(uint32_t offset) {
  return offset >= tables::kPanelsBegin && offset < tables::kPanelsEnd;
}

class StartUpTest : public testing::Test {
 protected:
  // BaseVersion runs before any start-up so the plug-in has its line list. Without it,
  // EditorInformation fills from an empty scratch list.
  StartUpTest() : plugin_(platform_), record_(TEditorInformation::kSize) {
    plugin_.BaseVersion();
  }
  // Releases what the tests took over: the record's strings and every capability list collected by
  // TakeCapabilityList.
  ~StartUpTest() override {
    ClearEditorInformation(record_.data());
    for (TovaluStringList* list : lists_) hostrt::FreeHostStringList(list);
  }

  // One call as the host makes it; the host takes the capability list.
  void Call() {
    plugin_.EditorInformation(record_.data());
    // The host owns the list each call creates, so its pointer is kept for the destructor to free.
    TakeCapabilityList();
  }
  void TakeCapabilityList() { TakeCapabilityList(record_); }
  void TakeCapabilityList(const Record& record) {
    lists_.push_back(static_cast<TovaluStringList*>(hostrt::ResolveHostAddress(
        LoadLe<uint32_t>(&record[tables::kCapabilityListOffset]))));
  }

  // Every byte outside the panels against the tables.
  void ExpectByteMap() {
    const Record expected = ExpectedOutsidePanels();
    const Record actual = Masked(record_.data());
    for (uint32_t offset = 0; offset < TEditorInformation::kSize; ++offset) {
      // Inside the panels, a byte is checked only where the tables give it a nonzero value. Other
      // panel bytes are free to change between calls.
      if (InPanels(offset) && expected[offset] == 0) continue;
      ASSERT_EQ(actual[offset], expected[offset]) << "at offset " << offset;
    }
  }

  // Every String field: the texts of the tables, the captions, else empty.
  void ExpectStrings() {
    for (const uint32_t offset : EditorInformationStringOffsets()) {
      if (InPanels(offset)) continue;
      std::string expected;
      for (const auto& s : tables::kStrings) {
        if (s.offset == offset) expected = s.text;
      }
      // Thirty-one 4-byte caption fields follow kCaptionsOffset. The caption index is the distance
      // divided by 4, so offset kCaptionsOffset + 8 takes caption 2.
      const uint32_t captions_end = tables::kCaptionsOffset + 4 * 31;
      if (offset >= tables::kCaptionsOffset && offset < captions_end) {
        expected =
            LnbConfigurationCaption((offset - tables::kCaptionsOffset) / 4)
                .bytes;
      }
      ASSERT_EQ(StringFieldText(record_.data(), offset), expected)
          << "at offset " << offset;
    }
  }

  FakePlatform platform_;
  Plugin plugin_;
  Record record_;
  std::vector<TovaluStringList*> lists_;
};

// The first, second and third calls must all give the table's bytes and strings.
TEST_F(StartUpTest, FirstAndLaterCallsFillTheTablesValues) {
  for (int call = 1; call <= 3; ++call) {
    SCOPED_TRACE(call);
    Call();
    ExpectByteMap();
    ExpectStrings();
  }
}

// The first call leaves the 8032-byte channel panel, menu byte 26 and transponder element byte 16
// zero. The second call fills them, and a third call changes nothing more.
TEST_F(StartUpTest, OnlyTheLaterCallsFillTheChannelPanelAndMenuByte26) {
  const auto channel_panel_empty = [&] {
    const auto begin = record_.begin() + 256 + 828;
    return std::all_of(begin, begin + 8032, [](uint8_t b) { return b == 0; });
  };
  constexpr std::size_t kMenuByte26 = 20512 + 26;
  constexpr std::size_t kTransponderElement16 = 256 + 8860 + 16;
  Call();
  EXPECT_TRUE(channel_panel_empty());
  EXPECT_EQ(record_[kMenuByte26], 0);
  EXPECT_EQ(record_[kTransponderElement16], 0);
  Call();
  EXPECT_FALSE(channel_panel_empty());
  EXPECT_EQ(record_[kMenuByte26], 1);
  EXPECT_EQ(record_[kTransponderElement16], 1);
  // Masked, so only the addresses of new strings may differ on the third call.
  const Record second = Masked(record_.data());
  Call();
  EXPECT_EQ(Masked(record_.data()), second) << "the output settles";
}

// Each call creates a separate list, each with the same two capability lines.
TEST_F(StartUpTest, CapabilityListIsNewEachCallWithTwoLines) {
  Call();
  Call();
  ASSERT_NE(lists_[0], lists_[1]);
  for (const TovaluStringList* list : lists_) {
    ASSERT_EQ(hostrt::HostStringListCount(list), 2);
    EXPECT_EQ(hostrt::HostStringListLine(list, 0),
              "PossibleServiceTypes=1, 2, $19");
    EXPECT_EQ(hostrt::HostStringListLine(list, 1), "PossibleDVBTypes=0, 9");
  }
}

// A record filled with 0xA5 and "stale" strings must come back equal to a fresh one. It holds an
// extra reference on the string at 22600, to show the call releases the record's reference and
// leaves only that one.
TEST_F(StartUpTest, HostRecordFullOfOldValuesGivesTheSameRecord) {
  Call();
  const Record fresh = Masked(record_.data());
  // A second plug-in gets a record of garbage and strings of an earlier call.
  Plugin other(platform_);
  Record stale(TEditorInformation::kSize, 0xA5);
  for (const uint32_t offset : EditorInformationStringOffsets()) {
    std::memset(&stale[offset], 0, 4);
    AssignStringField(stale.data(), offset, "stale");
  }
  const char* one_stale = static_cast<const char*>(
      hostrt::ResolveHostAddress(LoadLe<uint32_t>(&stale[22600])));
  hostrt::AddRefHostString(one_stale);
  other.EditorInformation(stale.data());
  TakeCapabilityList(stale);
  EXPECT_EQ(Masked(stale.data()), fresh);
  for (const uint32_t offset : EditorInformationStringOffsets()) {
    ASSERT_EQ(StringFieldText(stale.data(), offset),
              StringFieldText(record_.data(), offset))
        << "at offset " << offset;
  }
  // Only the test's own reference remains, so it releases that reference itself.
  EXPECT_EQ(hostrt::HostStringRefCount(one_stale), 1) << "released";
  hostrt::ReleaseHostString(one_stale);
  ClearEditorInformation(stale.data());
}

// The copy is zero until the first call. Afterwards it matches the record byte for byte, and it
// holds a reference of its own, which makes two on the name string at offset 0.
TEST_F(StartUpTest, CopyHoldsTheFinishedRecordAndItsOwnReferences) {
  EXPECT_EQ(Masked(plugin_.editor_information_copy().data()),
            Record(TEditorInformation::kSize, 0))
      << "all zero before the first call";
  Call();
  EXPECT_EQ(std::memcmp(plugin_.editor_information_copy().data(),
                        record_.data(), TEditorInformation::kSize),
            0);
  const char* name = static_cast<const char*>(
      hostrt::ResolveHostAddress(LoadLe<uint32_t>(record_.data())));
  EXPECT_EQ(hostrt::HostStringRefCount(name), 2);
}

// Hooks are empty until the start-up. The limit entries 0, 1, 2 and 4 get fixed offsets, counts
// and sizes, and every other entry stays zero.
TEST_F(StartUpTest, SetsUpHooksLimitsAndModel) {
  EXPECT_FALSE(plugin_.hooks().ReadHook);
  EXPECT_FALSE(plugin_.hooks().WriteHook);
  EXPECT_FALSE(plugin_.hooks().LoadSatHook);
  Call();
  EXPECT_TRUE(plugin_.hooks().ReadHook);
  EXPECT_TRUE(plugin_.hooks().WriteHook);
  EXPECT_TRUE(plugin_.hooks().LoadSatHook);
  ASSERT_NE(plugin_.model(), nullptr);
  EXPECT_EQ(plugin_.model()->switches().satellite_switch, 1);
  const TListLimits& limits = plugin_.list_limits();
  const auto same = [](const ListLimit& a, const ListLimit& b) {
    return a.offset == b.offset && a.max_count == b.max_count &&
           a.record_size == b.record_size;
  };
  for (int i = 0; i < TListLimits::kEntries; ++i) {
    SCOPED_TRACE(i);
    const ListLimit expected = i == 0   ? ListLimit{10, 254, 26}
                               : i == 1 ? ListLimit{19718, 3000, 10}
                               : i == 2 ? ListLimit{128366, 4500, 26}
                               : i == 4 ? ListLimit{276860, 26, 17}
                                        : ListLimit{0, 0, 0};
    EXPECT_TRUE(same(limits[i], expected));
  }
}

// A null record stops both entry points before anything is set up.
TEST_F(StartUpTest, NoRecordNoStartUp) {
  plugin_.EditorInformation(nullptr);
  plugin_.EIFromSettings(1, nullptr);
  EXPECT_FALSE(plugin_.hooks().ReadHook);
  EXPECT_EQ(plugin_.model(), nullptr);
}

// Neither start-up entry point measures the clock. Only RefreshDiagnosticList does, once, and its
// first line is the program folder.
TEST_F(StartUpTest, ClockIsMeasuredOnlyForADiagnosticList) {
  Call();
  plugin_.EIFromSettings(2, record_.data());
  TakeCapabilityList();
  EXPECT_EQ(platform_.clock_measurements, 0);
  const std::vector<std::string>& lines = plugin_.RefreshDiagnosticList();
  EXPECT_EQ(platform_.clock_measurements, 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], plugin_.working_folders().ProgramFolder);
}

struct DocumentPathCase {
  int32_t number;
  const char* looked_for;
  const char* never_looked_for;
};

// Work copy 0 looks for the .sat document in the application-data folder. Any other number,
// negative ones included, looks for TovaluSTC<n>.tmp in the temp folder, never for the other form.
TEST_F(StartUpTest, EIFromSettingsLooksForTheSavedSetOfTheWorkCopy) {
  Call();
  const WorkingFolders& folders = plugin_.working_folders();
  const DocumentPathCase cases[] = {
      {0, "TovaluSTC.sat", "TovaluSTC0.tmp"},
      {3, "TovaluSTC3.tmp", ".sat"},
      {-1, "TovaluSTC-1.tmp", ".sat"},
  };
  for (const DocumentPathCase& c : cases) {
    SCOPED_TRACE(c.number);
    const std::string folder =
        c.number == 0 ? folders.AppDataFolder : folders.TempFolder;
    platform_.path_queries.clear();
    plugin_.EIFromSettings(c.number, record_.data());
    // Each EIFromSettings call creates a new capability list that the test must free.
    TakeCapabilityList();
    const auto& queries = platform_.path_queries;
    EXPECT_NE(std::find(queries.begin(), queries.end(), folder + c.looked_for),
              queries.end());
    EXPECT_TRUE(
        std::none_of(queries.begin(), queries.end(), [&](const std::string& q) {
          return q.find(c.never_looked_for) != std::string::npos;
        }));
    EXPECT_EQ(EIFromSettingsDocumentPath(folders, c.number),
              folder + c.looked_for);
    ExpectByteMap();
    ExpectStrings();
    EXPECT_EQ(std::memcmp(plugin_.editor_information_copy().data(),
                          record_.data(), TEditorInformation::kSize),
              0);
  }
}

// A file that is not XML makes EIFromSettings return before refreshing, so the record still
// matches the tables.
TEST_F(StartUpTest, EIFromSettingsWithAnExistingSetKeepsTheRecord) {
  Call();
  platform_.files[plugin_.working_folders().TempFolder + "TovaluSTC5.tmp"] =
      "not a document\r\n";
  plugin_.EIFromSettings(5, record_.data());
  TakeCapabilityList();
  ExpectByteMap();
  ExpectStrings();
}

// Counts the blocks of the host memory in use.
class CountingMemory : public hostrt::HostMemory {
 public:
  // live counts host-memory blocks in use. Every call is forwarded to the default heap.
  void* GetMem(int32_t size) override {
    ++live;
    return hostrt::DefaultHeap().GetMem(size);
  }
  int32_t FreeMem(void* block) override {
    --live;
    return hostrt::DefaultHeap().FreeMem(block);
  }
  // A realloc of null allocates a new block, so it counts as one; resizing an existing block does
  // not change the count.
  void* ReallocMem(void* block, int32_t size) override {
    if (block == nullptr) ++live;
    return hostrt::DefaultHeap().ReallocMem(block, size);
  }
  int live = 0;
};

// Two start-ups must leave live exactly the strings held by record and copy plus the two lists.
// Freeing all of it must bring live back to 0.
TEST(StartUpStrings, NoStringOutlivesItsHolders) {
  CountingMemory memory;
  hostrt::UseMemory(&memory);
  {
    FakePlatform platform;
    Plugin plugin(platform);
    Record record(TEditorInformation::kSize);
    std::vector<TovaluStringList*> lists;
    for (int call = 0; call < 2; ++call) {
      // The second call replaces the first call's strings, and those must be freed.
      plugin.EIFromSettings(call, record.data());
      lists.push_back(static_cast<TovaluStringList*>(hostrt::ResolveHostAddress(
          LoadLe<uint32_t>(&record[testing_tables::kCapabilityListOffset]))));
    }
    int strings = 0;
    for (const uint32_t offset : EditorInformationStringOffsets()) {
      if (StringFieldText(record.data(), offset).empty()) continue;
      ++strings;
      const char* string = static_cast<const char*>(
          hostrt::ResolveHostAddress(LoadLe<uint32_t>(&record[offset])));
      ASSERT_EQ(hostrt::HostStringRefCount(string), 2)
          << "record and copy, at offset " << offset;
    }
    // Each capability list: the object, its items block and two lines.
    EXPECT_EQ(memory.live, strings + 2 * 4)
        << "the first call's strings are gone";
    for (TovaluStringList* list : lists) hostrt::FreeHostStringList(list);
    ClearEditorInformation(record.data());
  }
  EXPECT_EQ(memory.live, 0);
  // Puts the default heap back in place of the counting one.
  hostrt::UseMemory(nullptr);
}

}  // namespace
}  // namespace tovalu
