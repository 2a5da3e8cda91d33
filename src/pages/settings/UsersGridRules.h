#pragma once

// What the users list shows, free of widgets: the users that match the search and the
// "Archived" switch, by name ignoring case.

#include <QString>

#include "models/ModelLists.h"

namespace olp {

// The users that match the text (name, route code or role) and the archived switch, sorted
// by the lower-cased name (a blank text matches everyone).
UIUserList usersGridRows(const UIUserList& users, const QString& text, bool archived);

} // namespace olp
