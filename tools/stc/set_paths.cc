/*
 * Checks the name a set will be written under before any command runs. OutputRefusal requires the
 * NAME.tvtpp form and then defers to OverwriteRefusal. OverwriteRefusal expands the output and
 * each input into the files they stand for and compares the resolved paths. Each returns the
 * refusal text, or nullopt when writing may go ahead.
 */
#include "set_paths.h"

#include <filesystem>

namespace tovalu::stc {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSetExtensions[] = {".tvtpp", ".rdtpp", ".lktpp"};

// The files a path stands for: a set's three, any other file itself; each
// made absolute with its links resolved as far as they exist.
std::vector<fs::path> FilesOf(const std::string& path) {
  std::vector<fs::path> files;
  fs::path file = path;
  // Only a ".tvtpp" path expands to a set's three files; any other path stands for itself alone.
  const bool set = file.extension() == ".tvtpp";
  for (const char* extension : kSetExtensions) {
    // The first pass replaces ".tvtpp" with itself, and the later passes give the .rdtpp and
    // .lktpp files.
    if (set) file.replace_extension(extension);
    std::error_code error;
    // Resolves links for the part of the path that exists; if that fails, the plain absolute path
    // is used without any link resolution.
    fs::path resolved = fs::weakly_canonical(file, error);
    files.push_back(error ? fs::absolute(file) : resolved);
    if (!set) break;
  }
  return files;
}

}  // namespace

std::optional<std::string> OutputRefusal(
    const std::string& out, const std::vector<std::string>& inputs) {
  if (fs::path(out).extension() != ".tvtpp" || fs::path(out).stem().empty()) {
    return "'" + out +
           "' does not end in .tvtpp: a set is saved as NAME.tvtpp with "
           "NAME.rdtpp and NAME.lktpp beside it";
  }
  return OverwriteRefusal(out, inputs);
}

std::optional<std::string> OverwriteRefusal(
    const std::string& out, const std::vector<std::string>& inputs) {
  const std::vector<fs::path> written = FilesOf(out);
  for (const std::string& input : inputs) {
    // An empty input names nothing and is skipped.
    if (input.empty()) continue;
    for (const fs::path& read : FilesOf(input)) {
      for (const fs::path& file : written) {
        // Saving to "b.tvtpp" with "b.rdtpp" as an input is refused, because b.rdtpp is among the
        // files the save writes.
        if (file == read) {
          return "'" + out + "' would overwrite the input '" + input + "'";
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace tovalu::stc
