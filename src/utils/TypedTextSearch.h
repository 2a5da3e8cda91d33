#pragma once

// A search narrowed a keystroke at a time. Whatever holds a text holds every beginning of
// it, so a text that extends one typed before is looked for only among what that one found,
// and going back to a text typed before takes what it found then.

#include <cstddef>
#include <utility>
#include <vector>

#include <QString>

namespace olp {

class TypedTextSearch {
public:
    // Forgets the typing (the texts searched changed).
    void clear() { typed_.clear(); }

    // The positions, in order, of the texts that hold `folded`, among the ascending
    // positions `among`; `texts` are folded as `folded` is.
    const std::vector<std::size_t>& find(const QString& folded, const std::vector<QString>& texts,
                                         const std::vector<std::size_t>& among)
    {
        while (!typed_.empty() && !folded.startsWith(typed_.back().first))
            typed_.pop_back();
        if (!typed_.empty() && typed_.back().first == folded)
            return typed_.back().second;
        std::vector<std::size_t> hits;
        for (std::size_t i : typed_.empty() ? among : typed_.back().second)
            if (texts[i].contains(folded))
                hits.push_back(i);
        typed_.emplace_back(folded, std::move(hits));
        return typed_.back().second;
    }

    // As find, for items tested against the typed text by `matches(position)`: positions
    // 0 to count - 1, for any test under which an item that holds a text holds every
    // beginning of it (a containment in any of several texts, say).
    template <class Matches>
    const std::vector<std::size_t>& findWhere(const QString& folded, std::size_t count, Matches matches)
    {
        while (!typed_.empty() && !folded.startsWith(typed_.back().first))
            typed_.pop_back();
        if (!typed_.empty() && typed_.back().first == folded)
            return typed_.back().second;
        std::vector<std::size_t> hits;
        if (typed_.empty()) {
            for (std::size_t i = 0; i < count; ++i)
                if (matches(i))
                    hits.push_back(i);
        } else {
            for (std::size_t i : typed_.back().second)
                if (matches(i))
                    hits.push_back(i);
        }
        typed_.emplace_back(folded, std::move(hits));
        return typed_.back().second;
    }

private:
    // The folded texts of the typing so far, each extending the one before, and what each found.
    std::vector<std::pair<QString, std::vector<std::size_t>>> typed_;
};

} // namespace olp
