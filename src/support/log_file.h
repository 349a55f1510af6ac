// Log files (.logc): one zlib stream, deflated at level 9, holding a 32-bit
// little-endian byte count N followed by the N bytes of the log text.
#ifndef TOVALU_SUPPORT_LOG_FILE_H_
#define TOVALU_SUPPORT_LOG_FILE_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace tovalu {

class Platform;

// The largest log text a log file holds; the reader refuses larger counts so
// that a hostile file cannot make it allocate without bound.
inline constexpr std::size_t kMaxLogFileText = std::size_t{256} << 20;

// The bytes of a log file holding `text`. Throws FormatError when `text` is
// longer than kMaxLogFileText.
std::string EncodeLogFile(std::string_view text);

// The log text held by the bytes of a log file. Throws FormatError, naming the
// fault, when the bytes are not a complete zlib stream or its content is not
// exactly a count and that many bytes.
std::string DecodeLogFile(std::string_view file_bytes);

// Writes `text` as the log file `path`, replacing it. Throws IoError when the
// file cannot be written, leaving no part of it.
void WriteLogFile(Platform& platform, const std::string& path,
                  std::string_view text);

// The log text of the log file `path`. Throws IoError when it is missing or
// cannot be read, FormatError when it is not a log file.
std::string ReadLogFile(Platform& platform, const std::string& path);

}  // namespace tovalu

#endif  // TOVALU_SUPPORT_LOG_FILE_H_
