// A scripted platform for tests: files and folders in memory, a settable clock,
// recorded messages, and injected failures.
#ifndef TOVALU_PLATFORM_FAKE_FAKE_PLATFORM_H_
#define TOVALU_PLATFORM_FAKE_FAKE_PLATFORM_H_

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tovalu {

class FakePlatform : public Platform {
 public:
  bool PathExists(const std::string& path) override;
  std::optional<std::string> ReadWholeFile(const std::string& path) override;
  void WriteWholeFile(const std::string& path, std::string_view bytes) override;
  void RenameOver(const std::string& from, const std::string& to) override;
  bool RemoveFile(const std::string& path) override;
  bool MakeFolder(const std::string& path) override;
  std::vector<std::string> ListFolder(const std::string& path) override;
  char PathSeparator() const override { return '/'; }
  LocalTime Now() override { return now; }
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
  }
  std::optional<OsVersion> VersionRecord() override { return version; }

  // Scripted state, open to the test.
  std::map<std::string, std::string> files;  // path -> bytes
  std::set<std::string> folders;     // paths without the trailing separator
  std::set<std::string> unwritable;  // writes to these paths fail
  std::set<std::string> unreadable;  // reads of these paths fail
  LocalTime now{2026, 12, 12, 14, 3, 7, 45};
  std::optional<OsVersion> version = OsVersion{10, 0, 19045, 2, "", ""};
  std::vector<std::string> messages;  // every ShowMessage text
};

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_FAKE_FAKE_PLATFORM_H_
