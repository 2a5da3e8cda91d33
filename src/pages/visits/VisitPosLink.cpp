/*
 * Builds the labels for a point of sale's code and a route's code, deciding once, at creation,
 * whether a label gets a tap handler. The handler looks the opener up again when it runs, so a tap
 * uses whichever opener is registered at that moment.
 */
#include "pages/visits/VisitPosLink.h"

#include <algorithm>

#include <QPointer>

#include "models/UIPos.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

bool posIsListed(std::optional<int> posId, const UIPosList* poses)
{
    // An id of 0 counts as no point of sale, just like an absent one, and without a list nothing
    // is listed.
    if (!posId || *posId == 0 || !poses)
        return false;
    return std::any_of(poses->begin(), poses->end(), [posId](const UIPosPtr& p) { return p && p->id == *posId; });
}

QWidget* posCodeLink(const QString& code, const TextStyle& style, std::optional<int> posId, const UIPosList* poses, QWidget* parent)
{
    std::function<void()> onTap;
    if (posIsListed(posId, poses) && pageOpeners().openPointOfSale) {
        // The QPointer turns null once the parent is destroyed, so a late tap does nothing rather
        // than pass on a dangling widget.
        QPointer<QWidget> from(parent);
        const int id = *posId;
        onTap = [from, id]() {
            if (const auto& open = pageOpeners().openPointOfSale; open && from)
                open(from, id);
        };
    }
    auto* link = new LinkText(code, style, std::move(onTap), parent);
    link->setObjectName(QStringLiteral("posCodeLink"));
    return link;
}

QWidget* routeCalendarLink(const QString& code, const TextStyle& style, int routeId, QWidget* parent)
{
    std::function<void()> onTap;
    if (pageOpeners().openRouteCalendar) {
        QPointer<QWidget> from(parent);
        onTap = [from, routeId]() {
            // Route id 0 is passed on as an empty optional, any other id as itself.
            if (const auto& open = pageOpeners().openRouteCalendar; open && from)
                open(from, routeId != 0 ? std::optional<int>(routeId) : std::nullopt);
        };
    }
    auto* link = new LinkText(code, style, std::move(onTap), parent);
    link->setObjectName(QStringLiteral("routeCalendarLink"));
    return link;
}

} // namespace olp
