/*
 * Registers the factory and openers through which the rest of the program reaches the tax pages;
 * they fetch the blocs when they run, not at registration.
 */
#include "pages/taxes/TaxesPages.h"

#include "blocs/BlocProvider.h"
#include "blocs/taxes/TaxesBloc.h"
#include "pages/taxes/TaxNavigation.h"
#include "pages/taxes/TaxesMainPage.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

void registerTaxesPages()
{
    setDrawerPage(DrawerPage::taxes, []() -> QWidget* { return new TaxesMainPage(blocProvider().taxes(), blocProvider().poses()); });
    pageOpeners().openTaxArea = [](QWidget* from, const std::shared_ptr<UITaxArea>& area) {
        openTaxAreaDetails(from, blocProvider().taxes(), area);
    };
    pageOpeners().openTax = [](QWidget* from, int taxId) {
        const auto taxes = blocProvider().taxes();
        // The area is looked up in the same bloc that the details then receive.
        openTaxAreaDetails(from, taxes, taxes->getUiTaxAreaById(taxId));
    };
}

} // namespace olp
