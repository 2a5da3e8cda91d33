#pragma once

// What pages and shared widgets read of the session: the signed-in user's roles, whether a
// write is on its way to the backend, and the deployment's image storage. They read it
// through sessionFeed() and never reach the backend client for it:
//
//     const SessionFeed& session = sessionFeed();
//     if (session.hasRole(UserRoles::manager)) ...
//     session.isUploading.listen(this, [this](bool uploading) { ... });
//
// The application installs the backend client's own feed at start-up (app/WidgetFeeds.h):
// one feed for the process, which outlives sign-outs. Until then the feed is unconnected:
// no roles, no name, nothing uploading, no image storage.

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "core/rx/Stream.h"
#include "models/UIEnums.h"

namespace olp {

struct SessionFeed {
    // The roles of the latest sign-in (none before the first), read when asked.
    std::function<std::vector<UserRoles>()> roles = []() { return std::vector<UserRoles>(); };
    // The signed-in user's name ("" before the first sign-in), read when asked.
    std::function<QString()> userName = []() { return QString(); };
    // Whether a write is on its way now (false before the first), and each change of it.
    std::function<bool()> isUploadingNow = []() { return false; };
    rx::Stream<bool> isUploading;
    // None while the backend answers; once it cannot be reached, the time of the last answer
    // (what the pages show dates from then). Each change of it, the latest first.
    rx::Stream<std::optional<QDateTime>> backendUnreachable;
    // The base address of the image storage, from the deployment settings.
    std::function<QString()> imageStorageBaseUrl = []() { return QString(); };

    bool hasRole(UserRoles role) const
    {
        if (!roles)
            return false;
        const std::vector<UserRoles> held = roles();
        return std::find(held.begin(), held.end(), role) != held.end();
    }
};

// The application's session feed.
const SessionFeed& sessionFeed();
// Installed once at start-up, before the first page.
void setSessionFeed(SessionFeed feed);

} // namespace olp
