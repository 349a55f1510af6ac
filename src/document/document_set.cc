// Loading a set as the combined lines, and writing them as the work copy.
#include "document/document_set.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>

#include "document/line_split.h"
#include "platform/fresh_file.h"
#include "platform/platform.h"
#include "support/errors.h"

namespace tovalu {
namespace {

// The file's bytes; nullopt when there is no such file.
std::optional<std::string> ReadDocumentFile(Platform& platform,
                                            const std::string& path) {
  const std::optional<FileFacts> facts = platform.ExamineFile(path);
  if (!facts) return std::nullopt;
  if (!facts->regular) {
    throw RefusedFile(path, RefusedFile::Reason::kNotRegular);
  }
  // The size is checked before reading, so a huge file or a special file is refused without its
  // bytes being loaded.
  if (facts->size > kLargestDocumentFile) {
    throw RefusedFile(path, RefusedFile::Reason::kTooLarge);
  }
  std::optional<std::string> bytes = platform.ReadWholeFile(path);
  // The file may have grown between the examination and the read, so the limit is checked again on
  // the bytes actually read.
  if (bytes && bytes->size() > kLargestDocumentFile) {  // grew meanwhile
    throw RefusedFile(path, RefusedFile::Reason::kTooLarge);
  }
  return bytes;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The path of the companion `path` names: itself when it exists, else the
// entry of its folder whose name differs only in letter case; nullopt when
// there is neither.
std::optional<std::string> FindCompanion(Platform& platform,
                                         const std::string& path) {
  // An exact match is tried first, and only then is the folder listed, so the usual case costs a
  // single examination.
  if (platform.ExamineFile(path)) return path;
  const std::size_t name_start = path.find_last_of("/\\") + 1;  // npos + 1
  const std::string folder = path.substr(0, name_start);
  const std::string_view name = std::string_view(path).substr(name_start);
  for (const std::string& entry :
       platform.ListFolder(folder.empty() ? std::string(".") : folder)) {
    if (SameLetters(entry, name)) return folder + entry;
  }
  return std::nullopt;
}

// True when the last line that holds more than blanks is "</TDocument>".
bool EndsTheDocument(std::span<const std::string_view> lines) {
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    const std::size_t first = line->find_first_not_of(" \t");
    // Lines of only spaces and tabs are skipped, so trailing blank lines do not hide the end tag;
    // for example "  </TDocument>\t" followed by an empty line still ends the document.
    if (first == std::string_view::npos) continue;
    const std::size_t last = line->find_last_not_of(" \t");
    return line->substr(first, last - first + 1) == kDocumentEnd;
  }
  return false;
}

}  // namespace

DocumentSet DocumentSet::FromFiles(std::string tv, std::string radio,
                                   std::string links) {
  DocumentSet set;
  // Reserving three slots before the push_backs means files_ never reallocates, so short strings
  // held inline are not moved and the views in lines_ stay valid. Moving the set moves the
  // vector's buffer, not the strings.
  set.files_.reserve(3);
  set.files_.push_back(std::move(tv));
  set.files_.push_back(std::move(radio));
  set.files_.push_back(std::move(links));
  // About one line per 30 bytes in the receiver's files.
  set.lines_.reserve(
      (set.files_[0].size() + set.files_[1].size() + set.files_[2].size()) /
          30 +
      4);
  SplitLines(set.files_[0], set.lines_);
  set.file_line_ends_[0] = set.lines_.size();
  // This is decided from the TV file's lines alone, before any companion lines are appended.
  set.declared_ = !set.lines_.empty() &&
                  set.lines_.front().find(kXmlMark) != std::string_view::npos;
  const struct {
    std::string_view separator;
    const std::string& file;
  } companions[] = {{kRadioFileLine, set.files_[1]},
                    {kIpFileLine, set.files_[2]}};
  for (std::size_t k = 1; k < 3; ++k) {
    const auto& companion = companions[k - 1];
    // An empty companion adds neither a separator nor lines, but its end is still recorded: it
    // equals the previous end, so its line range is empty.
    if (!companion.file.empty()) {  // an empty file has no line
      set.lines_.push_back(companion.separator);
      SplitLines(companion.file, set.lines_);
    }
    set.file_line_ends_[k] = set.lines_.size();
  }
  return set;
}

std::vector<std::string_view> DocumentSet::CombinedPieces(
    std::string& storage) const {
  // A file whose lines and CR LF line ends take up the whole of it is its own
  // text; the others are written into `storage`, sized first so that the
  // pieces in it never move.
  struct FileLines {
    std::size_t first, end;  // in lines_, the separator line left out
    bool own_text;
  };
  std::array<FileLines, 3> files{};
  std::size_t storage_size = 0;
  for (std::size_t k = 0, i = 0; k < files_.size(); ++k) {
    const std::size_t end = file_line_ends_[k];
    // A companion with lines starts with its separator line, which is stepped over; an empty
    // companion has i == end and has no separator to skip.
    if (k > 0 && i < end) ++i;  // the separator line
    std::size_t size = 0;
    for (std::size_t n = i; n < end; ++n) size += lines_[n].size() + 2;
    // The file counts as its own text when its lines, each given two bytes of line end, add up to
    // the file's size. For "<?xml?>\r\nA\r\n" that is (7+2) + (1+2) = 12, equal to the file. For
    // "<?xml?>\nA\rB" it is 15 against 11, so that file is rebuilt in storage.
    files[k] = {i, end, size == files_[k].size()};
    if (!files[k].own_text) storage_size += size;
    i = end;
  }
  storage.clear();
  // Reserving the exact total means the appends below never reallocate, so the views already taken
  // into storage stay valid.
  storage.reserve(storage_size);

  std::vector<std::string_view> pieces;
  for (std::size_t k = 0; k < files_.size(); ++k) {
    // A separator is written only for a companion that has lines, and it sits one slot before the
    // companion's first line.
    if (k > 0 && files[k].first < files[k].end) {
      pieces.push_back(lines_[files[k].first - 1]);  // the separator line
      pieces.push_back(kLineEnd);
    }
    if (files[k].own_text) {
      pieces.push_back(files_[k]);
      continue;
    }
    const std::size_t start = storage.size();
    for (std::size_t n = files[k].first; n < files[k].end; ++n) {
      storage += lines_[n];
      storage += kLineEnd;
    }
    // The view is taken over the whole of storage from start on, which at this moment holds just
    // this file's rebuilt text.
    pieces.push_back(std::string_view(storage).substr(start));
  }
  return pieces;
}

std::string DocumentSet::CombinedText() const {
  std::string storage;
  std::string text;
  for (const std::string_view piece : CombinedPieces(storage)) text += piece;
  return text;
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
  const std::size_t name_start = path.find_last_of("/\\:") + 1;  // npos + 1 = 0
  const std::size_t dot = path.rfind('.');
  // A dot before the file name's start, such as in "/a.b/set", is ignored, and the extension is
  // appended to the whole path instead. The ":" separator covers a drive prefix like "C:".
  std::string changed(path.substr(
      0,
      dot != std::string_view::npos && dot >= name_start ? dot : path.size()));
  changed += extension;
  return changed;
}

DocumentSet LoadDocumentFiles(Platform& platform,
                              const std::string& file_name) {
  struct Companion {
    const char* extension;
    DocumentKind kind;
    std::optional<std::string> path;
    std::string bytes;
  } companions[] = {{".rdtpp", DocumentKind::kRadio, {}, {}},
                    {".lktpp", DocumentKind::kLinks, {}, {}}};
  for (Companion& companion : companions) {
    // The companions are found and read before the TV file, so a refused companion throws before a
    // missing TV file is reported.
    companion.path = FindCompanion(
        platform, ChangeExtension(file_name, companion.extension));
    if (!companion.path) continue;
    companion.bytes =
        ReadDocumentFile(platform, *companion.path).value_or(std::string());
  }
  std::optional<std::string> tv = ReadDocumentFile(platform, file_name);
  if (!tv) throw IoError("cannot open \"" + file_name + "\": no such file");
  DocumentSet set = DocumentSet::FromFiles(
      std::move(*tv), std::move(companions[0].bytes),
      std::move(companions[1].bytes));

  // The findings in file order: the TV file, then each companion read.
  const auto file_lines = [&set](std::size_t k) {
    const std::size_t begin = k == 0 ? 0 : set.file_line_ends_[k - 1];
    const std::size_t end = set.file_line_ends_[k];
    std::span<const std::string_view> lines(set.lines_.data() + begin,
                                            end - begin);
    // For a companion, the leading separator line is dropped so its own first line can be checked
    // for the declaration. An empty companion's range stays empty.
    return k == 0 || lines.empty() ? lines : lines.subspan(1);  // separator
  };
  // The TV file is checked for a cut-off end only when its first line declares XML.
  if (set.declared_ && !EndsTheDocument(file_lines(0))) {
    set.findings_.push_back({file_name, DocumentKind::kTv,
                             FileFault::kCutShort});
  }
  for (std::size_t k = 1; k < 3; ++k) {
    const Companion& companion = companions[k - 1];
    if (!companion.path) {
      set.findings_.push_back(
          {ChangeExtension(file_name, companion.extension), companion.kind,
           FileFault::kMissing});
      continue;
    }
    const auto lines = file_lines(k);
    // An existing companion with no lines at all is reported as having no declaration, not as cut
    // short.
    if (lines.empty() || lines.front().find(kXmlMark) == std::string_view::npos) {
      set.findings_.push_back({*companion.path, companion.kind,
                               FileFault::kNoDeclaration});
    } else if (!EndsTheDocument(lines)) {
      set.findings_.push_back({*companion.path, companion.kind,
                               FileFault::kCutShort});
    }
  }
  return set;
}

bool LoadLineList(Platform& platform, const std::string& file_name,
                  std::vector<std::string>& line_list) {
  const DocumentSet set = LoadDocumentFiles(platform, file_name);
  // The views point into the set, which dies when this function returns, so each line is copied
  // into an owned string, replacing the list's old content.
  line_list.assign(set.lines().begin(), set.lines().end());
  return set.declared();
}

std::string WorkCopyPath(std::string_view temp_folder, int32_t work_copy) {
  // The folder is joined without adding a separator, so temp_folder must already end with one;
  // with an empty folder the name alone is returned.
  std::string path(temp_folder);
  path += "TovaluSTC";
  path += std::to_string(work_copy);
  path += ".tmp";
  return path;
}

std::string JoinLines(const std::vector<std::string_view>& lines) {
  std::size_t size = 0;
  for (std::string_view line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (std::string_view line : lines) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

void SaveText(Platform& platform, const std::string& path,
              std::string_view text) {
  FreshFile file(platform, path);
  // The text is written in full before PutInPlace, so the target is touched only after the whole
  // write has gone through.
  file.Write(text);
  file.PutInPlace();
}

}  // namespace tovalu
