/*
 * Registers the vendors entry of the settings hub as a set of factories. Blocs are looked up when
 * a factory or action runs, not at registration.
 */
#include "pages/vendors/VendorsPages.h"

#include <QPointer>

#include "blocs/BlocProvider.h"
#include "pages/vendors/EditVendorPage.h"
#include "pages/vendors/VendorDetailsPage.h"
#include "pages/vendors/VendorsGrid.h"
#include "pages/vendors/VendorsPage.h"
#include "ui/shell/SettingsPanes.h"

namespace olp {

void registerVendorsPages()
{
    addSettingsPane(SettingsPane{
        QStringLiteral("Vendors"),
        []() -> QWidget* {
            // The hub's pane is the grid; a card opens the details over the whole hub.
            auto vendors = blocProvider().vendors();
            auto products = blocProvider().products();
            // The tap handler needs the grid as its starting widget, but is built before the grid
            // exists. The shared holder is therefore filled in after construction, and its
            // QPointer turns null once the grid is destroyed, which makes a late tap do nothing.
            auto at = std::make_shared<QPointer<QWidget>>();
            auto* grid = new VendorsGrid(vendors, products, [at, vendors, products](const std::shared_ptr<UIVendor>& vendor) {
                if (*at)
                    openVendorDetails(*at, vendors, products, vendor);
            });
            *at = grid;
            return grid;
        },
        []() -> QWidget* { return new VendorsPage(blocProvider().vendors(), blocProvider().products()); },
        QStringLiteral("Add Vendor"),
        [](QWidget* from) { openVendorEditor(from, blocProvider().vendors(), nullptr); },
    });
}

} // namespace olp
