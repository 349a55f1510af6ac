/*
 * Builds the accepted service-type and delivery-system code sets from "key=value, value"
 * capability lines. Each value is decimal, or hex after a '$', and must fit a byte. Anything
 * unreadable is skipped without error.
 */
#include "convert/target_sets.h"

#include <charconv>
#include <optional>

namespace tovalu {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// For example, "$19" gives 25, while " 300 " and "12x" give nullopt.
std::optional<uint8_t> ByteValue(std::string_view text) {
  text = Trimmed(text);
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  unsigned value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The empty check also rejects a bare "$".
  if (text.empty() || error != std::errc() ||
      end != text.data() + text.size() || value > 255) {
    return std::nullopt;
  }
  return static_cast<uint8_t>(value);
}

// Adds the values of `line` to `set` when the line has key `key`.
void AddValues(std::string_view line, std::string_view key, CodeSet& set) {
  // The line is split at the first '=' only, and the trimmed key must match exactly.
  const auto equals = line.find('=');
  if (equals == std::string_view::npos ||
      Trimmed(line.substr(0, equals)) != key) {
    return;
  }
  std::string_view values = line.substr(equals + 1);
  while (!values.empty()) {
    const auto comma = values.find(',');
    // Empty pieces such as the one between ",," fail ByteValue and are skipped.
    if (const auto value = ByteValue(values.substr(0, comma))) set.set(*value);
    if (comma == std::string_view::npos) break;
    values.remove_prefix(comma + 1);
  }
}

}  // namespace

TargetSets ParseTargetSets(std::span<const std::string_view> lines) {
  TargetSets sets;
  // The marker types are seeded first, so they are accepted even when no line lists any service
  // types.
  sets.service_types.set(kTvMarkerType);
  sets.service_types.set(kRadioMarkerType);
  for (const std::string_view line : lines) {
    AddValues(line, kServiceTypesKey, sets.service_types);
    AddValues(line, kDeliverySystemsKey, sets.delivery_systems);
  }
  return sets;
}

}  // namespace tovalu
