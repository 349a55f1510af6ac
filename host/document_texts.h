// What a set's documents hold beside the host's records. A save writes it
// from what the plug-in's open found, so a host that wants it written opens a
// base set whose documents say it.
#ifndef TOVALU_HOST_DOCUMENT_TEXTS_H_
#define TOVALU_HOST_DOCUMENT_TEXTS_H_

#include <cstdint>
#include <string>
#include <vector>

namespace tovalu::host {

// The links' URLs, the genre and regional texts, the order the favourite
// lists are written in, the item style and the XML declaration.
struct DocumentTexts {
  std::vector<std::string> urls;       // entry n - 1 for ServiceId n
  std::vector<std::string> genres;     // entry n - 1 for GenreIndex n
  std::vector<std::string> regionals;  // entry n - 1 for RegionalIndex n
  std::vector<uint16_t> list_order;    // list numbers, first named first
  bool typed_style = false;
  std::string xml_declaration;  // the line as it stands; empty: none given

  bool empty() const {
    return urls.empty() && genres.empty() && regionals.empty() &&
           list_order.empty() && !typed_style && xml_declaration.empty();
  }
};

}  // namespace tovalu::host

#endif  // TOVALU_HOST_DOCUMENT_TEXTS_H_
