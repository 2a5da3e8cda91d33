#pragma once

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QHash>

namespace olp {

// A map that keeps its keys in the order they were first inserted (QMap and QJsonObject
// sort them). Assigning to an existing key keeps its place; removing a key and inserting
// it again puts it last.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init)
    {
        for (const auto& [k, v] : init)
            insert(k, v);
    }

    // Sets the value of a key, appending the key when it is new.
    void insert(const K& key, V value)
    {
        const qsizetype before = index_.size();
        qsizetype& at = index_[key]; // one look-up: a new key gets a slot
        if (index_.size() == before) {
            entries_[static_cast<std::size_t>(at)].second = std::move(value);
            return;
        }
        at = static_cast<qsizetype>(entries_.size());
        try {
            entries_.emplace_back(key, std::move(value));
        } catch (...) {
            index_.remove(key);
            throw;
        }
    }

    // Makes room for that many keys.
    void reserve(std::size_t count)
    {
        entries_.reserve(count);
        index_.reserve(static_cast<qsizetype>(count));
    }

    // The value of a key, created (default) and appended when the key is new.
    V& operator[](const K& key)
    {
        if (auto it = index_.constFind(key); it != index_.constEnd())
            return entries_[*it].second;
        index_.insert(key, static_cast<qsizetype>(entries_.size()));
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    bool contains(const K& key) const { return index_.contains(key); }
    const V* find(const K& key) const
    {
        auto it = index_.constFind(key);
        return it == index_.constEnd() ? nullptr : &entries_[*it].second;
    }
    V* find(const K& key)
    {
        auto it = index_.constFind(key);
        return it == index_.constEnd() ? nullptr : &entries_[*it].second;
    }
    const V& at(const K& key) const
    {
        if (const V* v = find(key))
            return *v;
        throw std::out_of_range("OrderedMap::at: no such key");
    }
    V value(const K& key, V fallback = V{}) const
    {
        const V* v = find(key);
        return v ? *v : fallback;
    }

    bool remove(const K& key)
    {
        auto it = index_.constFind(key);
        if (it == index_.constEnd())
            return false;
        const qsizetype pos = *it;
        // The key may be the entry's own, which the erase overwrites: out of the index first.
        index_.erase(it);
        entries_.erase(entries_.begin() + pos);
        for (auto i = index_.begin(); i != index_.end(); ++i)
            if (*i > pos)
                --*i;
        return true;
    }

    void clear()
    {
        entries_.clear();
        index_.clear();
    }

    std::vector<K> keys() const
    {
        std::vector<K> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_)
            out.push_back(e.first);
        return out;
    }
    std::vector<V> values() const
    {
        std::vector<V> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_)
            out.push_back(e.second);
        return out;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
    QHash<K, qsizetype> index_;
};

} // namespace olp
