// Files written under fresh names beside their targets and put in their
// places only when complete, so that a failure never leaves a half-written
// target, and two processes writing the same target never mix their bytes.
#ifndef TOVALU_PLATFORM_FRESH_FILE_H_
#define TOVALU_PLATFORM_FRESH_FILE_H_

#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tovalu {

// Whether a fresh file is flushed to the device before it is put in place:
// for what the user keeps, not for the plug-in's own work files.
enum class Flush { kNo, kYes };

class FreshFile {
 public:
  FreshFile(Platform& platform, std::string target, Flush flush = Flush::kNo);
  FreshFile(const FreshFile&) = delete;
  FreshFile& operator=(const FreshFile&) = delete;
  // Removes the fresh file unless it was put in place.
  ~FreshFile();

  // Writes the bytes under a fresh name; may run on another thread than the
  // rest. Throws FileError.
  void Write(std::string_view bytes);
  // The same with the pieces one after the other.
  void Write(std::span<const std::string_view> pieces);
  // Replaces the target with the written file.
  void PutInPlace();

 private:
  Platform& platform_;
  std::string target_;
  Flush flush_;
  std::string fresh_;  // empty until written
  bool in_place_ = false;
};

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_FRESH_FILE_H_
