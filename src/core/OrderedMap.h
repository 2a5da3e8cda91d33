#pragma once

#include <cstdint>
#include <limits>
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
        if (indexed_) {
            // One look-up: a new key gets its slot.
            const Slot next = nextSlot();
            const qsizetype before = index_.size();
            Slot& at = index_[key];
            if (index_.size() == before) {
                entries_[static_cast<std::size_t>(at)].second = std::move(value);
                return;
            }
            at = next;
            try {
                entries_.emplace_back(key, std::move(value));
            } catch (...) {
                index_.remove(key);
                throw;
            }
            return;
        }
        if (V* v = find(key)) {
            *v = std::move(value);
            return;
        }
        append(key, std::move(value));
    }

    // Makes room for that many keys.
    void reserve(std::size_t count)
    {
        entries_.reserve(count);
        if (count <= kLinearUpTo)
            return;
        // A map made for that many keys is indexed from the start.
        index_.reserve(static_cast<qsizetype>(count));
        if (!indexed_) {
            for (std::size_t i = 0; i < entries_.size(); ++i)
                index_.insert(entries_[i].first, static_cast<Slot>(i));
            indexed_ = true;
        }
    }

    // The value of a key, created (default) and appended when the key is new.
    V& operator[](const K& key)
    {
        if (indexed_) {
            if (auto it = index_.constFind(key); it != index_.constEnd())
                return entries_[static_cast<std::size_t>(*it)].second;
        } else if (V* v = find(key)) {
            return *v;
        }
        append(key, V{});
        return entries_.back().second;
    }

    bool contains(const K& key) const { return position(key) >= 0; }
    const V* find(const K& key) const
    {
        const qsizetype at = position(key);
        return at < 0 ? nullptr : &entries_[static_cast<std::size_t>(at)].second;
    }
    V* find(const K& key)
    {
        const qsizetype at = position(key);
        return at < 0 ? nullptr : &entries_[static_cast<std::size_t>(at)].second;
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
        const qsizetype pos = position(key);
        if (pos < 0)
            return false;
        if (indexed_) {
            // The key may be the entry's own, which the erase overwrites: out of the index first.
            index_.remove(key);
            for (auto i = index_.begin(); i != index_.end(); ++i)
                if (*i > pos)
                    --*i;
        }
        entries_.erase(entries_.begin() + pos);
        return true;
    }

    void clear()
    {
        entries_.clear();
        index_.clear();
        indexed_ = false;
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
    // Up to this many keys a look-up walks the entries: most maps (a decoded JSON object, a
    // small lookup) stay that small, and the index would cost more to build than it saves.
    static constexpr std::size_t kLinearUpTo = 8;

    // A place in entries_. The index of the caches' large maps is a good part of what they
    // hold beside their records, and 32 bits halve its nodes.
    using Slot = std::int32_t;

    // The place of an entry about to be appended.
    Slot nextSlot() const
    {
        if (entries_.size() >= static_cast<std::size_t>(std::numeric_limits<Slot>::max()))
            throw std::length_error("OrderedMap: too many keys");
        return static_cast<Slot>(entries_.size());
    }

    // The place of a key in entries_, or -1.
    qsizetype position(const K& key) const
    {
        if (indexed_) {
            const auto it = index_.constFind(key);
            return it == index_.constEnd() ? -1 : *it;
        }
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key)
                return static_cast<qsizetype>(i);
        return -1;
    }

    // Appends a key known to be new; past the linear size the keys get their index.
    void append(const K& key, V value)
    {
        const Slot slot = nextSlot();
        entries_.emplace_back(key, std::move(value));
        try {
            if (indexed_) {
                index_.insert(key, slot);
            } else if (entries_.size() > kLinearUpTo) {
                index_.clear();
                index_.reserve(static_cast<qsizetype>(entries_.size()));
                for (std::size_t i = 0; i < entries_.size(); ++i)
                    index_.insert(entries_[i].first, static_cast<Slot>(i));
                indexed_ = true;
            }
        } catch (...) {
            entries_.pop_back();
            if (indexed_)
                index_.remove(key);
            throw;
        }
    }

    std::vector<value_type> entries_;
    // Every key's place in entries_ once indexed_ (set past kLinearUpTo keys; it stays set).
    QHash<K, Slot> index_;
    bool indexed_ = false;
};

} // namespace olp
