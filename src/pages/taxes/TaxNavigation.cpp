/*
 * Opens the tax area editor and the details page. Both functions put the area into the bloc first
 * and create the page afterwards, because the pages show what the bloc holds.
 */
#include "pages/taxes/TaxNavigation.h"

#include <QLabel>

#include "blocs/taxes/TaxesBloc.h"
#include "pages/taxes/EditTaxAreaPage.h"
#include "pages/taxes/TaxAreaDetailsPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

void openTaxAreaEditor(QWidget* from, const std::shared_ptr<TaxesBloc>& bloc, const std::shared_ptr<UITaxArea>& area)
{
    // This must come before the title below is made, as the title reads the area being edited from
    // the bloc.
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
    // Done stops without uploading when the bloc is gone or validation fails. The shared handle is
    // still empty here and is filled by showEditDialog at the end.
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        if (!b || !b->areaEdit().validateTaxArea())
            return;
        b->areaEdit().uploadTaxArea().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    auto* page = new EditTaxAreaPage(bloc, area);
    bloc->areaEdit().taxAreaToEdit().listen(title, [title](const UITaxAreaPtr& edited) { title->setText(EditTaxAreaPage::titleFor(edited)); });
    *handle = showEditDialog(page, from, std::move(options));
}

void openTaxAreaDetails(QWidget* from, const std::shared_ptr<TaxesBloc>& bloc, const std::shared_ptr<UITaxArea>& area)
{
    if (!area)
        return;
    // The navigator is looked up before selecting, so the bloc's selection does not change when
    // there is nowhere to open the page.
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    bloc->selectTaxArea(area);
    nav->push(new TaxAreaDetailsPage(bloc, area));
}

} // namespace olp
