/*
 * Holds the process's one SessionFeed, which starts unconnected and is replaced as a whole by
 * setSessionFeed().
 */
#include "ui/SessionFeed.h"

namespace olp {

namespace {

SessionFeed& installedSessionFeed()
{
    static SessionFeed feed;
    return feed;
}

} // namespace

const SessionFeed& sessionFeed()
{
    return installedSessionFeed();
}

void setSessionFeed(SessionFeed feed)
{
    installedSessionFeed() = std::move(feed);
}

} // namespace olp
