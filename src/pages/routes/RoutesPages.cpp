/*
 * Connects the route pages to the rest of the app and opens the route editor dialog.
 * registerRoutesPages() stores factories and openers, which must be registered before other pages
 * can reach these through them. The factories fetch their blocs from the registry when they run,
 * not at registration.
 */
#include "pages/routes/RoutesPages.h"

#include <QLabel>

#include "blocs/BlocProvider.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/ManualScheduleBloc.h"
#include "blocs/routes/RoutesBloc.h"
#include "blocs/routes/SchedulesBloc.h"
#include "models/UIRoute.h"
#include "pages/routes/AddToRoutePage.h"
#include "pages/routes/EditRoutePage.h"
#include "pages/routes/ManualSchedulePage.h"
#include "pages/routes/NewCalendarSchedulePage.h"
#include "pages/routes/RouteDetailsPage.h"
#include "pages/routes/RoutesGrid.h"
#include "pages/routes/RoutesPage.h"
#include "ui/shell/DrawerPages.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"

namespace olp {

RoutePageBlocs routePageBlocs()
{
    auto& registry = blocProvider();
    return RoutePageBlocs{registry.routes(), registry.schedules()};
}

void openRouteEditor(QWidget* from, const std::shared_ptr<UIRoute>& route, bool truckOptional)
{
    auto bloc = blocProvider().routes();
    // The bloc is given the route to edit, or a new one, before the editor page is built on that
    // same bloc.
    if (route)
        bloc->editRoute(*route);
    else
        bloc->createRoute();
    // The done callback needs a handle before the dialog exists, so it captures this shared one,
    // which is filled once showEditDialog returns.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 450;
    options.titleText = route ? QStringLiteral("Edit Route") : QStringLiteral("Create Route");
    // The callback holds the bloc weakly so that it does not keep it alive; if the bloc is gone,
    // Done does nothing.
    std::weak_ptr<RoutesBloc> weak = bloc;
    options.onDone = [weak, handle, truckOptional]() {
        auto b = weak.lock();
        // A failed validation returns before the upload and leaves the dialog open.
        if (!b || !b->validateRoute(truckOptional))
            return;
        b->uploadRoute().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditRoutePage(bloc), from, std::move(options));
}

void registerRoutesPages()
{
    setDrawerPage(DrawerPage::schedule, []() -> QWidget* { return new NewCalendarSchedulePage(blocProvider().calendarSchedule(), routePageBlocs()); });
    setDrawerPage(DrawerPage::manualSchedule, []() -> QWidget* { return new ManualSchedulePage(blocProvider().manualSchedule()); });
    // The pane has two forms, the bare grid and the full page with its own app bar. Its add action
    // makes the truck optional.
    addSettingsPane(SettingsPane{
        QStringLiteral("Routes"),
        // A route row opens the route's details, as on the routes page.
        []() -> QWidget* { return new RoutesGrid(routePageBlocs()); },
        []() -> QWidget* { return new RoutesPage(routePageBlocs()); },
        QStringLiteral("Add Route"),
        [](QWidget* from) { openRouteEditor(from, nullptr, true); },
    });
    // "Manage Schedule" of a point of sale: the routes, each opening its schedule there.
    pageOpeners().openManageSchedule = [](QWidget* from, const std::shared_ptr<UIPos>& pos) {
        // Without a point of sale there is no schedule to manage, so no dialog opens.
        if (!pos)
            return;
        AddToRoutePage::Options page;
        page.loadFirst = true;
        EditDialogOptions options;
        options.width = 450;
        options.titleText = QStringLiteral("Manage Schedule");
        options.appBarBackgroundColor = QColor(Qt::transparent);
        showEditDialog(new AddToRoutePage(routePageBlocs(), pos, page), from, std::move(options));
    };
    pageOpeners().openRouteCalendar = [](QWidget* from, std::optional<int> routeId) {
        // A widget outside a navigator has nowhere to push the page, so the request is dropped.
        Navigator* nav = Navigator::of(from);
        if (!nav)
            return;
        // The one route of the route list, or none; without it the page is the sidebar's.
        auto calendar = blocProvider().calendarSchedule();
        nav->push(new NewCalendarSchedulePage(calendar, routePageBlocs(), calendar->filters().routesWithId(routeId)));
    };
    pageOpeners().openRoute = [](QWidget* from, int id) {
        Navigator* nav = Navigator::of(from);
        if (!nav)
            return;
        // The details page gets only the id, along with the blocs, so the caller needs no loaded
        // route.
        nav->push(new RouteDetailsPage(routePageBlocs(), id));
    };
}

} // namespace olp
