// ExportSaveToFile's work (Plugin::SaveToFile, defined in save_to_file.cc)
// and what it shows the user.
#ifndef TOVALU_DOCUMENT_SAVE_TO_FILE_H_
#define TOVALU_DOCUMENT_SAVE_TO_FILE_H_

#include <string>
#include <string_view>

namespace tovalu {

// The target name that saves the stored satellite set.
inline constexpr std::string_view kSatelliteStoreTarget = "Satsave";

inline constexpr std::string_view kBaseNotFoundMessage = "Base file not found";

// The message for a document that could not be saved.
[[nodiscard]] std::string SaveFailedMessage(std::string_view target);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_SAVE_TO_FILE_H_
