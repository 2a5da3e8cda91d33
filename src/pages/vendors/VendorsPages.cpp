#include "pages/vendors/VendorsPages.h"

#include <QPointer>

#include "blocs/BlocProvider.h"
#include "blocs/vendors/VendorsBloc.h"
#include "pages/vendors/EditVendorPage.h"
#include "pages/vendors/VendorDetailsPage.h"
#include "pages/vendors/VendorsGrid.h"
#include "pages/vendors/VendorsPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/SettingsPanes.h"

namespace olp {

void openVendorEditor(QWidget* from, const std::shared_ptr<UIVendor>& vendor)
{
    auto bloc = blocProvider().vendors();
    if (!bloc)
        return;
    if (vendor)
        bloc->vendorEditor().editVendor(*vendor);
    else
        bloc->vendorEditor().createVendor();
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 400;
    options.titleText = vendor ? QStringLiteral("Edit Vendor") : QStringLiteral("Add Vendor");
    std::weak_ptr<VendorsBloc> weak = bloc;
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        if (!b || !b->vendorEditor().validateVendor())
            return;
        // A refused save keeps the dialog open with what was typed.
        b->vendorEditor().uploadVendor().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditVendorPage(bloc), from, std::move(options));
}

void openVendorDetails(QWidget* from, const std::shared_ptr<UIVendor>& vendor)
{
    Navigator* nav = from ? Navigator::of(from) : nullptr;
    auto bloc = blocProvider().vendors();
    if (!nav || !vendor || !bloc)
        return;
    if (vendor->id)
        bloc->vendorList().selectVendor(*vendor->id);
    nav->push(new VendorDetailsPage(vendor));
}

void registerVendorsPages()
{
    addSettingsPane(SettingsPane{
        QStringLiteral("Vendors"),
        []() -> QWidget* {
            // The hub's pane is the grid; a card opens the details over the whole hub.
            auto at = std::make_shared<QPointer<QWidget>>();
            auto* grid = new VendorsGrid([at](const std::shared_ptr<UIVendor>& vendor) {
                if (*at)
                    openVendorDetails(*at, vendor);
            });
            *at = grid;
            return grid;
        },
        []() -> QWidget* { return new VendorsPage(); },
        QStringLiteral("Add Vendor"),
        [](QWidget* from) { openVendorEditor(from, nullptr); },
    });
}

} // namespace olp
