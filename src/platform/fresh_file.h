// A file written under a fresh name beside its target and put in its place
// only when complete, so that a failure never leaves a half-written target.
#ifndef TOVALU_PLATFORM_FRESH_FILE_H_
#define TOVALU_PLATFORM_FRESH_FILE_H_

#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tovalu {

// What becomes of the file that the fresh one replaces.
enum class ReplacedFile {
  kRemoved,
  // Kept under the fresh name where the system can swap the two files, so
  // that the next write reuses its blocks: for the plug-in's own files in the
  // temp folder, which are rewritten on every open.
  kKeptForReuse,
};

class FreshFile {
 public:
  FreshFile(Platform& platform, std::string target,
            ReplacedFile replaced = ReplacedFile::kRemoved);
  FreshFile(const FreshFile&) = delete;
  FreshFile& operator=(const FreshFile&) = delete;
  // Removes the fresh file unless it was put in place or is kept for reuse
  // (then it is the spare for the next write, whatever it holds).
  ~FreshFile();

  // Writes the bytes under the fresh name; may run on another thread than
  // the rest.
  void Write(std::string_view bytes);
  // The same with the pieces one after the other.
  void Write(std::span<const std::string_view> pieces);
  // Replaces the target with the written file.
  void PutInPlace();

 private:
  Platform& platform_;
  std::string target_;
  std::string fresh_;
  ReplacedFile replaced_;
  bool in_place_ = false;
};

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_FRESH_FILE_H_
