#pragma once

#include <functional>

#include <QString>

namespace olp {

// Spoken announcements for screen readers ("March 2026" when the picker pages). Qt 6.4
// has no call that makes a screen reader speak a text, so the announcements go to this
// seam, which does nothing unless a handler is installed (tests record them).
void announceForAccessibility(const QString& text);
void setAccessibilityAnnouncer(std::function<void(const QString&)> announcer);

} // namespace olp
