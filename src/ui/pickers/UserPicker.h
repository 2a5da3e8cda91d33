#pragma once

// UserPicker: one user, optionally among those holding every given role; the picker closes
// after the pick unless the callback closed it.

#include <vector>

#include "blocs/PickerFeeds.h"
#include "models/UIEnums.h"
#include "models/UIUser.h"

namespace olp {

// The users holding every role (all for no roles), by name in character-code order;
// users of equal name keep their order.
UIUserList userPickerOffered(const UIUserList& users, const std::vector<UserRoles>& roles);

} // namespace olp
