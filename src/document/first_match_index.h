// An ordered list of (key, number) pairs searched for the first pair with a
// key, as the reader's lookups are defined. Hashed, it keeps only the first
// pair of each key, which gives the same answers in constant time; linear, it
// searches the list itself (the plain form, kept for comparison).
#ifndef TOVALU_DOCUMENT_FIRST_MATCH_INDEX_H_
#define TOVALU_DOCUMENT_FIRST_MATCH_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tovalu {

enum class LookupMode { kHashed, kLinear };

// Hashes std::string and std::string_view alike, so that a view finds a
// string key without a copy.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>()(text);
  }
};

template <typename Key>
class FirstMatchIndex {
  using Map = std::conditional_t<
      std::is_same_v<Key, std::string>,
      std::unordered_map<Key, uint16_t, TextHash, std::equal_to<>>,
      std::unordered_map<Key, uint16_t>>;

 public:
  explicit FirstMatchIndex(LookupMode mode = LookupMode::kHashed)
      : mode_(mode) {}

  void Reserve(std::size_t count) {
    if (mode_ == LookupMode::kHashed) {
      map_.reserve(count);
    } else {
      list_.reserve(count);
    }
  }

  // The number of the first pair with `key`; null when there is none.
  template <typename Lookup>
  const uint16_t* Find(const Lookup& key) const {
    if (mode_ == LookupMode::kHashed) {
      const auto found = map_.find(key);
      return found == map_.end() ? nullptr : &found->second;
    }
    for (const auto& pair : list_) {
      if (pair.first == key) return &pair.second;
    }
    return nullptr;
  }

  // Appends the pair; a later pair never hides an earlier one with its key.
  void Add(Key key, uint16_t number) {
    if (mode_ == LookupMode::kHashed) {
      map_.try_emplace(std::move(key), number);
    } else {
      list_.emplace_back(std::move(key), number);
    }
  }

 private:
  LookupMode mode_;
  Map map_;
  std::vector<std::pair<Key, uint16_t>> list_;
};

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_FIRST_MATCH_INDEX_H_
