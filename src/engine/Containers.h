#pragma once

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/Error.h"

namespace orv {

/// A list's length as the int that ids and counts are compared with.
int Count(const auto& list) { return static_cast<int>(std::size(list)); }

bool HasIndex(const auto& list, std::int64_t index) { return index >= 0 && index < Count(list); }

/// The element at `index`; throws when there is none.
template <std::ranges::random_access_range List>
decltype(auto) At(List& list, std::int64_t index) {
    if (!HasIndex(list, index)) Fail("Index {0} is outside a list of {1}.", index, Count(list));
    return list[index];
}

bool Contains(const auto& list, const auto& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The value under `key` in any map, or null.
template <class Map>
auto* Find(Map& map, const typename Map::key_type& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

/// The value under `key` in any map; throws when there is none.
template <class Map>
auto& At(Map& map, const typename Map::key_type& key) {
    auto* value = Find(map, key);
    if (!value) Fail("There is no entry '{0}'.", key);
    return *value;
}

template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto* value = Find(map, key);
    return value ? *value : fallback;
}

}  // namespace orv
