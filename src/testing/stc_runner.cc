/*
 * Runs stc, or any program, as a child process whose HOME, XDG_DATA_HOME and TMPDIR point into the
 * runner's own folder under TOVALU_STC_RUNS. Run prepends --plugin and the plug-in path.
 * RunExactly prepends the stc path. RunProgram spawns the final command line with standard input
 * from /dev/null and writes standard output and error to files in the folder. It reads those files
 * back once the child has ended. The constructor makes the folder fresh and the destructor removes
 * it, so a runner must outlive every run it makes.
 */
#include "testing/stc_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

#include "testing/fixture_files.h"

extern char** environ;

namespace tovalu::testing_support {
namespace {

namespace fs = std::filesystem;

// A name no other runner of any process uses at the same time.
std::string UniqueName() {
  // The process id keeps processes apart and the atomic counter keeps runners within one process
  // apart, so parallel runners never share a folder.
  static std::atomic<int> next{0};
  return "stc_run_" + std::to_string(::getpid()) + "_" + std::to_string(next++);
}

// The environment of this process with HOME, XDG_DATA_HOME and TMPDIR
// replaced.
std::vector<std::string> IsolatedEnvironment(const StcRunner& runner) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    // Inherited entries for the three replaced variables are dropped, so the child sees each of
    // them once, with the runner's value.
    if (text.starts_with("HOME=") || text.starts_with("XDG_DATA_HOME=") ||
        text.starts_with("TMPDIR=")) {
      continue;
    }
    variables.emplace_back(text);
  }
  variables.push_back("HOME=" + runner.home().string());
  variables.push_back("XDG_DATA_HOME=" + runner.data().string());
  variables.push_back("TMPDIR=" + runner.tmp().string());
  return variables;
}

// The pointers point into `texts`, which must stay alive and unchanged while they are used. The
// trailing null ends the list, as posix_spawn requires of argv and envp.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

StcRunner::StcRunner() : folder_(fs::path(TOVALU_STC_RUNS) / UniqueName()) {
  // Clears anything left under this name, so every runner starts from empty folders.
  fs::remove_all(folder_);
  for (const fs::path& sub : {home() / "Documents", data(), tmp()}) {
    fs::create_directories(sub);
  }
}

StcRunner::~StcRunner() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(folder_, ignored);
}

StcRun StcRunner::Run(const std::vector<std::string>& arguments) const {
  std::vector<std::string> all = {"--plugin", PluginPath()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return RunExactly(all);
}

StcRun StcRunner::RunExactly(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command_line = {TOVALU_STC_PATH};
  command_line.insert(command_line.end(), arguments.begin(), arguments.end());
  return RunProgram(command_line);
}

StcRun StcRunner::RunProgram(
    const std::vector<std::string>& command_line) const {
  std::vector<std::string> argv = command_line;
  std::vector<std::string> environment = IsolatedEnvironment(*this);
  const fs::path out = folder_ / "stdout", err = folder_ / "stderr";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input is /dev/null, so a program that reads input sees end of file at once instead of
  // waiting.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child = 0;
  // posix_spawnp searches PATH for a program name without a slash. The temporary pointer vectors
  // live until the end of this statement, which covers the call.
  const int spawned =
      posix_spawnp(&child, argv[0].c_str(), &actions, nullptr,
                   Pointers(argv).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  // Retried until waitpid succeeds, so a failed wait does not leave the status unread.
  while (::waitpid(child, &status, 0) < 0) {
  }
  StcRun run;
  // A child that did not exit normally, such as one ended by a signal, reports -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFileBytes(out);
  run.err = ReadFileBytes(err);
  return run;
}

std::string StcRunner::PluginPath() { return TOVALU_PLUGIN_PATH; }

std::filesystem::path StcRunner::FixturesFolder() { return TOVALU_FIXTURES; }

std::filesystem::path StcRunner::SamplePath() {
  return FixturesFolder().parent_path().parent_path() / "samples" /
         "Sample.tvtpp";
}

}  // namespace tovalu::testing_support
