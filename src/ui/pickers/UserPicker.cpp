#include "ui/pickers/UserPicker.h"

#include <algorithm>

namespace olp {

UIUserList userPickerOffered(const UIUserList& users, const std::vector<UserRoles>& roles)
{
    UIUserList out;
    for (const auto& u : users) {
        if (!u)
            continue;
        const bool holdsAll = std::all_of(roles.begin(), roles.end(), [&u](UserRoles r) {
            return std::find(u->roles.begin(), u->roles.end(), r) != u->roles.end();
        });
        if (holdsAll)
            out.push_back(u);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->name.value_or(QString()) < b->name.value_or(QString()); });
    return out;
}

} // namespace olp
