#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace olp {

// A stable merge sort that is safe for any comparison, also one that is no strict weak
// order (several orders of the pages compare one field when both records have it and
// another one otherwise, which is not transitive). std::sort and std::stable_sort may read
// out of bounds for such comparisons; this one only ever compares two elements it holds and
// always ends. `before(a, b)` is true when a must come before b; elements for which it is
// false both ways keep their order in the list.
template <class T, class Before>
void mergeSort(std::vector<T>& items, Before before)
{
    const std::size_t n = items.size();
    if (n < 2)
        return;
    std::vector<T> buffer(n);
    std::vector<T>* from = &items;
    std::vector<T>* to = &buffer;
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t left = 0; left < n; left += 2 * width) {
            const std::size_t mid = std::min(left + width, n);
            const std::size_t right = std::min(left + 2 * width, n);
            std::size_t i = left, j = mid, k = left;
            while (i < mid && j < right) {
                // The right one goes first only when it must: ties keep the left one first.
                if (before((*from)[j], (*from)[i]))
                    (*to)[k++] = std::move((*from)[j++]);
                else
                    (*to)[k++] = std::move((*from)[i++]);
            }
            while (i < mid)
                (*to)[k++] = std::move((*from)[i++]);
            while (j < right)
                (*to)[k++] = std::move((*from)[j++]);
        }
        std::swap(from, to);
    }
    if (from != &items)
        items = std::move(*from);
}

} // namespace olp
