/*
 * Passes texts to one process-wide handler; installing another replaces it, and an empty one
 * silences announcements.
 */
#include "ui/Accessibility.h"

namespace olp {

namespace {
std::function<void(const QString&)>& announcerSlot()
{
    static std::function<void(const QString&)> announcer;
    return announcer;
}
} // namespace

void announceForAccessibility(const QString& text)
{
    // Calling an empty std::function would throw.
    if (announcerSlot())
        announcerSlot()(text);
}

void setAccessibilityAnnouncer(std::function<void(const QString&)> announcer)
{
    announcerSlot() = std::move(announcer);
}

} // namespace olp
