// What the transfer workflows say to the user and write to the transfer log.
// Texts are 8-bit (Windows-1252); the German ones are chosen by language index
// 0, the English ones by every other index.
#ifndef TOVALU_TRANSFER_TRANSFER_TEXTS_H_
#define TOVALU_TRANSFER_TRANSFER_TEXTS_H_

#include <string>
#include <string_view>

namespace tovalu {

// The instructions, each followed by the cancel marker and a video help link.
[[nodiscard]] std::string ReadInstruction(int language_index);
[[nodiscard]] std::string WriteInstruction(int language_index);
// The video help links of the German and the English instructions.
inline constexpr std::string_view kGermanVideoLink =
    "https://www.youtube.com/results?search_query="
    "TechniSat+Einstellungen+in+Datei+sichern";
inline constexpr std::string_view kEnglishVideoLink =
    "https://www.youtube.com/results?search_query="
    "TechniSat+backup+settings+to+file";

// The prompts above the choices of a drive or a settings file.
[[nodiscard]] std::string_view ReadDrivePrompt(int language_index);
[[nodiscard]] std::string_view ReadFilePrompt(int language_index);
[[nodiscard]] std::string_view WriteDrivePrompt(int language_index);

inline constexpr std::string_view kNoUsbDeviceMessage = "No USB device found.";
inline constexpr std::string_view kNoUsbStickStatus = "No USB stick found.";
// The search finds no backup on the stick.
[[nodiscard]] std::string_view NoSettingsFileMessage(int language_index);
// A copy to the stick failed; `cause` names the file and the cause.
[[nodiscard]] std::string CopyFailedMessage(int language_index,
                                            std::string_view cause);
// A file of an earlier write could not be removed, so nothing was written.
[[nodiscard]] std::string OldFileStuckMessage(int language_index,
                                              std::string_view cause);
// The host's settings could not be saved as a set, so nothing was written.
[[nodiscard]] std::string SetNotSavedMessage(int language_index,
                                            std::string_view cause);
// A log file (or the first-read file) could not be written; the transfer
// went on.
[[nodiscard]] std::string LogFileFailedMessage(int language_index,
                                               std::string_view cause);

// The messages of a transfer whose workflow reports a failure; `log_file` is
// the log file's path (read) or name (write).
[[nodiscard]] std::string ReadFailedMessage(std::string_view log_file);
[[nodiscard]] std::string WriteFailedMessage(std::string_view infix,
                                             std::string_view log_file);

// Transfer-log lines.
inline constexpr std::string_view kCancelReachedEntry = "Abbruch reached";
inline constexpr std::string_view kOpenSucceededEntry =
    "Open File successfull\r\n";
inline constexpr std::string_view kOpenFailedEntry = "Open File failed: ";
inline constexpr std::string_view kSaveFailedEntry = "Save failed: ";
inline constexpr std::string_view kStoppedByErrorEntry = "Stopped by an error: ";

}  // namespace tovalu

#endif  // TOVALU_TRANSFER_TRANSFER_TEXTS_H_
