// Loading a set as the combined lines, and writing them as the work copy.
#include "document/document_set.h"

#include <optional>

#include "document/line_split.h"
#include "platform/fresh_file.h"
#include "platform/platform.h"
#include "support/errors.h"

namespace tovalu {
namespace {

// The file's bytes; empty when there is no such file.
std::string ReadCompanion(Platform& platform, const std::string& path) {
  if (!platform.PathExists(path)) return {};
  return platform.ReadWholeFile(path).value_or(std::string());
}

}  // namespace

DocumentSet DocumentSet::FromFiles(std::string tv, std::string radio,
                                   std::string links) {
  DocumentSet set;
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
  set.declared_ = !set.lines_.empty() &&
                  set.lines_.front().find(kXmlMark) != std::string_view::npos;
  const struct {
    std::string_view separator;
    const std::string& file;
  } companions[] = {{kRadioFileLine, set.files_[1]},
                    {kIpFileLine, set.files_[2]}};
  for (std::size_t k = 1; k < 3; ++k) {
    const auto& companion = companions[k - 1];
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
    if (k > 0 && i < end) ++i;  // the separator line
    std::size_t size = 0;
    for (std::size_t n = i; n < end; ++n) size += lines_[n].size() + 2;
    files[k] = {i, end, size == files_[k].size()};
    if (!files[k].own_text) storage_size += size;
    i = end;
  }
  storage.clear();
  storage.reserve(storage_size);

  std::vector<std::string_view> pieces;
  for (std::size_t k = 0; k < files_.size(); ++k) {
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
  std::string changed(path.substr(
      0,
      dot != std::string_view::npos && dot >= name_start ? dot : path.size()));
  changed += extension;
  return changed;
}

DocumentSet LoadDocumentSet(Platform& platform, const std::string& file_name) {
  std::string radio =
      ReadCompanion(platform, ChangeExtension(file_name, ".rdtpp"));
  std::string links =
      ReadCompanion(platform, ChangeExtension(file_name, ".lktpp"));
  std::optional<std::string> tv = platform.ReadWholeFile(file_name);
  if (!tv) throw IoError("cannot open \"" + file_name + "\": no such file");
  return DocumentSet::FromFiles(std::move(*tv), std::move(radio),
                                std::move(links));
}

bool LoadDocumentSet(Platform& platform, const std::string& file_name,
                     std::vector<std::string>& line_list) {
  const DocumentSet set = LoadDocumentSet(platform, file_name);
  line_list.assign(set.lines().begin(), set.lines().end());
  return set.declared();
}

std::string WorkCopyPath(std::string_view temp_folder, int32_t work_copy) {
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
  file.Write(text);
  file.PutInPlace();
}

}  // namespace tovalu
