#pragma once

// How the pickers keep what was picked: their own list, filled from a copy of what the
// caller handed over, changed by id (another object with the same id counts as the same
// item), reported only through the picker's callbacks.
//
//     std::vector<std::shared_ptr<UIProduct>> picked = preselected;   // a copy
//     togglePickedById(picked, product, [](const auto& p) { return p->id; });

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <QString>

namespace olp {

// Whether the list holds an item with that id.
template <class List, class Id, class IdOf>
bool containsPickedId(const List& picked, const Id& id, IdOf idOf)
{
    return std::any_of(picked.begin(), picked.end(), [&](const auto& p) { return idOf(p) == id; });
}

// Removes the first entry with the item's id; removes nothing and appends the item when
// there is none. True when the item is picked afterwards.
template <class List, class Item, class IdOf>
bool togglePickedById(List& picked, const Item& item, IdOf idOf)
{
    const auto id = idOf(item);
    auto it = std::find_if(picked.begin(), picked.end(), [&](const auto& p) { return idOf(p) == id; });
    if (it != picked.end()) {
        picked.erase(it);
        return false;
    }
    picked.push_back(item);
    return true;
}

// Removes the first entry with that id; false when there is none.
template <class List, class Id, class IdOf>
bool removePickedId(List& picked, const Id& id, IdOf idOf)
{
    auto it = std::find_if(picked.begin(), picked.end(), [&](const auto& p) { return idOf(p) == id; });
    if (it == picked.end())
        return false;
    picked.erase(it);
    return true;
}

// Sorts by the text the key gives, compared in lower case (stable).
template <class List, class Key>
void sortByLowerText(List& list, Key key)
{
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return key(a).toLower() < key(b).toLower(); });
}

// A picked list kept in title order (lower case): the customers and customer locations
// pickers. An item is picked when the list holds one with its id.
template <class T>
class TitleSortedSelection {
public:
    using List = std::vector<std::shared_ptr<T>>;

    explicit TitleSortedSelection(List preselected = {}) : selected_(std::move(preselected)) { sort(); }

    const List& selected() const { return selected_; }
    bool isPicked(const T& item) const
    {
        return containsPickedId(selected_, item.id, [](const auto& p) { return p->id; });
    }
    // Picked: appended, then the list is sorted again; not picked: the first entry with its
    // id is removed.
    void setPicked(const std::shared_ptr<T>& item, bool picked)
    {
        if (picked) {
            selected_.push_back(item);
            sort();
        } else {
            removePickedId(selected_, item->id, [](const auto& p) { return p->id; });
        }
    }

private:
    void sort()
    {
        sortByLowerText(selected_, [](const auto& p) { return p->title; });
    }
    List selected_;
};

} // namespace olp
