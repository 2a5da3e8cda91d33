/*
 * Registers the settings pane for trucks and the factory that builds a truck editor page for
 * TrucksBloc. The blocs are fetched from the provider inside the lambdas, when a widget is built
 * or a button is used, not at registration.
 */
#include "pages/trucks/TrucksPages.h"

#include <QPointer>

#include "blocs/BlocProvider.h"
#include "blocs/trucks/TrucksBloc.h"
#include "models/UITruck.h"
#include "pages/trucks/EditTruckPage.h"
#include "pages/trucks/TrucksBlocs.h"
#include "pages/trucks/TrucksGrid.h"
#include "pages/trucks/TrucksPage.h"
#include "ui/Navigator.h"
#include "ui/shell/SettingsPanes.h"

namespace olp {

namespace {

TrucksBlocs trucksBlocs()
{
    return TrucksBlocs{blocProvider().trucks(), blocProvider().locationInfo()};
}

} // namespace

void registerTrucksPages()
{
    addSettingsPane(SettingsPane{
        QStringLiteral("Trucks"),
        []() -> QWidget* {
            // The pane is the list; a row opens the trucks page.
            auto at = std::make_shared<QPointer<QWidget>>();
            // The handler has to exist before the grid it navigates from, so it reads the grid
            // through a shared QPointer that is filled just after construction. The pointer turns
            // null when the grid is destroyed, and a tap then does nothing.
            auto* grid = new TrucksGrid(trucksBlocs(), [at](const std::shared_ptr<UITruck>&) {
                if (Navigator* nav = *at ? Navigator::of(*at) : nullptr)
                    nav->push(new TrucksPage(trucksBlocs()));
            });
            *at = grid;
            return grid;
        },
        []() -> QWidget* { return new TrucksPage(trucksBlocs()); },
        QStringLiteral("Add Truck"),
        [](QWidget* from) { openTruckEditor(from, blocProvider().trucks(), nullptr); },
    });
    TrucksBloc::editTruckPageFactory() = [](std::function<void()> onDone) -> QWidget* {
        return new EditTruckPage(blocProvider().trucks(), true, std::move(onDone));
    };
}

} // namespace olp
