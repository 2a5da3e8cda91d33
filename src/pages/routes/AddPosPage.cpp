/*
 * Shows the point-of-sale picker and, on a pick, stores the route and point-of-sale ids in the
 * schedules bloc before pushing the schedule ranges page.
 */
#include "pages/routes/AddPosPage.h"

#include <QVBoxLayout>

#include "blocs/routes/SchedulesBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/AddToRoutePage.h"
#include "ui/Navigator.h"
#include "ui/pickers/PosPicker.h"

namespace olp {

AddPosPage::AddPosPage(RoutePageBlocs blocs, std::shared_ptr<UIRoute> route, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), route_(std::move(route))
{
    setObjectName(QStringLiteral("addPosPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    auto routeRef = route_;
    QWidget* self = this;
    col->addWidget(new PosPicker([blocs = blocs_, routeRef, self](const UIPosPtr& pos) {
        // An empty pick, or a route that has no id yet, leaves the bloc and the navigator
        // untouched.
        if (!pos || !routeRef || !routeRef->id)
            return;
        const auto& schedules = blocs.schedules;
        schedules->setRouteId(*routeRef->id);
        schedules->setPosId(pos->id);
        // The empty callback leaves the pushed page without a Done button.
        if (Navigator* nav = Navigator::of(self))
            nav->push(scheduleRangesPage(blocs, pos, routeRef, {}));
    }));
}

} // namespace olp
