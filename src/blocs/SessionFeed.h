#pragma once

// What pages and shared widgets read of the session: the signed-in user's roles, whether a
// write is on its way to the backend, and the deployment's image storage. They read it
// through the registry and never reach the backend client for it:
//
//     const SessionFeed& session = BlocProvider::session();
//     if (session.hasRole(UserRoles::manager)) ...
//     session.isUploading.listen(this, [this](bool uploading) { ... });

#include <algorithm>
#include <functional>
#include <vector>

#include <QString>

#include "core/rx/Stream.h"
#include "models/UIEnums.h"

namespace olp {

struct SessionFeed {
    // The roles of the latest sign-in (none before the first), read when asked.
    std::function<std::vector<UserRoles>()> roles;
    // The signed-in user's name ("" before the first sign-in), read when asked.
    std::function<QString()> userName;
    // Whether a write is on its way now (false before the first), and each change of it.
    std::function<bool()> isUploadingNow;
    rx::Stream<bool> isUploading;
    // The base address of the image storage, from the deployment settings.
    std::function<QString()> imageStorageBaseUrl;

    bool hasRole(UserRoles role) const
    {
        if (!roles)
            return false;
        const std::vector<UserRoles> held = roles();
        return std::find(held.begin(), held.end(), role) != held.end();
    }
};

} // namespace olp
