#include "pages/trucks/TrucksPages.h"

#include <QPointer>

#include "blocs/BlocProvider.h"
#include "blocs/trucks/TrucksBloc.h"
#include "models/UITruck.h"
#include "pages/trucks/EditTruckPage.h"
#include "pages/trucks/TrucksGrid.h"
#include "pages/trucks/TrucksPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/SettingsPanes.h"

namespace olp {

void openTruckEditor(QWidget* from, const std::shared_ptr<UITruck>& truck)
{
    auto bloc = blocProvider().trucks();
    if (truck)
        bloc->editTruck(*truck);
    else
        bloc->createTruck();
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = truck ? 500 : 400;
    options.titleText = truck ? QStringLiteral("Edit Truck") : QStringLiteral("Create Truck");
    std::weak_ptr<TrucksBloc> weak = bloc;
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        if (!b || !b->validateTruck())
            return;
        b->uploadTruck().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditTruckPage(bloc), from, std::move(options));
}

void registerTrucksPages()
{
    addSettingsPane(SettingsPane{
        QStringLiteral("Trucks"),
        []() -> QWidget* {
            // The pane is the list; a row opens the trucks page.
            auto at = std::make_shared<QPointer<QWidget>>();
            auto* grid = new TrucksGrid([at](const std::shared_ptr<UITruck>&) {
                if (Navigator* nav = *at ? Navigator::of(*at) : nullptr)
                    nav->push(new TrucksPage());
            });
            *at = grid;
            return grid;
        },
        []() -> QWidget* { return new TrucksPage(); },
        QStringLiteral("Add Truck"),
        [](QWidget* from) { openTruckEditor(from, nullptr); },
    });
    TrucksBloc::editTruckPageFactory() = [](std::function<void()> onDone) -> QWidget* {
        return new EditTruckPage(blocProvider().trucks(), true, std::move(onDone));
    };
}

} // namespace olp
