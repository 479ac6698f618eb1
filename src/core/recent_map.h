#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace velmoran {

/// A map of at most `Most` entries: storing another lets go of the one stored the longest ago.
template <class Key, class Value, size_t Most>
class RecentMap {
public:
    static constexpr size_t kMost = Most;

    /// Stores or replaces; a replaced entry counts as stored now.
    void put(const Key& key, Value value) {
        entries_.insert_or_assign(key, Entry{std::move(value), ++stamp_});
        if (entries_.size() <= Most) return;
        entries_.erase(std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.stamp; }));
    }

    /// The value stored under `key`, or null.
    const Value* find(const Key& key) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : &found->second.value;
    }
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    /// A copy of the value, or an empty one.
    Value valueOf(const Key& key) const {
        const Value* value = find(key);
        return value ? *value : Value{};
    }
    bool contains(const Key& key) const { return entries_.contains(key); }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Value value;
        uint64_t stamp = 0;
    };

    std::map<Key, Entry> entries_;
    uint64_t stamp_ = 0;
};

}  // namespace velmoran
