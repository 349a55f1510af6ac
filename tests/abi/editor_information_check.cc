// The editor information record under Wine: TovaluSTC.dll fills a record the
// host allocated and left full of garbage, with strings in its String fields
// (the host's own before the first call, the first call's before the second).
// The strings must come back in the host's string layout and from the host's
// memory manager, the old ones released exactly once. Each call's record is
// written in stc's dump form, so that it can be compared with the native
// build's.
//
// Usage: editor_information_check PATH-TO-TovaluSTC.dll DUMP-DIR
// (writes DUMP-DIR/first and DUMP-DIR/second).
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "editorinfo/editor_information.h"
#include "host/editor_information_dump.h"
#include "host/plugin_module.h"
#include "hostrt/host_memory.h"
#include "hostrt/host_string.h"
#include "hostrt/host_string_list.h"
#include "support/le.h"
#include "tests/abi/check_report.h"
#include "tests/abi/counting_heap.h"
#include "tovalu/host_abi.h"

namespace tovalu::abi {
namespace {

namespace ei = editor_information;
using Record = std::vector<uint8_t>;

const uint8_t* AddressAt(const Record& record, std::size_t offset) {
  return reinterpret_cast<const uint8_t*>(
      static_cast<uintptr_t>(LoadLe<uint32_t>(record.data() + offset)));
}

// What is wrong with the string at `text` as the host's runtime reads it: the
// length at -4, the reference count at -8, a zero after the text, the block
// from the host's memory manager. Empty when nothing is.
std::string StringLayoutFault(const uint8_t* text, int32_t ref_count) {
  const int32_t length = LoadLe<int32_t>(text - 4);
  if (!heap.Gave(text - 8)) return "its block is not the host's";
  if (length <= 0) return "length " + std::to_string(length);
  if (text[length] != 0) return "no zero after the text";
  const int32_t count = LoadLe<int32_t>(text - 8);
  if (count != ref_count) return "reference count " + std::to_string(count);
  return "";
}

// Every non-empty String field: a host string held by the record and by the
// plug-in's copy of it.
void CheckStrings(CheckReport& report, const Record& record,
                  const std::string& call) {
  std::string fault;
  int strings = 0;
  for (const uint32_t offset : EditorInformationStringOffsets()) {
    const uint8_t* text = AddressAt(record, offset);
    if (text == nullptr) continue;
    ++strings;
    const std::string problem = StringLayoutFault(text, 2);
    if (fault.empty() && !problem.empty()) {
      fault = "offset " + std::to_string(offset) + ": " + problem;
    }
  }
  report.Check(strings > 0 && fault.empty(),
               "after the " + call +
                   " call every String field holds a host string (length "
                   "at -4, reference count 2 at -8: the record's and the "
                   "plug-in's copy's, a zero after the text)",
               strings == 0 ? "no strings" : fault);
}

// The capability list through the TovaluStringList layout.
void CheckCapabilityList(CheckReport& report, const Record& record,
                         const std::string& call) {
  const auto* list = reinterpret_cast<const TovaluStringList*>(
      AddressAt(record, ei::kCapabilityList.kOffset));
  const char* const kLines[] = {"PossibleServiceTypes=1, 2, $19",
                                "PossibleDVBTypes=0, 9"};
  std::string fault;
  if (list == nullptr || !heap.Gave(list)) {
    fault = "no string list from the host's memory manager";
  } else if (list->magic != TOVALU_STRING_LIST_MAGIC || list->count != 2 ||
             list->capacity < list->count) {
    fault = "magic " + Hex(list->magic) + ", count " +
            std::to_string(list->count) + ", capacity " +
            std::to_string(list->capacity);
  } else {
    const auto* items =
        reinterpret_cast<const uint32_t*>(static_cast<uintptr_t>(list->items));
    for (int32_t i = 0; fault.empty() && i < list->count; ++i) {
      const auto* text =
          reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(items[i]));
      const std::string problem =
          text == nullptr ? "empty" : StringLayoutFault(text, 1);
      if (!problem.empty()) {
        fault = "line " + std::to_string(i) + ": " + problem;
      } else if (std::string(reinterpret_cast<const char*>(text)) !=
                 kLines[i]) {
        fault = "line " + std::to_string(i) + ": \"" +
                reinterpret_cast<const char*>(text) + "\"";
      }
    }
  }
  report.Check(fault.empty(),
               "after the " + call +
                   " call the capability list holds its two lines in the "
                   "host's string-list layout",
               fault);
}

// The record a host hands over: every byte garbage except the String fields,
// which hold `strings` (one address per field, in offset order).
void FillWithGarbage(Record& record, uint32_t seed,
                     const std::vector<uint32_t>& strings) {
  uint32_t state = seed;
  for (uint8_t& byte : record) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    byte = static_cast<uint8_t>(state);
  }
  const auto offsets = EditorInformationStringOffsets();
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    StoreLe<uint32_t>(record.data() + offsets[i], strings[i]);
  }
}

std::vector<uint32_t> StringFields(const Record& record) {
  std::vector<uint32_t> strings;
  for (const uint32_t offset : EditorInformationStringOffsets()) {
    strings.push_back(LoadLe<uint32_t>(record.data() + offset));
  }
  return strings;
}

// Calls ExportEditorInformation on `record` holding `old_strings`; checks that
// each of them lost the references the record and the old copy held: strings
// with reference count 1 before are freed.
void CallOnGarbage(CheckReport& report, host::PluginModule& plugin,
                   Record& record, uint32_t seed,
                   const std::vector<uint32_t>& old_strings,
                   const std::string& call) {
  FillWithGarbage(record, seed, old_strings);
  heap.ForgetFrees();
  const int foreign_before = heap.foreign_frees();
  plugin.EditorInformation(record.data());
  int kept = 0;
  for (const uint32_t address : old_strings) {
    if (address != 0 && !heap.Freed(reinterpret_cast<const void*>(
                            static_cast<uintptr_t>(address) - 8))) {
      ++kept;
    }
  }
  report.Check(
      kept == 0,
      "the " + call + " call releases the strings the record held before it",
      std::to_string(kept) + " strings not freed");
  report.Check(
      heap.foreign_frees() == foreign_before,
      "the " + call + " call frees no block twice and none of others",
      std::to_string(heap.foreign_frees() - foreign_before) + " foreign frees");
  CheckStrings(report, record, call);
  CheckCapabilityList(report, record, call);
}

int Run(const std::string& dll, const std::string& dump_folder) {
  CheckReport report;
  hostrt::HostMemoryFunctions host_memory(HostGetMem, HostFreeMem,
                                          HostReallocMem);
  hostrt::UseMemory(&host_memory);  // the host's own strings come from it too
  std::unique_ptr<host::PluginModule> plugin;
  try {
    plugin = host::PluginModule::Load(dll);
  } catch (const std::exception& error) {
    report.Check(false, "the host loads " + dll, error.what());
    return report.Finish();
  }
  plugin->SetMemoryManager(HostGetMem, HostFreeMem, HostReallocMem);
  char* name = nullptr;  // the host's calling order
  plugin->TovaluName(&name);
  hostrt::ReleaseHostString(name);
  plugin->BaseVersion();

  Record record(TEditorInformation::kSize);
  std::vector<uint32_t> host_strings;
  for (const uint32_t offset : EditorInformationStringOffsets()) {
    host_strings.push_back(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(
        hostrt::NewHostString("host " + std::to_string(offset)))));
  }
  CallOnGarbage(report, *plugin, record, 0x5EED0001u, host_strings, "first");
  const uint32_t first_list =
      LoadLe<uint32_t>(record.data() + ei::kCapabilityList.kOffset);
  report.Check(
      host::WriteEditorInformationDump(record, dump_folder + "/first"),
      "the first call's record is dumped to " + dump_folder + "/first");

  CallOnGarbage(report, *plugin, record, 0x5EED0002u, StringFields(record),
                "second");
  report.Check(
      host::WriteEditorInformationDump(record, dump_folder + "/second"),
      "the second call's record is dumped to " + dump_folder + "/second");

  // The host owns the lists and its record's strings.
  for (const uint32_t list :
       {first_list,
        LoadLe<uint32_t>(record.data() + ei::kCapabilityList.kOffset)}) {
    hostrt::FreeHostStringList(
        reinterpret_cast<TovaluStringList*>(static_cast<uintptr_t>(list)));
  }
  for (const uint32_t string : StringFields(record)) {
    hostrt::ReleaseHostString(
        reinterpret_cast<const char*>(static_cast<uintptr_t>(string)));
  }
  plugin.reset();
  report.Check(heap.foreign_frees() == 0,
               "host and plug-in freed only live blocks, up to the unload",
               std::to_string(heap.foreign_frees()) + " foreign frees");
  return report.Finish();
}

}  // namespace
}  // namespace tovalu::abi

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(
        stderr,
        "usage: editor_information_check PATH-TO-TovaluSTC.dll DUMP-DIR\n");
    return 2;
  }
  return tovalu::abi::Run(argv[1], argv[2]);
}
