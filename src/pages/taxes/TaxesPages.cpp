#include "pages/taxes/TaxesPages.h"

#include <QLabel>

#include "blocs/BlocProvider.h"
#include "blocs/taxes/TaxesBloc.h"
#include "pages/taxes/EditTaxAreaPage.h"
#include "pages/taxes/TaxAreaDetailsPage.h"
#include "pages/taxes/TaxesMainPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

void openTaxAreaEditor(QWidget* from, const std::shared_ptr<UITaxArea>& area)
{
    auto bloc = blocProvider().taxes();
    if (area)
        bloc->areaEdit().selectTaxAreaByIdToEdit(area->id);
    else
        bloc->areaEdit().createNewTaxArea();
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    auto* title = ZizidTheme::label(EditTaxAreaPage::titleFor(bloc->areaEdit().taxAreaToEdit().valueOr(nullptr)), ZizidTheme::appText(18, Qt::black, 500));
    title->setObjectName(QStringLiteral("taxAreaEditorTitle"));
    options.title = title;
    std::weak_ptr<TaxesBloc> weak = bloc;
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        if (!b || !b->areaEdit().validateTaxArea())
            return;
        b->areaEdit().uploadTaxArea().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    auto* page = new EditTaxAreaPage(area);
    bloc->areaEdit().taxAreaToEdit().listen(title, [title](const UITaxAreaPtr& edited) { title->setText(EditTaxAreaPage::titleFor(edited)); });
    *handle = showEditDialog(page, from, std::move(options));
}

void openTaxAreaDetails(QWidget* from, const std::shared_ptr<UITaxArea>& area)
{
    if (!area)
        return;
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    blocProvider().taxes()->selectTaxArea(area);
    nav->push(new TaxAreaDetailsPage(area));
}

void registerTaxesPages()
{
    setDrawerPage(DrawerPage::taxes, []() -> QWidget* { return new TaxesMainPage(); });
    pageOpeners().openTaxArea = [](QWidget* from, const std::shared_ptr<UITaxArea>& area) { openTaxAreaDetails(from, area); };
    pageOpeners().openTax = [](QWidget* from, int taxId) { openTaxAreaDetails(from, blocProvider().taxes()->getUiTaxAreaById(taxId)); };
}

} // namespace olp
