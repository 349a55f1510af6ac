/*
 * Works out where each built document of a set is saved and writes them. The names come from the
 * target through ChangeExtension, and SaveDocuments hands all named files to ReplaceFilesTogether
 * at once, so they are replaced as one group.
 */
#include "document/document_save.h"

#include <algorithm>
#include <vector>

#include "document/document_set.h"
#include "platform/files_together.h"

namespace tovalu {

std::array<std::string, kDocumentCount> DocumentFileNames(
    std::string_view target) {
  std::array<std::string, kDocumentCount> names = {
      std::string(target), ChangeExtension(target, ".rdtpp"),
      ChangeExtension(target, ".lktpp")};
  for (std::size_t i = 1; i < names.size(); ++i) {
    // A target already named like a companion, such as "/s/X.rdtpp", would get that companion
    // written over the TV document, so that companion's name is cleared and SaveDocuments skips
    // it.
    if (names[i] == names[0]) names[i].clear();
  }
  return names;
}

bool WritesNothing(std::string_view target) {
  // With no separator, find_last_of gives npos, and adding 1 wraps to 0, so the whole target
  // counts as the file name. Folder names are never searched.
  const std::size_t name_start = target.find_last_of("/\\:") + 1;  // npos + 1
  return target.substr(name_start).find(".wri") != std::string_view::npos;
}

void SaveDocuments(Platform& platform, std::span<const std::string> names,
                   std::span<const std::string> documents) {
  // Extra names or documents beyond the shorter span are ignored.
  const std::size_t count = std::min(names.size(), documents.size());
  std::vector<FileReplacement> files;
  for (std::size_t i = 0; i < count; ++i) {
    if (names[i].empty()) continue;
    files.push_back(FileReplacement{names[i], documents[i]});
  }
  ReplaceFilesTogether(platform, files);
}

}  // namespace tovalu
