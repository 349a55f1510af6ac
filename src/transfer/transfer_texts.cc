/*
 * Supplies the texts of the transfer dialogs and messages. Each function picks the German text for
 * language index 0 and the English one for any other index. The read and write instructions get
 * the cancel marker and that language's video link appended, and the dialog code splits these off
 * again. Prompts and fixed messages are views of string literals and stay valid for the whole run;
 * messages with a cause build a new string around it. ReadFailedMessage and WriteFailedMessage
 * take no language and are English only.
 */
#include "transfer/transfer_texts.h"

#include "transfer/message_dialog.h"

namespace tovalu {
namespace {

// The non-ASCII letters are single-byte hex escapes. Where the next letter is a hex digit, as b or
// c, the literal is split, because an escape takes in every hex digit that follows.
constexpr std::string_view kReadGerman =
    "Bitte \xFC"
    "bertragen Sie die Settings vom Receiver auf einen USB Stick. \r\n"
    "W\xE4hlen Sie hierzu im Receiver \"Hauptmen\xFC\" -> \"Einstellungen\" "
    "-> \"Service-\r\n"
    "Einstellungen\" -> \"Einstellugen in Datei sichern\" -> \"W\xE4hlen Sie "
    "die Listen und\r\n"
    " Timer zum Sichern\" (nicht \"Alle Einstellungen sichern!) -> "
    "\"TV-Liste an, \r\n"
    " Radiolisten an, Internetlisten an\" -> \"gr\xFCne Taste\". \r\n"
    "\r\n"
    "Dann stecken Sie den USB Stick in den PC und dr\xFC"
    "cken hier auf OK \r\n";

// The lines end in CR LF as the dialog shows them, and the trailing blank line separates the text
// from what WithCancelAndLink appends.
constexpr std::string_view kReadEnglish =
    "Please transfer the settings from the receiver to an USB stick. \r\n"
    "To do this please select \"Menu\" -> \"Settings\" -> \"Service "
    "Settings\"\r\n"
    " -> \"Backup settings to file\" -> \"Select lists and timers to "
    "backup\"\r\n"
    "(Not \"Backup all settings!\") -> Activate at least TV, Radio and "
    "Internet lists\r\n"
    "and press the green button after you entered the file name.\r\n"
    "\r\n"
    "Then connect the USB stick to your PC and press OK in this dialogue.\r\n";

// Split after the escapes for the same reason, before "cken" and before "bertragen".
constexpr std::string_view kWriteGerman =
    "Bitte verbinden Sie einen USB Stick mit dem PC und dr\xFC"
    "cken dann auf OK, \r\n"
    "die Settings werden dann auf den USB Stick \xFC"
    "bertragen. Dann verbinden Sie\r\n"
    "den Stick mit dem Receiver und laden diese mit Men\xFC -> Einstellungen "
    "\r\n"
    "-> Service-Einstellungen -> Einstellungen aus Datei wiederherstellen und "
    " \r\n"
    "w\xE4hlen die Datei TovaluSTC \r\n"
    "\r\n";

constexpr std::string_view kWriteEnglish =
    "Please connect an USB srick to the PC and press OK, The settings are "
    "saved\r\n"
    " as:  TovaluSTC.tvtpp on the stick.\r\n"
    "Then connect the USB stick to the receiver and press \"Menu -> Settings "
    "->\r\n"
    "Service Settings -> Restore settings from file\" and select the file "
    "\"TovaluSTC\".\r\n"
    "\r\n";

// Only 0 is German; 2, or any other index, gets English.
bool German(int language_index) { return language_index == 0; }

// The text, then kCancelMarker, then the link. PrepareDialogText later separates the message part
// from these.
std::string WithCancelAndLink(std::string_view text, int language_index) {
  return std::string(text) + std::string(kCancelMarker) +
         std::string(German(language_index) ? kGermanVideoLink
                                            : kEnglishVideoLink);
}

}  // namespace

std::string ReadInstruction(int language_index) {
  return WithCancelAndLink(German(language_index) ? kReadGerman : kReadEnglish,
                           language_index);
}

std::string WriteInstruction(int language_index) {
  return WithCancelAndLink(
      German(language_index) ? kWriteGerman : kWriteEnglish, language_index);
}

// Shown above the drive list when a read finds more than one removable drive.
std::string_view ReadDrivePrompt(int language_index) {
  return German(language_index)
             ? "Es wurde mehr als ein USB Laufwerk gefunden. Bitte w\xE4hlen "
               "Sie das \r\nLaufwerk aus, auf dem die Clonedaten des "
               "Receivers gespeichert sind."
             : "More than one USB drive found, please select your USB device "
               "with\r\nthe clone data of your receiver.";
}

// Shown above the file list when the chosen stick holds more than one backup.
std::string_view ReadFilePrompt(int language_index) {
  return German(language_index)
             ? "Es wurde mehr als eine Settings Datei gefunden. Bitte "
               "w\xE4hlen "
               "Sie die \r\nDatei aus, die Sie bearbeiten m\xF6"
               "chten."
             : "More than one settings file found, please select the settings "
               "file you\r\nlike to load.";
}

std::string_view WriteDrivePrompt(int language_index) {
  return German(language_index)
             ? "Es wurde mehr als ein USB Laufwerk gefunden. Bitte w\xE4hlen "
               "Sie das \r\nLaufwerk aus, auf dem die Clonedaten des "
               "Receivers gespeichert werden."
             : "More than one USB drive found, please select your USB device "
               "on\r\nthat the data shall be stored.";
}

// Shown when the chosen stick holds no .tvtpp file.
std::string_view NoSettingsFileMessage(int language_index) {
  return German(language_index)
             ? "Auf dem USB Stick wurde keine Settings Datei (*.tvtpp) "
               "gefunden."
             : "No settings file (*.tvtpp) found on the USB stick.";
}

// The cause sits between the fixed text and a closing line saying the stick's files are unchanged.
std::string CopyFailedMessage(int language_index, std::string_view cause) {
  return German(language_index)
             ? "Kopieren auf den USB Stick fehlgeschlagen: " +
                   std::string(cause) +
                   "\r\nDie Dateien auf dem USB Stick sind unver\xE4ndert."
             : "Copying to the USB stick failed: " + std::string(cause) +
                   "\r\nThe files on the USB stick are unchanged.";
}

std::string OldFileStuckMessage(int language_index, std::string_view cause) {
  return German(language_index)
             ? "Eine alte Datei konnte nicht entfernt werden, es wurde nichts "
               "auf den USB Stick geschrieben: " +
                   std::string(cause)
             : "An old file could not be removed, nothing was written to the "
               "USB stick: " +
                   std::string(cause);
}

std::string SetNotSavedMessage(int language_index, std::string_view cause) {
  return German(language_index)
             ? "Die Settings konnten nicht gespeichert werden, es wurde nichts "
               "auf den USB Stick geschrieben: " +
                   std::string(cause)
             : "The settings could not be saved, nothing was written to the "
               "USB stick: " +
                   std::string(cause);
}

// The export shows this once per export, when a log file or the first-read file cannot be written.
std::string LogFileFailedMessage(int language_index, std::string_view cause) {
  return German(language_index)
             ? "Die Protokolldatei konnte nicht geschrieben werden: " +
                   std::string(cause)
             : "The log file could not be written: " + std::string(cause);
}

// The log path sits in the middle of the sentence, and a run of trailing spaces ends the text.
std::string ReadFailedMessage(std::string_view log_file) {
  return "Reading from the receiver failed, please sent me the file " +
         std::string(log_file) +
         " if you get this message everytime.                  ";
}

// infix is "firmware" or empty. When empty, the message reads "Writing  into" with two spaces.
std::string WriteFailedMessage(std::string_view infix,
                               std::string_view log_file) {
  return "Writing " + std::string(infix) +
         " into the receiver failed, please sent me the file " +
         std::string(log_file) +
         " if you get this message everytime.            ";
}

}  // namespace tovalu
