// An ordered list of (key, number) pairs searched for the first pair with a
// key, as the reader's lookups are defined. Hashed, it keeps only the first
// pair of each key in an open-addressing table, which gives the same answers
// in constant time; linear, it searches the list itself (the plain form, kept
// for comparison).
#ifndef TOVALU_DOCUMENT_FIRST_MATCH_INDEX_H_
#define TOVALU_DOCUMENT_FIRST_MATCH_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/le.h"

namespace tovalu {

enum class LookupMode { kHashed, kLinear };

// Scrambles all bits of `x` into the low ones, which pick the slot.
constexpr uint64_t MixBits(uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCD;
  x ^= x >> 33;
  return x;
}

// The index's hash: texts eight bytes at a time (std::string and
// std::string_view alike, so that a view finds a string key without a copy)
// and integers.
struct IndexHash {
  uint64_t operator()(std::string_view text) const {
    uint64_t h = 0x9E3779B97F4A7C15 ^ text.size();
    const char* p = text.data();
    std::size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) {
      h = (h ^ LoadLe<uint64_t>(p)) * 0xBF58476D1CE4E5B9;
      h ^= h >> 29;
    }
    uint64_t tail = 0;
    for (std::size_t i = 0; i < n; ++i) {
      tail |= uint64_t{static_cast<uint8_t>(p[i])} << (8 * i);
    }
    return MixBits(h ^ tail);
  }
  uint64_t operator()(int32_t value) const {
    return MixBits(static_cast<uint32_t>(value));
  }
};

template <typename Key, typename Hash = IndexHash>
class FirstMatchIndex {
 public:
  explicit FirstMatchIndex(LookupMode mode = LookupMode::kHashed)
      : mode_(mode) {}

  void Reserve(std::size_t count) {
    pairs_.reserve(count);
    if (mode_ == LookupMode::kHashed) Grow(count);
  }

  // The number of the first pair with `key`; null when there is none. Valid
  // until the next Add.
  template <typename Lookup>
  const uint16_t* Find(const Lookup& key) const {
    if (mode_ == LookupMode::kHashed) {
      if (slots_.empty()) return nullptr;
      const uint32_t pair = slots_[SlotOf(key)];
      return pair == 0 ? nullptr : &pairs_[pair - 1].second;
    }
    for (const auto& pair : pairs_) {
      if (pair.first == key) return &pair.second;
    }
    return nullptr;
  }

  // Appends the pair; a later pair never hides an earlier one with its key.
  void Add(Key key, uint16_t number) {
    if (mode_ == LookupMode::kLinear) {
      pairs_.emplace_back(std::move(key), number);
      return;
    }
    if (2 * (pairs_.size() + 1) > slots_.size()) Grow(pairs_.size() + 1);
    uint32_t& slot = slots_[SlotOf(key)];
    if (slot != 0) return;  // the first pair with this key stays
    pairs_.emplace_back(std::move(key), number);
    slot = static_cast<uint32_t>(pairs_.size());
  }

 private:
  // The slot that holds `key`'s pair, or the empty slot where it would go.
  template <typename Lookup>
  std::size_t SlotOf(const Lookup& key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Hash()(key) & mask;; at = (at + 1) & mask) {
      const uint32_t pair = slots_[at];
      if (pair == 0 || pairs_[pair - 1].first == key) return at;
    }
  }

  // At most half the slots are used, so that a search ends soon.
  void Grow(std::size_t count) {
    std::size_t size = slots_.empty() ? 16 : slots_.size();
    while (size < 2 * count) size *= 2;
    if (size == slots_.size()) return;
    slots_.assign(size, 0);
    for (std::size_t k = 0; k < pairs_.size(); ++k) {
      slots_[SlotOf(pairs_[k].first)] = static_cast<uint32_t>(k + 1);
    }
  }

  LookupMode mode_;
  // Linear: every pair added. Hashed: the first pair of each key.
  std::vector<std::pair<Key, uint16_t>> pairs_;
  std::vector<uint32_t> slots_;  // 1 + the index of a pair; 0 = empty
};

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_FIRST_MATCH_INDEX_H_
