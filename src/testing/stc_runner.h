// StcRunner: runs the stc program as a user would, each runner with a home,
// data and temp folder of its own, so that no run touches the real ones and
// parallel tests never share a work copy.
#ifndef TOVALU_TESTING_STC_RUNNER_H_
#define TOVALU_TESTING_STC_RUNNER_H_

#include <filesystem>
#include <string>
#include <vector>

namespace tovalu::testing_support {

struct StcRun {
  int status = -1;  // the exit status; -1 when stc did not exit normally
  std::string out, err;
};

class StcRunner {
 public:
  // Makes a fresh folder holding home/, data/ and tmp/ (HOME, XDG_DATA_HOME
  // and TMPDIR of every run), removed again by the destructor.
  StcRunner();
  ~StcRunner();
  StcRunner(const StcRunner&) = delete;
  StcRunner& operator=(const StcRunner&) = delete;

  // Runs stc with the plug-in under test and `arguments`, passed as they are
  // (no shell), standard input empty.
  StcRun Run(const std::vector<std::string>& arguments) const;
  // The same without the leading --plugin: the command line exactly as given.
  StcRun RunExactly(const std::vector<std::string>& arguments) const;
  // Any program (found on PATH) with the same folders, for a test's helpers.
  StcRun RunProgram(const std::vector<std::string>& command_line) const;

  // The runner's folder, free for a test's own files.
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path home() const { return folder_ / "home"; }
  std::filesystem::path data() const { return folder_ / "data"; }
  std::filesystem::path tmp() const { return folder_ / "tmp"; }

  // The plug-in under test, the bundled sample set and the folder of the
  // fixture sets.
  static std::string PluginPath();
  static std::filesystem::path SamplePath();
  static std::filesystem::path FixturesFolder();

 private:
  std::filesystem::path folder_;
};

}  // namespace tovalu::testing_support

#endif  // TOVALU_TESTING_STC_RUNNER_H_
