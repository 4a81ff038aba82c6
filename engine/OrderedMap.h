#pragma once
#include <cstddef>
#include <map>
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
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    V* Find(const K& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    const V* Find(const K& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }

    bool Erase(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::size_t at = found->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.erase(found);
        for (auto& [k, i] : index_) {
            if (i > at) --i;
        }
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::map<K, std::size_t> index_;
};

}  // namespace engine
