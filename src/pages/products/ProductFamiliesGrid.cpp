/*
 * Lists the active product families under a header row and opens the editor dialog for them. The
 * category search passes its result to setItems, which refills the vector behind shown_ and then
 * sets the row count; the height function and the binder read that same vector. Row 0 is the
 * header, so row n stands for family n - 1. openFamilyEditor prepares the bloc's editing state
 * before it creates the page that edits it.
 */
#include "pages/products/ProductFamiliesGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductFamilyEditingState.h"
#include "blocs/products/ProductPickersState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIProductFamily.h"
#include "pages/products/EditProductFamilyPage.h"
#include "pages/products/ProductCardRules.h"
#include "pages/products/ProductFamilyCard.h"
#include "ui/EditDialog.h"
#include "ui/LazyListView.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// A row: the header card or one family card, replaced on every bind.
class FamilyRow : public QWidget {
public:
    explicit FamilyRow(QWidget* parent) : QWidget(parent)
    {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(0, 0, 0, 0);
    }
    void show(QWidget* content)
    {
        // takeAt hands over the layout item but not its widget, so both are disposed of
        // separately. deleteLater keeps the old card alive until control is back in the event
        // loop, in case the rebind was started from one of its own handlers.
        while (auto* item = layout_->takeAt(0)) {
            if (auto* w = item->widget()) {
                w->setParent(nullptr);
                w->deleteLater();
            }
            delete item;
        }
        layout_->addWidget(content);
    }

private:
    QVBoxLayout* layout_;
};

QWidget* familiesHeaderCard()
{
    auto* content = new QWidget();
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    const auto style = ZizidTheme::bodyText(14, 600, QColor(ZizidTheme::kGrey700));
    row->addWidget(ZizidTheme::label(QStringLiteral("Name"), style), 5);
    row->addWidget(ZizidTheme::label(QStringLiteral("Tags"), style), 5);
    row->addWidget(ZizidTheme::label(QStringLiteral("Round amount"), style), 1);
    row->addWidget(new QWidget(), 1);
    ZizidCardStyle s;
    s.margin = QMargins(1, 0, 1, 0);
    s.padding = QMargins(12, 8, 12, 8);
    s.borderRadius = CornerRadii{10, 10, 0, 0};
    return new ZizidCard(content, s);
}

} // namespace

void openFamilyEditor(QWidget* from, const std::shared_ptr<ProductsBloc>& bloc, const std::shared_ptr<UIProductFamily>& family)
{
    if (family)
        bloc->familyEditing().selectProductFamilyToEdit(*family);
    else
        bloc->familyEditing().newProductFamily();
    // onDone has to exist before showEditDialog returns the handle, so the callback shares a
    // holder that is filled at the end. Capturing a plain handle by value would copy an empty one.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.titleText = family ? QString() : QStringLiteral("Create Product Family");
    std::weak_ptr<ProductsBloc> weak = bloc;
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        // The callback holds the bloc weakly, so Done does nothing once the bloc is gone. A failed
        // validation also returns here and leaves the dialog open, as does a failed upload below.
        if (!b || !b->familyEditing().validateProductFamily())
            return;
        b->familyEditing().uploadProductFamily().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditProductFamilyPage(bloc, family), from, std::move(options));
}

ProductFamiliesGrid::ProductFamiliesGrid(std::shared_ptr<ProductsBloc> bloc, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), shown_(std::make_shared<std::vector<std::shared_ptr<UIProductFamily>>>())
{
    setObjectName(QStringLiteral("productFamiliesGrid"));
    // The term is held by the bloc and can outlast an earlier grid, so it is reset before the
    // search below is built.
    bloc_->pickers().changeProductFamiliesSearchTerm(QString());
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    list_ = new LazyListView();
    list_->setObjectName(QStringLiteral("productFamiliesList"));
    list_->setPadding(QMargins(8, 8, 8, 8));
    // The list's callbacks share the vector rather than reach it through the grid, whose members
    // are destroyed before its child widgets.
    auto shown = shown_;
    list_->setRowHeightFunction([shown](int index, int) {
        if (index == 0)
            return 40;
        // A family with two tag categories takes 40 + 70 + 16 = 126.
        return productcard::familyCardHeight(*(*shown)[static_cast<std::size_t>(index - 1)]) + 16;
    });
    list_->setFactory([](QWidget* parent) { return new FamilyRow(parent); });
    // Becomes null when the grid is deleted, so a tap that arrives later is dropped.
    QPointer<ProductFamiliesGrid> self(this);
    list_->setBinder([self, shown](QWidget* widget, int index) {
        auto* row = static_cast<FamilyRow*>(widget);
        if (index == 0) {
            row->show(familiesHeaderCard());
            return;
        }
        const auto i = static_cast<std::size_t>(index - 1);
        // Of three families the one with i = 2 is marked last; a sole family is not.
        const bool last = i > 0 && i + 1 == shown->size();
        row->show(new ProductFamilyCard(
            (*shown)[i],
            [self](const std::shared_ptr<UIProductFamily>& family) {
                if (self)
                    openFamilyEditor(self, self->bloc_, family);
            },
            last));
    });
    CategorySearchBody<UIProductFamily> body;
    body.view = list_;
    auto* list = list_;
    body.setItems = [shown, list](const std::vector<std::shared_ptr<UIProductFamily>>& families) {
        shown->clear();
        for (const auto& f : families)
            if (f->active)
                shown->push_back(f);
        // The vector is refilled before the count changes, because the list uses the count to
        // index into it. Three families make four rows; none make zero, which removes the header
        // too.
        list->setItemCount(shown->empty() ? 0 : static_cast<int>(shown->size()) + 1);
    };
    auto* search = new CategorySearchBuilder<UIProductFamily>(body, bloc_->catalogue().currentProductFamilies(), {}, this);
    col->addWidget(search);
}

} // namespace olp
