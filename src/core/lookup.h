#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

namespace velmoran {

/// The first element whose `member` equals `key`, or null.
auto* findBy(auto& range, const auto& key, auto member) {
    const auto found = std::ranges::find(range, key, member);
    return found == std::end(range) ? nullptr : &*found;
}

/// The position, counted from 1, of the first element that equals `key`, or whose `member` does.
template <class Member = std::identity>
std::optional<int> positionOf(const auto& range, const auto& key, Member member = {}) {
    const auto found = std::ranges::find(range, key, member);
    if (found == std::end(range)) return std::nullopt;
    return static_cast<int>(std::distance(std::begin(range), found)) + 1;
}

/// The value that a map holds under `key`, or null.
auto* findIn(auto& map, const auto& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// A copy of the value that a map holds under `key`; zero, empty or null when it holds none.
template <class Map>
typename Map::mapped_type valueIn(const Map& map, const auto& key) {
    const auto* value = findIn(map, key);
    return value ? *value : typename Map::mapped_type{};
}

}  // namespace velmoran
