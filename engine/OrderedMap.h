#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A map that walks its entries in insertion order. Catalogues are keyed by id but ids
// are not contiguous, and the game walks them in the order they were built, so neither
// an index loop nor a sorted map says the right thing.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Inserts or replaces; a replaced entry keeps its place in the order.
    V& Set(const K& key, V value) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            entries_[found->second].second = std::move(value);
            return entries_[found->second].second;
        }
        index_.emplace(key, entries_.size());
        SetPosition(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    V* Find(const K& key) {
        const std::size_t at = Position(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    const V* Find(const K& key) const {
        const std::size_t at = Position(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    bool Contains(const K& key) const { return Position(key) != kNone; }

    bool Erase(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::size_t at = found->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.erase(found);
        SetPosition(key, kNone);
        for (auto& [k, i] : index_) {
            if (i > at) SetPosition(k, --i);
        }
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
        dense_.clear();
    }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // Ids are small numbers: a key in [0, kDenseKeys) finds its entry's position in
    // dense_ (position + 1, 0 for none) in one step; other keys go through index_.
    static constexpr int64_t kDenseKeys = 1 << 16;
    static constexpr bool kIntegral = std::is_integral_v<K> || std::is_enum_v<K>;

    static int64_t DenseKey(const K& key) {
        if constexpr (kIntegral) {
            const auto k = static_cast<int64_t>(key);
            return k >= 0 && k < kDenseKeys ? k : -1;
        } else {
            return -1;
        }
    }

    std::size_t Position(const K& key) const {
        if (const int64_t k = DenseKey(key); k >= 0) {
            const auto d = static_cast<std::size_t>(k);
            return d < dense_.size() && dense_[d] != 0 ? dense_[d] - 1 : kNone;
        }
        auto found = index_.find(key);
        return found == index_.end() ? kNone : found->second;
    }

    void SetPosition(const K& key, std::size_t at) {
        const int64_t k = DenseKey(key);
        if (k < 0) return;
        const auto d = static_cast<std::size_t>(k);
        if (d >= dense_.size()) {
            if (at == kNone) return;
            dense_.resize(d + 1, 0);
        }
        dense_[d] = at == kNone ? 0 : static_cast<uint32_t>(at + 1);
    }

    std::vector<Entry> entries_;
    std::map<K, std::size_t> index_;
    std::vector<uint32_t> dense_;
};

}  // namespace engine
