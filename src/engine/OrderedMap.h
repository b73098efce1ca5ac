#pragma once

#include <list>
#include <map>

#include "engine/Containers.h"

namespace orv {

/// A map that iterates in insertion order. An entry keeps its address until it is erased.
/// It speaks like the standard maps, so Find, At and ValueOr serve it too.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const Key& key) const { return m_index.contains(key); }
    iterator find(const Key& key) { return ValueOr(m_index, key, end()); }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    /// Appends an entry unless the key is taken; answers the key's entry and whether it is new.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... arguments) {
        if (const iterator found = find(key); found != end()) return {found, false};
        const iterator added = m_entries.emplace(end(), key, Value(std::forward<Args>(arguments)...));
        m_index.emplace(key, added);
        return {added, true};
    }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    iterator erase(const_iterator entry) {
        m_index.erase(entry->first);
        return m_entries.erase(entry);
    }
    bool erase(const Key& key) {
        const iterator found = find(key);
        if (found == end()) return false;
        erase(found);
        return true;
    }
    void clear() { *this = {}; }

    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    std::list<value_type> m_entries;
    std::map<Key, iterator> m_index;
};

}  // namespace orv
