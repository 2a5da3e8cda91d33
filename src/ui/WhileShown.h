#pragma once

// Holds what `take` gives while the widget is shown and lets it go as soon as the widget is
// hidden (its page covered by another, its tab left, the page closed) or deleted. A page
// keeps a bloc's watch of the loads that serve it this way, so that those loads run only
// while such a page is on screen:
//
//     holdWhileShown(this, [bloc]() { return bloc->counts().watchCounts(); });

#include <functional>
#include <memory>

class QWidget;

namespace olp {

void holdWhileShown(QWidget* widget, std::function<std::shared_ptr<void>()> take);

} // namespace olp
