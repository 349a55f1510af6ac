// Compressing and expanding log files with zlib.
#include "support/log_file.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>

#include "platform/platform.h"
#include "support/errors.h"
#include "support/le.h"

namespace tovalu {
namespace {

constexpr int kCompressionLevel = 9;
constexpr std::size_t kCountSize = 4;

// Inflates one zlib stream held wholly in memory, a requested amount at a
// time, and tells truncation, corruption and surplus apart.
class Inflater {
 public:
  explicit Inflater(std::string_view input) {
    if constexpr (sizeof(std::size_t) > sizeof(uInt)) {
      if (input.size() > UINT_MAX) {
        throw FormatError("log file is too large to be a log file");
      }
    }
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream_.avail_in = static_cast<uInt>(input.size());
    if (inflateInit(&stream_) != Z_OK) throw std::bad_alloc();
  }
  ~Inflater() { inflateEnd(&stream_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Fills `out` with the next `size` bytes of content; `what` names them in
  // the error when the content ends first.
  // `size` bytes into `out`: the part of `what` (`total` bytes in all) that
  // follows its first `before` bytes.
  void ReadExactly(char* out, std::size_t size, const char* what,
                   std::size_t before = 0, std::size_t total = 0) {
    stream_.next_out = reinterpret_cast<Bytef*>(out);
    stream_.avail_out = static_cast<uInt>(size);
    while (stream_.avail_out > 0) {
      if (ended_) {
        throw FormatError(
            std::string("log file content ends inside ") + what + " (" +
            std::to_string(before + size - stream_.avail_out) + " of " +
            std::to_string(std::max(total, size)) + " bytes)");
      }
      Step();
    }
  }

  // Requires the stream to end here, checksum included, with no content and
  // no input left over.
  void ExpectEnd() {
    char surplus;
    while (!ended_) {
      stream_.next_out = reinterpret_cast<Bytef*>(&surplus);
      stream_.avail_out = 1;
      Step();
      if (stream_.avail_out == 0) {
        throw FormatError(
            "log file content is longer than its byte count says");
      }
    }
    if (stream_.avail_in != 0) {
      throw FormatError("log file has " + std::to_string(stream_.avail_in) +
                        " bytes after the end of its compressed stream");
    }
  }

 private:
  void Step() {
    switch (inflate(&stream_, Z_NO_FLUSH)) {
      case Z_OK:
        return;
      case Z_STREAM_END:
        ended_ = true;
        return;
      case Z_BUF_ERROR:  // all input is given at once: it ran out
        throw FormatError(
            "log file is truncated: its compressed stream ends early");
      case Z_MEM_ERROR:
        throw std::bad_alloc();
      case Z_NEED_DICT:
        throw FormatError(
            "log file is corrupt: it asks for a preset dictionary");
      default:
        throw FormatError(std::string("log file is corrupt: ") +
                          (stream_.msg != nullptr ? stream_.msg : "bad data"));
    }
  }

  z_stream stream_{};
  bool ended_ = false;
};

}  // namespace

std::string EncodeLogFile(std::string_view text) {
  if (text.size() > kMaxLogFileText) {
    throw FormatError("log of " + std::to_string(text.size()) +
                      " bytes is larger than a log file holds");
  }
  std::string content(kCountSize + text.size(), '\0');
  StoreLe32(content.data(), static_cast<uint32_t>(text.size()));
  content.replace(kCountSize, text.size(), text);

  uLongf size = compressBound(static_cast<uLong>(content.size()));
  std::string compressed(size, '\0');
  const int result =
      compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                reinterpret_cast<const Bytef*>(content.data()),
                static_cast<uLong>(content.size()), kCompressionLevel);
  if (result == Z_MEM_ERROR) throw std::bad_alloc();
  if (result != Z_OK) {
    throw FormatError("cannot compress the log: zlib error " +
                      std::to_string(result));
  }
  compressed.resize(size);
  return compressed;
}

std::string DecodeLogFile(std::string_view file_bytes) {
  Inflater inflater(file_bytes);
  char count[kCountSize];
  inflater.ReadExactly(count, sizeof count, "the byte count");
  const uint32_t length = LoadLe32(count);
  if (length > kMaxLogFileText) {
    throw FormatError("log file claims " + std::to_string(length) +
                      " bytes of text, more than a log file holds");
  }
  // The text grows as the stream delivers it, so that a short file claiming
  // a large count cannot make the reader allocate the whole count first.
  constexpr std::size_t kFirstPart = std::size_t{64} << 10;
  std::string text;
  while (text.size() < length) {
    const std::size_t before = text.size();
    const std::size_t part =
        std::min<std::size_t>(length - before, std::max(before, kFirstPart));
    text.resize(before + part);
    inflater.ReadExactly(text.data() + before, part, "the log text", before,
                         length);
  }
  inflater.ExpectEnd();
  return text;
}

void WriteLogFile(Platform& platform, const std::string& path,
                  std::string_view text) {
  const std::string bytes = EncodeLogFile(text);
  try {
    platform.WriteWholeFile(path, bytes);
  } catch (const IoError&) {
    // A cut-off zlib stream is no log file: leave none rather than a part.
    try {
      platform.RemoveFile(path);
    } catch (const IoError&) {
    }
    throw;
  }
}

std::string ReadLogFile(Platform& platform, const std::string& path) {
  const std::optional<std::string> bytes = platform.ReadWholeFile(path);
  if (!bytes) throw IoError("Cannot open " + path + ": no such file");
  try {
    return DecodeLogFile(*bytes);
  } catch (const FormatError& error) {
    throw FormatError(path + ": " + error.what());
  }
}

}  // namespace tovalu
