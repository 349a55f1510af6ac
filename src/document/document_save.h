// Saving the built documents of a set: the file each document goes to, the
// targets that write nothing, and the saves themselves.
#ifndef TOVALU_DOCUMENT_DOCUMENT_SAVE_H_
#define TOVALU_DOCUMENT_DOCUMENT_SAVE_H_

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "document/channel_kinds.h"

namespace tovalu {

class Platform;

// The target name that saves the stored satellite set.
inline constexpr std::string_view kSatelliteStoreTarget = "Satsave";

// The files of the TV, radio and links documents: the target itself, then the
// target with the extension ".rdtpp" and ".lktpp", where the reader looks for
// the companions. A companion whose name is the target's is empty (not
// written), so the target keeps the TV document.
[[nodiscard]] std::array<std::string, kDocumentCount> DocumentFileNames(
    std::string_view target);

// True when the target's file name contains ".wri": the host's way to have
// the settings prepared without a file written.
[[nodiscard]] bool WritesNothing(std::string_view target);

// Saves documents[i] under names[i] (skipping empty names), all or none: each
// is written to a fresh file in its folder and flushed, and only when all are
// complete do they replace their targets. Throws FileError naming the file
// that failed and why; the old files then stay as they were.
void SaveDocuments(Platform& platform, std::span<const std::string> names,
                   std::span<const std::string> documents);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_DOCUMENT_SAVE_H_
