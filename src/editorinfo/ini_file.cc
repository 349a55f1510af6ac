// The INI reader.
#include "editorinfo/ini_file.h"

#include <charconv>
#include <cstdint>

namespace tovalu {
namespace {

// Strips spaces, tabs, CR and LF at both ends, so a CRLF line loses its CR.
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Folds only ASCII A to Z; every other byte is compared as is.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

// Works line by line. Each header line sets in_section anew, so a later header turns matching off,
// and a header with no ']' matches nothing. Lines before any header are ignored. Keys are compared
// whole, so "FlagX" does not match "Flag". The first match wins, and the result points into
// `text`.
std::optional<std::string_view> IniValue(std::string_view text,
                                         std::string_view section,
                                         std::string_view key) {
  bool in_section = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // On a last line with no newline, end is npos; the line is taken whole and the loop then ends.
    text = end == std::string_view::npos ? std::string_view()
                                         : text.substr(end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      in_section =
          close != std::string_view::npos &&
          SameIgnoringCase(Trimmed(line.substr(1, close - 1)), section);
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!in_section || equals == std::string_view::npos) continue;
    if (!SameIgnoringCase(Trimmed(line.substr(0, equals)), key)) continue;
    std::string_view value = Trimmed(line.substr(equals + 1));
    // Removes one pair of quotes, and only when both ends are quoted; a lone '"' stays.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return std::nullopt;
}

// Only if the value is not "true" or "false" in any case must from_chars consume all of it as a
// whole number. "1x" stops early, "" and overflow fail, and each of those gives the fallback. "-1"
// gives true.
bool IniBool(std::string_view text, std::string_view section,
             std::string_view key, bool fallback) {
  const std::optional<std::string_view> value = IniValue(text, section, key);
  if (!value) return fallback;
  if (SameIgnoringCase(*value, "true")) return true;
  if (SameIgnoringCase(*value, "false")) return false;
  int64_t number = 0;
  const char* end = value->data() + value->size();
  const auto [stop, error] = std::from_chars(value->data(), end, number);
  if (error != std::errc() || stop != end) return fallback;
  return number != 0;
}

}  // namespace tovalu
