/*
 * Filters the users for the list and sorts them, without touching the list passed in.
 */
#include "pages/settings/UsersGridRules.h"

#include <algorithm>

#include "models/UIUser.h"

namespace olp {

UIUserList usersGridRows(const UIUserList& users, const QString& text, bool archived)
{
    UIUserList out;
    const QString search = text.trimmed();
    for (const auto& u : users) {
        // With archived false this drops inactive users, with true the active ones.
        if (!u || u->active == archived)
            continue;
        if (!search.isEmpty() && u->returnCategories(search).isEmpty())
            continue;
        out.push_back(u);
    }
    // Stable, so equal names keep their incoming order; a user without a name sorts as empty text,
    // first.
    std::stable_sort(out.begin(), out.end(), [](const std::shared_ptr<UIUser>& a, const std::shared_ptr<UIUser>& b) {
        return a->name.value_or(QString()).toLower() < b->name.value_or(QString()).toLower();
    });
    return out;
}

} // namespace olp
