/*
 * Shows a product's inventories as a table fed by the bloc. A sorted list arriving from the bloc
 * is kept in sorted_, and showRows() filters it by the search text, picks a row object for each
 * remaining row and hands them to the table. Typing in the search runs just that last part again,
 * while a tap on a column title goes to the bloc. The mode, also the bloc's, decides whether a row
 * tap selects the row or opens its point of sale.
 */
#include "pages/products/PosInventoriesPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "blocs/products/PlacementChangesState.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/Money.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "pages/products/PlacementRowTexts.h"
#include "pages/products/PlacementWidgets.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// A shown row, read from the page's list when it comes into view.
class InventoryRow : public AppTableGroup {
public:
    InventoryRow(std::shared_ptr<const std::vector<UIInventoryProduct>> rows, std::size_t index) : rows_(std::move(rows)), index_(index) {}

    std::vector<AppTableItem> data() const override
    {
        // The index is not checked here: it must lie within `rows_`, and stays valid because that
        // list is const.
        const auto& r = (*rows_)[index_];
        return {
            AppTableItem::textItem(r.pos ? r.pos->code : QString(), 2),
            AppTableItem::textItem(r.pos ? r.pos->title : QString(), 3),
            AppTableItem::textItem(placementtexts::locationTitle(r), 3),
            AppTableItem::textItem(placementtexts::posTypeTitle(r), 2),
            AppTableItem::textItem(QString::number(r.amount), 1),
            AppTableItem::textItem(currencyText(r.price), 1),
        };
    }

private:
    // Shared ownership keeps the list alive for this row even after the page has moved on to
    // another one.
    std::shared_ptr<const std::vector<UIInventoryProduct>> rows_;
    std::size_t index_;
};

struct InventoryColumn {
    const char* title;
    int flex;
    ProductPlacementSortOrigin origin;
};

// Order and flex must match the cells of InventoryRow::data(), or titles and cells no longer line
// up.
const InventoryColumn kInventoryColumns[] = {
    {"POS Code", 2, ProductPlacementSortOrigin::code},     {"POS Title", 3, ProductPlacementSortOrigin::title},
    {"Location Title", 3, ProductPlacementSortOrigin::location}, {"Pos Type", 2, ProductPlacementSortOrigin::posType},
    {"Amount", 1, ProductPlacementSortOrigin::amount},     {"Price", 1, ProductPlacementSortOrigin::price},
};

} // namespace

PosInventoriesPage::PosInventoriesPage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<UIProduct> product, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), product_(std::move(product))
{
    setObjectName(QStringLiteral("posInventoriesPage"));
    auto* column = whitePlacementsColumn(this);

    AppBarOptions options = AppBarOptions::oldDesign();
    options.backgroundColor = Qt::white;
    options.title = placementsBarTitle(product_, QStringLiteral("Inventories"), QStringLiteral("inventoriesTitle"));
    options.leading = placementsBackButton(QStringLiteral("inventoriesBack"), this, [this]() { back(); });
    column->addWidget(new ZizidAppBar(options));

    auto* header = new QWidget();
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 12, 16, 4);
    headerRow->addWidget(placementProductHeader(product_));
    headerRow->addStretch(1);
    column->addWidget(header);

    // The callback reads search_, which is assigned two lines further down; it runs on a text
    // change, so not before that.
    const auto filters = placementsFilters(bloc_, QStringLiteral("inventoriesSearch"), this, [this](const QString&) { showRows(); });
    posTypeChip_ = filters.posTypeChip;
    search_ = filters.search;
    column->addLayout(filters.row);

    const auto body = placementsBody(QStringLiteral("inventoriesTable"));
    body_ = body.stack;
    table_ = body.table;
    column->addLayout(body_, 1);

    // Opening: no sort and every type; the mode is the bloc's.
    bloc_->placements().setProductPlacementSortOrigin(std::nullopt);
    bloc_->placements().changePlacementsPosTypes(std::nullopt);
    bloc_->placementChanges().inventoryPageType().listen(this, [this](InventoryPageType mode) { mode_ = mode; });
    // Subscribed after the widgets are built: showRows() uses body_, table_ and search_, which
    // must be set should a value arrive during listen().
    bloc_->placements().sortedInventoryProducts().listen(this, [this](const std::optional<SortedPlacementProducts>& sorted) {
        sorted_ = sorted;
        showRows();
    });
}

PosInventoriesPage::~PosInventoriesPage()
{
    dialog_.close();
}

bool PosInventoriesPage::isLoading() const
{
    // Page 0 of the stack is the progress, as placementsBody() lays it out.
    return body_->currentIndex() == 0;
}

void PosInventoriesPage::showRows()
{
    // No list yet: the shown list becomes empty and not null, because shownRows() dereferences it.
    // Forgetting the shown sort makes the next list set its titles afresh.
    if (!sorted_) {
        shown_ = std::make_shared<const std::vector<UIInventoryProduct>>();
        shownSort_.reset();
        body_->setCurrentIndex(0);
        return;
    }
    shown_ = std::make_shared<const std::vector<UIInventoryProduct>>(placementrules::searchedInventories(sorted_->rows, search_->text()));
    // The titles are made again only when the sort they show changed, not for every search.
    const auto sortShown = std::make_pair(sorted_->origin, sorted_->type);
    // An empty shownSort_ differs from every sort, so the first list always gets its titles.
    if (shownSort_ != sortShown) {
        shownSort_ = sortShown;
        std::vector<AppTableItem> titles;
        for (const auto& c : kInventoryColumns) {
            const auto origin = c.origin;
            auto item = AppTableItem::textItem(QString::fromUtf8(c.title), c.flex, [this, origin]() { tapSortTitle(origin); });
            if (origin == sorted_->origin)
                item.sorting = sorted_->type == ProductPlacementSortType::asc ? TableSorting::Asc : TableSorting::Desc;
            titles.push_back(std::move(item));
        }
        table_->setTitles(std::move(titles));
    }
    // Row objects belong to the bloc's list and not to the searched copy, which is new on every
    // call. They are dropped when the bloc holds a different list object; without one, rowFor()
    // makes a new object for each row.
    const auto source = bloc_->placements().uiInventoryProducts().valueOr(nullptr);
    if (source != rowObjects_.source())
        rowObjects_.reset(source);
    AppTableRows rows;
    rows.reserve(shown_->size());
    for (std::size_t i = 0; i < shown_->size(); ++i) {
        // `list` and `at` may differ from shown_ and i: the first row found by a search can be row
        // 5 of the bloc's list, and the kept object then reads row 5 there. The lambda must
        // therefore use its arguments.
        auto row = rowObjects_.rowFor(shown_, i, [](const InventoryProductRows& list, std::size_t at) {
            return std::make_shared<InventoryRow>(list, at);
        });
        const int index = static_cast<int>(i);
        // Set on every pass, because a kept row object still carries the index of its last
        // showing. A row that was third in the full list may be first after a search, and the old
        // index would act on another row.
        row->onTap = [this, index]() { tapRow(index); };
        rows.push_back(std::move(row));
    }
    table_->showRows(std::move(rows));
    body_->setCurrentIndex(1);
}

void PosInventoriesPage::tapRow(int index)
{
    if (index < 0 || index >= static_cast<int>(shown_->size()))
        return;
    const auto shown = shown_; // kept while the tap's action replaces the shown list
    const auto& row = (*shown)[static_cast<std::size_t>(index)];
    if (mode_ != InventoryPageType::INFO) {
        // The toggle goes by the mark in the shown row; the page does not change that mark itself.
        if (row.isSelected)
            bloc_->placements().removeSelectedUIInventoryProduct(row);
        else
            bloc_->placements().addSelectedUIInventoryProduct(row);
        return;
    }
    // In INFO mode a row without a point of sale does nothing, and neither does a tap while no
    // opener is registered.
    if (row.pos)
        if (const auto& open = pageOpeners().openPointOfSale)
            open(this, row.pos->id);
}

void PosInventoriesPage::tapSortTitle(ProductPlacementSortOrigin origin)
{
    bloc_->placements().setProductPlacementSortOrigin(origin);
}

void PosInventoriesPage::back()
{
    // The mode, the selection and the new price live in the bloc, which can outlive this page, so
    // they are put back before leaving; otherwise the next page using the bloc would find them.
    // The pop comes last, as the page may go away with it.
    bloc_->placementChanges().inInventoryPageType(InventoryPageType::INFO);
    bloc_->placements().removeAllSelectedUIInventoryProduct();
    bloc_->placementChanges().inNewInventoryProductPrice(std::nullopt);
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

} // namespace olp
