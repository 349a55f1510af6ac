// A receiver's document set (the TV file and its ".rdtpp" radio and ".lktpp"
// links companions) loaded as one list of lines, and the combined work copy
// that keeps those lines for a later write.
#ifndef TOVALU_DOCUMENT_DOCUMENT_SET_H_
#define TOVALU_DOCUMENT_DOCUMENT_SET_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/channel_kinds.h"
#include "support/errors.h"

namespace tovalu {

class Platform;

// The lines that announce the radio and the links document in the combined
// lines.
inline constexpr std::string_view kRadioFileLine = "RadioFile";
inline constexpr std::string_view kIpFileLine = "IpFile";
inline constexpr std::string_view kXmlMark = "<?xml";
inline constexpr std::string_view kDocumentEnd = "</TDocument>";
inline constexpr std::string_view kLineEnd = "\r\n";  // in the work copy

// The largest document file an open reads: 128 MiB. A set holds at most
// 20,000 items; at 4 KiB an item block (a few hundred bytes as the receiver
// writes them, long URLs and names included) they take 82 MB, and 100
// favourite lists holding every channel add 2,000,000 ref lines of 24 bytes,
// 48 MB. No set of 20,000 channels comes near this; a larger file (or a
// companion that never ends) is refused before it is read.
inline constexpr uint64_t kLargestDocumentFile = uint64_t{128} << 20;

// What is wrong with a file of a set that the open still reads.
enum class FileFault {
  kCutShort,       // does not end with "</TDocument>"
  kNoDeclaration,  // a companion that does not begin with "<?xml"
  kMissing,        // a companion not found, in any letter case
};

struct FileFinding {
  std::string path;
  DocumentKind kind;
  FileFault fault;
  bool operator==(const FileFinding&) const = default;
};

// A file of a set that the open refuses to read.
class RefusedFile : public IoError {
 public:
  enum class Reason { kNotRegular, kTooLarge };
  RefusedFile(std::string path, Reason reason)
      : IoError("refused " + path), path_(std::move(path)), reason_(reason) {}
  const std::string& path() const { return path_; }
  Reason reason() const { return reason_; }

 private:
  std::string path_;
  Reason reason_;
};

// The combined lines of a set: every line of the TV file, then "RadioFile" and
// the radio file's lines when it has any, then "IpFile" and the links file's
// lines when it has any. The lines are views into the set's own copy of the
// files and stay valid while the set lives (moves included).
class DocumentSet {
 public:
  DocumentSet() = default;
  DocumentSet(DocumentSet&&) = default;
  DocumentSet& operator=(DocumentSet&&) = default;
  DocumentSet(const DocumentSet&) = delete;
  DocumentSet& operator=(const DocumentSet&) = delete;

  const std::vector<std::string_view>& lines() const { return lines_; }
  // True when the TV file's first line contains "<?xml".
  bool declared() const { return declared_; }
  // What the load found wrong with the files, TV file first.
  const std::vector<FileFinding>& findings() const { return findings_; }
  // The lines as one text, each ended by CR LF: the combined work copy.
  std::string CombinedText() const;
  // The same text as pieces to write one after the other: the files' own
  // bytes where their lines end in CR LF, else text made in `storage`, which
  // must outlive the pieces.
  std::vector<std::string_view> CombinedPieces(std::string& storage) const;

  // Builds a set from the files' bytes; an empty companion adds no lines.
  static DocumentSet FromFiles(std::string tv, std::string radio,
                               std::string links);

 private:
  std::vector<std::string> files_;  // its elements never move
  std::vector<std::string_view> lines_;
  // Where each file's lines (its separator line first) end in lines_.
  std::array<std::size_t, 3> file_line_ends_{};
  bool declared_ = false;
  std::vector<FileFinding> findings_;

  friend DocumentSet LoadDocumentFiles(Platform& platform,
                                       const std::string& file_name);
};

// `path` with its extension (from the last "." of the file name on) replaced
// by `extension`, or with `extension` added when it has none.
[[nodiscard]] std::string ChangeExtension(std::string_view path,
                                          std::string_view extension);

// Loads the set whose TV file is `file_name`; the companions are read when
// they exist, found without regard to letter case where the file system has
// it. Throws RefusedFile for a file that is no regular file or is larger than
// kLargestDocumentFile, and IoError when the TV file is missing or a file
// cannot be read.
[[nodiscard]] DocumentSet LoadDocumentFiles(Platform& platform,
                                            const std::string& file_name);

// The same, into a line list of owned texts; true when the TV file's first
// line contains "<?xml".
bool LoadLineList(Platform& platform, const std::string& file_name,
                  std::vector<std::string>& line_list);

// `temp_folder` + "TovaluSTC" + the number in decimal + ".tmp".
[[nodiscard]] std::string WorkCopyPath(std::string_view temp_folder,
                                       int32_t work_copy);

// The lines as one text, each ended by CR LF.
[[nodiscard]] std::string JoinLines(const std::vector<std::string_view>& lines);

// Replaces the file at `path` with `text`. A failed write leaves an earlier
// file at `path` as it was.
void SaveText(Platform& platform, const std::string& path,
              std::string_view text);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_DOCUMENT_SET_H_
