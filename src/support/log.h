// Log: an in-memory byte stream of time-stamped entries, written to disk only
// as a compressed log file at the end of a transfer.
#ifndef TOVALU_SUPPORT_LOG_H_
#define TOVALU_SUPPORT_LOG_H_

#include <string>
#include <string_view>

namespace tovalu {

class Platform;

// A log takes entries only once it has been created; before that, appending
// does nothing, so callers never have to ask.
class Log {
 public:
  // Makes the log take entries; a created log keeps what it holds.
  void Create() { created_ = true; }
  bool created() const { return created_; }

  // Appends the platform's local time as "hh:nn:ss.zzz ", then `text`, then
  // CR LF unless `text` already ends with a line feed.
  void Append(Platform& clock, std::string_view text);
  // Appends `bytes` as they are, with no time and no line break.
  void AppendBytes(std::string_view bytes);
  // Empties the log; it stays created.
  void Clear() { bytes_.clear(); }

  const std::string& bytes() const { return bytes_; }

 private:
  bool created_ = false;
  std::string bytes_;
};

}  // namespace tovalu

#endif  // TOVALU_SUPPORT_LOG_H_
