/*
 * Draws the review of a running count from the inventory groups that the bloc publishes. The
 * listener, setView() and sortBy() each store their part of the state (groups_, view_, or the sort
 * column and direction) and then call rebuild(), which redraws the page from that state. Until the
 * first groups arrive only the progress ring and the date show. The page reads the same stream as
 * the count page and changes nothing in the count itself.
 */
#include "pages/warehouses/WarehouseCurrentInventoryConfirmationPage.h"

#include <algorithm>
#include <climits>

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "pages/warehouses/InventoryCells.h"
#include "pages/warehouses/StockProductNavigation.h"
#include "pages/warehouses/WarehouseCurrentInventoryEditPage.h"
#include "ui/Alerts.h"
#include "ui/WhileShown.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/UiTimers.h"
#include "utils/TextUtils.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace warehouseinventory;
namespace cells = inventorycells;

WarehouseCurrentInventoryConfirmationPage::WarehouseCurrentInventoryConfirmationPage(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("countReview"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 0);
    col->setSpacing(8);
    auto* top = new QHBoxLayout();
    date_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 500, Qt::black));
    date_->setObjectName(QStringLiteral("effectiveDate"));
    top->addWidget(date_);
    top->addStretch(1);
    // The switcher and the column titles keep callbacks to the page; the guarded pointer turns
    // null once the page is destroyed, so a late call does nothing.
    QPointer<WarehouseCurrentInventoryConfirmationPage> self(this);
    top->addWidget(new cells::ViewSwitcher({QStringLiteral("Inventoried"), QStringLiteral("Not Present")}, 0, [self](int v) {
        if (self)
            self->setView(v);
    }));
    col->addLayout(top);
    progress_ = new CircularProgressIndicator();
    progress_->setFixedSize(40, 40);
    col->addWidget(progress_, 0, Qt::AlignCenter);
    empty_ = cells::noDataLabel();
    col->addWidget(empty_, 1);
    AppTableOptions options;
    options.fillHeight = true;
    table_ = new AppTable({}, {}, options);
    table_->setObjectName(QStringLiteral("countReviewTable"));
    col->addWidget(table_, 1);
    // Listening starts after the labels and the table exist, because rebuild() touches all of
    // them.
    bloc_->counts().currentUIWarehouseInventory().listen(this, [this](const SharedInventoryGroups& groups) {
        groups_ = groups;
        rebuild();
    });
    // The counts load while the page is on screen.
    holdWhileShown(this, [this]() { return bloc_->counts().watchCounts(); });
    rebuild();
}

void WarehouseCurrentInventoryConfirmationPage::setView(int view)
{
    view_ = view;
    rebuild();
}

// Each call flips the direction, whichever column is named. The page starts on column 0
// descending, so the first tap on any title sorts ascending and the second descending.
void WarehouseCurrentInventoryConfirmationPage::sortBy(int index)
{
    sortIndex_ = index;
    ascending_ = !ascending_;
    rebuild();
}

void WarehouseCurrentInventoryConfirmationPage::rebuild()
{
    // The date is today's local date by the platform clock, read again at each rebuild, so a page
    // left open past midnight shows the new day only after its next rebuild.
    date_->setText(QStringLiteral("Effective Date: ") + Platform::instance().clock().now().toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd")));
    progress_->setVisible(!groups_);
    // Null groups mean nothing has loaded yet, which differs from loaded groups without rows:
    // those show the no-data label further down.
    if (!groups_) {
        empty_->hide();
        table_->hide();
        return;
    }
    QPointer<WarehouseCurrentInventoryConfirmationPage> self(this);
    const auto onSort = [self](int i) {
        if (self)
            self->sortBy(i);
    };
    AppTableRows rows;
    if (view_ == 0) {
        // Sorts a copy, because the groups come from the stream that the count page listens to as
        // well and must keep their order there.
        auto groups = groups_->inventoried;
        // The review's indexes: 0 title, 1 users, 2 cost of goods, 3 expected, 4 counted, 5 variance.
        static const int toCountPage[] = {0, 1, 3, 5, 6, 7};
        // The table above turns a review column into the sort key of the count page, which numbers
        // its columns with gaps. A tap on Counted gives index 4 here and key 6 there; Variance
        // gives 5 and key 7. The range test guards the array, and an index outside 0 to 5 keeps
        // the order of the groups. A new review column needs an entry in the array and a wider
        // test.
        if (sortIndex_ >= 0 && sortIndex_ < 6)
            sortInventoried(groups, toCountPage[sortIndex_], ascending_);
        table_->setTitles({cells::sortTitle(QStringLiteral("Product Title"), {}, 30, 0, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Users"), {}, 10, 1, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("COG"), QStringLiteral("On Hand x Last Cost"), 10, 2, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Expected"), {}, 10, 3, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Counted"), {}, 10, 4, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Variance"), {}, 10, 5, sortIndex_, ascending_, onSort)});
        // The rows get no tap handlers, so corrections are made back on the count page. Variance
        // is counted minus expected: 8 counted against 10 expected gives -2.
        for (const auto& g : groups) {
            // A product off by more than a fifth of its stock is framed in red; its cells keep
            // their white and grey.
            auto row = cells::tableRow({cells::productItem(g.product, 30, false), cells::textItem(g.userNames.join(QLatin1Char('\n')), 10, false),
                                 cells::moneyItem(g.cog, g.cost, 10, false), cells::textItem(cells::quantityText(g.product, g.expected), 10, false),
                                 cells::textItem(cells::quantityText(g.product, g.quantity), 10, false),
                                 cells::textItem(cells::quantityText(g.product, g.quantity - g.expected), 10, false)});
            if (shouldHighlight(g.invariance, g.expected))
                row->frameColour = cells::kMarkRed;
            rows.push_back(row);
        }
    } else {
        // Index -1 and an empty handler leave these titles without sorting, so the products stay
        // in the order of the groups.
        table_->setTitles({cells::sortTitle(QStringLiteral("Product Title"), {}, 30, 0, -1, false, {}),
                           cells::sortTitle(QStringLiteral("Not Present"), {}, 10, 1, -1, false, {})});
        // Only products with an itemToRemove are listed; the others not counted yet are left out,
        // so this view can be empty while the count page still shows products.
        for (const auto& g : groups_->notInventoried)
            if (g.itemToRemove)
                rows.push_back(cells::tableRow({cells::productItem(g.product, 30, false), cells::markItem(true, 10)}));
    }
    // The label and the table share one place in the column, and exactly one of them shows once
    // groups are loaded.
    empty_->setVisible(rows.empty());
    table_->setVisible(!rows.empty());
    table_->setRows(std::move(rows));
}

} // namespace olp
