#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "core/OrderedMap.h"
#include "core/rx/Subject.h"

namespace olp {

// Cached records are shared, never changed in place: a write publishes a new map holding
// the new records beside the unchanged ones, so publishing copies pointers only.
template <class M>
using Shared = std::shared_ptr<const M>;
template <class M>
using IdMap = OrderedMap<int, Shared<M>>;
template <class M>
using SharedIdMap = std::shared_ptr<const IdMap<M>>;
template <class M>
using SharedList = std::shared_ptr<const std::vector<Shared<M>>>;

// A cache keyed by id (insertion order kept) and a cache of a list.
template <class M>
using MapCache = rx::BehaviorSubject<SharedIdMap<M>>;
template <class M>
using ListCache = rx::BehaviorSubject<SharedList<M>>;

namespace detail {
// Hands the records of any container over as new shared records, each made with its count,
// with the contents swapped in (the container keeps empty records).
template <class M, class Repeated, class Take>
void swapRecords(Repeated& records, Take take)
{
    for (auto& r : records) {
        auto record = std::make_shared<M>();
        record->Swap(&r);
        take(std::move(record));
    }
}

// Hands the records of a repeated field over as shared records, in order. A protobuf field
// gives up its own records (no copy, no new record, nothing left for the answer to destroy;
// a field on an arena gives heap copies); any other container's records are swapped into
// new ones.
template <class M, class Repeated, class Take>
void takeRecords(Repeated& records, Take take)
{
    if constexpr (std::is_same_v<std::remove_cvref_t<Repeated>, google::protobuf::RepeatedPtrField<M>>) {
        std::vector<M*> raw(static_cast<std::size_t>(records.size()));
        records.ExtractSubrange(0, records.size(), raw.data());
        std::vector<std::shared_ptr<M>> owned;
        owned.reserve(raw.size());
        std::size_t next = 0;
        try {
            for (; next < raw.size(); ++next)
                owned.emplace_back(raw[next]); // deletes raw[next] itself when it throws
        } catch (...) {
            for (std::size_t i = next + 1; i < raw.size(); ++i)
                delete raw[i];
            throw;
        }
        for (auto& record : owned)
            take(std::move(record));
    } else {
        swapRecords<M>(records, std::move(take));
    }
}
} // namespace detail

// The records of a repeated field keyed by the given id, in response order: a repeated id
// keeps the place of its first occurrence and the value of its last. The records are moved
// out of the field, each into a record made with its count (a map is what a cache holds
// for the session, and a count of its own would cost every record another allocation);
// the field is left empty.
template <class M, class Repeated, class IdOf>
std::shared_ptr<IdMap<M>> mapById(Repeated&& records, IdOf idOf)
{
    auto map = std::make_shared<IdMap<M>>();
    map->reserve(static_cast<std::size_t>(records.size()));
    detail::swapRecords<M>(records, [&map, &idOf](std::shared_ptr<M> record) {
        const int id = idOf(*record);
        map->insert(id, std::move(record));
    });
    if constexpr (std::is_same_v<std::remove_cvref_t<Repeated>, google::protobuf::RepeatedPtrField<M>>)
        records.Clear(); // nothing of the answer is read after this
    return map;
}

template <class M, class Repeated>
std::shared_ptr<IdMap<M>> mapById(Repeated&& records)
{
    return mapById<M>(std::forward<Repeated>(records), [](const M& m) { return m.id(); });
}

template <class M, class Repeated>
std::shared_ptr<std::vector<Shared<M>>> sharedList(Repeated&& records)
{
    auto list = std::make_shared<std::vector<Shared<M>>>();
    list->reserve(static_cast<std::size_t>(records.size()));
    detail::takeRecords<M>(records, [&list](std::shared_ptr<M> record) { list->push_back(std::move(record)); });
    return list;
}

// Puts the records into the cache's current map (an id already there is replaced in place,
// a new one appended; an empty map when the cache has no value yet) and publishes it.
template <class M>
void mergeInto(MapCache<M>& cache, const IdMap<M>& records)
{
    auto merged = cache.hasValue() && cache.value() ? std::make_shared<IdMap<M>>(*cache.value()) : std::make_shared<IdMap<M>>();
    for (const auto& [id, record] : records)
        merged->insert(id, record);
    cache.add(std::move(merged));
}

template <class M>
void replaceCache(const MapCache<M>& cache, std::shared_ptr<IdMap<M>> map)
{
    cache.add(std::move(map));
}

} // namespace olp
