/*
 * Shows a warehouse's counts as a sortable table and lets the user start a count or open one. The
 * constructor builds the widgets once and subscribes to the bloc; after that a new list of counts
 * or a tap on a title leads to rebuild(), which redraws titles and rows from counts_. While
 * counts_ has no value the spinner stands in for the content, which is different from an empty
 * list. Row taps go to openCount(), which hands a running count to the owner's callback and pushes
 * a detail page for other counts.
 */
#include "pages/warehouses/WarehouseInventoriesPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehousesBloc.h"
#include "documents/InventoryToXlsConverter.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "pages/warehouses/InventoryCells.h"
#include "pages/warehouses/StockProductNavigation.h"
#include "pages/warehouses/WarehouseInventoryDetailPage.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/WhileShown.h"
#include "ui/ZizidAppBar.h"
#include "ui/table/AppTable.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"
#include "utils/TextUtils.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace warehouseinventory;
namespace cells = inventorycells;

namespace {

// A table row over ready-made cells; data() returns a copy, so asking again gives the same cells.
class InventoryTableRow : public AppTableGroup {
public:
    explicit InventoryTableRow(std::vector<AppTableItem> items) : items_(std::move(items)) {}
    std::vector<AppTableItem> data() const override { return items_; }

private:
    std::vector<AppTableItem> items_;
};

// Takes the table's place when the list has arrived but is empty.
QLabel* inventoryNoData()
{
    auto* l = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(14));
    l->setObjectName(QStringLiteral("inventoriesNoData"));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setContentsMargins(0, 150, 0, 0);
    return l;
}

// The row of one count: date, "N of M", the status tag and the notes with an arrow.
std::vector<AppTableItem> countCells(const UIWarehouseInventoryPtr& c)
{
    // The cell builders below capture these copies, so they don't depend on the reference c still
    // being valid when they run.
    const QString status = c->status;
    const QString notes = c->notes;
    // A missing figure reads as 0: 3 counted positions and no total show "3 of 0". The numbers 10,
    // 10, 10 and 40 match those of the titles in rebuild(), so change both together.
    return {AppTableItem::textItem(countDateText(c->createdAt), 10),
            AppTableItem::textItem(QString::number(c->countedPositions.value_or(0)) + QStringLiteral(" of ") + QString::number(c->totalPositions.value_or(0)), 10),
            AppTableItem::childItem([status](QWidget*) -> QWidget* {
                auto* w = new QWidget();
                auto* row = new QHBoxLayout(w);
                row->setContentsMargins(0, 0, 0, 0);
                row->addWidget(new InventoryStatusTag(status), 0, Qt::AlignCenter);
                return w;
            }, 10),
            AppTableItem::childItem([notes](QWidget*) -> QWidget* {
                auto* w = new QWidget();
                auto* row = new QHBoxLayout(w);
                row->setContentsMargins(8, 0, 8, 0);
                row->addWidget(ZizidTheme::label(notes, ZizidTheme::bodyText(14)), 1);
                row->addWidget(ZizidTheme::label(QStringLiteral("\u203A"), ZizidTheme::bodyText(22, 400, QColor(ZizidTheme::kGrey))));
                return w;
            }, 40)};
}

} // namespace

WarehouseInventoriesPage::WarehouseInventoriesPage(std::shared_ptr<WarehousesBloc> bloc, std::shared_ptr<UIWarehouse> warehouse,
                                                   std::function<void()> openRunningCount, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), warehouse_(std::move(warehouse)), openRunningCount_(std::move(openRunningCount))
{
    setObjectName(QStringLiteral("warehouseInventoriesPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 8, 16, 0);
    progress_ = new CircularProgressIndicator();
    progress_->setFixedSize(40, 40);
    col->addWidget(progress_, 1, Qt::AlignCenter);
    content_ = new QWidget();
    auto* body = new QVBoxLayout(content_);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(8);
    auto* top = new QHBoxLayout();
    start_ = cells::cardButton(QStringLiteral("Start Inventory"), 0xFF02FF86, 180, 35, QStringLiteral("startInventory"));
    // Stays hidden until the bloc has said whether a count is running, so the button isn't offered
    // while that is unknown.
    start_->hide();
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    connect(start_, &QPushButton::clicked, this, [weak]() {
        if (auto b = weak.lock())
            b->counts().startWarehouseInventory();
    });
    top->addWidget(start_);
    top->addStretch(1);
    body->addLayout(top);
    empty_ = inventoryNoData();
    body->addWidget(empty_, 1);
    AppTableOptions options;
    options.fillHeight = true;
    table_ = new AppTable({}, {}, options);
    table_->setObjectName(QStringLiteral("inventoriesTable"));
    body->addWidget(table_, 1);
    col->addWidget(content_, 1);

    bloc_->counts().warehouseInventories().listen(this, [this](const UIWarehouseInventoryList& counts) {
        counts_ = counts;
        rebuild();
    });
    bloc_->counts().hasActiveWarehouseInventory().listen(this, [this](bool running) { start_->setVisible(!running); });
    // The counts load while the page is on screen.
    holdWhileShown(this, [this]() { return bloc_->counts().watchCounts(); });
    // Sets the first look: with no list yet, the spinner shows and the content is hidden.
    rebuild();
}

// Each tap flips the direction, even when the column changes. From the start (column 0, ascending_
// false) a tap on Notes gives column 3 ascending, and a tap on Date after that gives column 0
// descending.
void WarehouseInventoriesPage::sortBy(int index)
{
    sortIndex_ = index;
    ascending_ = !ascending_;
    rebuild();
}

void WarehouseInventoriesPage::rebuild()
{
    progress_->setVisible(!counts_);
    content_->setVisible(counts_.has_value());
    if (!counts_)
        return;
    // The sort works on a copy, so counts_ keeps the order it arrived in.
    shown_ = *counts_;
    sortCounts(shown_, sortIndex_, ascending_);
    // Titles and rows hold these callbacks, so they check that the page still exists before using
    // it.
    QPointer<WarehouseInventoriesPage> self(this);
    const auto onSort = [self](int i) {
        if (self)
            self->sortBy(i);
    };
    table_->setTitles({cells::sortTitle(QStringLiteral("Date"), {}, 10, 0, sortIndex_, ascending_, onSort),
                       cells::sortTitle(QStringLiteral("Counted"), {}, 10, 1, sortIndex_, ascending_, onSort),
                       cells::sortTitle(QStringLiteral("Progress"), {}, 10, 2, sortIndex_, ascending_, onSort),
                       cells::sortTitle(QStringLiteral("Notes"), {}, 40, 3, sortIndex_, ascending_, onSort)});
    AppTableRows rows;
    for (const auto& c : shown_) {
        auto row = std::make_shared<InventoryTableRow>(countCells(c));
        // The handler holds the count itself, not its place in shown_, so a re-sort can't make it
        // open another one.
        row->onTap = [self, c]() {
            if (self)
                self->openCount(c);
        };
        rows.push_back(row);
    }
    // With no rows the label replaces the table; setRows() still runs, so rows of an earlier list
    // don't stay behind.
    empty_->setVisible(rows.empty());
    table_->setVisible(!rows.empty());
    table_->setRows(std::move(rows));
}

void WarehouseInventoriesPage::openCount(const UIWarehouseInventoryPtr& count)
{
    if (!count)
        return;
    // A running count is left to the owner; without a callback the tap does nothing.
    if (isRunning(*count)) {
        if (openRunningCount_)
            openRunningCount_();
        return;
    }
    // The detail page takes its groups from the bloc's selection, so the id is selected before the
    // page is built.
    bloc_->counts().selectInventory(count->id);
    if (Navigator* nav = Navigator::of(this))
        nav->push(new WarehouseInventoryDetailPage(bloc_, count, warehouse_));
}

// ---- a finished count

} // namespace olp
