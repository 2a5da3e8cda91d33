/*
 * Runs an ongoing warehouse count: it lists the counted and the uncounted products, and leads to
 * the line editor, the review, finishing and discarding. The bloc owns the count; the page stores
 * the last published groups and redraws them in rebuild() whenever groups, view, sort or the
 * show-all switch change. User edits go to the bloc's counts rather than into the stored groups.
 * rebuild() also records the row order in shownOrder_, which shownGroups() reads. A timer asks the
 * bloc for fresh data while the page exists.
 */
#include "pages/warehouses/WarehouseCurrentInventoryPage.h"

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
#include "pages/warehouses/WarehouseCurrentInventoryConfirmationPage.h"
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

namespace {

// Time between two refreshes of the count, in milliseconds: 10 seconds.
constexpr int kRefreshMs = 10000;

} // namespace

// ---- the review

WarehouseCurrentInventoryPage::WarehouseCurrentInventoryPage(std::shared_ptr<WarehousesBloc> bloc, std::shared_ptr<UIWarehouse> warehouse,
                                                             std::function<void()> onInventoryClosed, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), warehouse_(std::move(warehouse)), onInventoryClosed_(std::move(onInventoryClosed))
{
    setObjectName(QStringLiteral("currentInventoryPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 8, 16, 0);
    col->setSpacing(8);
    progress_ = new CircularProgressIndicator();
    progress_->setFixedSize(40, 40);
    col->addWidget(progress_, 1, Qt::AlignCenter);

    content_ = new QWidget();
    auto* body = new QVBoxLayout(content_);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(8);
    // The controls wrap onto further lines in a narrow window.
    auto* topBar = new QWidget();
    auto* top = new FlowLayout(topBar, 12);
    top->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit();
    search_->setObjectName(QStringLiteral("countSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setFixedSize(300, 38);
    search_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #DDDDDD; border-radius: 19px; padding: 0 14px; font-size: 14px; }"));
    // The page does not filter rows itself: the text goes to the bloc, and the table changes when
    // the listener below receives new groups. Emptying the field also gives up the keyboard focus.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            search_->clearFocus();
        bloc_->counts().setActiveInventorySearchText(text);
    });
    top->addWidget(search_);
    perCount_ = new QPushButton();
    perCount_->setObjectName(QStringLiteral("perCountToggle"));
    perCount_->setFixedSize(38, 38);
    perCount_->setCursor(Qt::PointingHandCursor);
    perCount_->setToolTip(QStringLiteral("Show every count"));
    connect(perCount_, &QPushButton::clicked, this, &WarehouseCurrentInventoryPage::toggleShowAllCounts);
    top->addWidget(perCount_);
    QPointer<WarehouseCurrentInventoryPage> self(this);
    switcher_ = new cells::ViewSwitcher({QStringLiteral("Inventoried"), QStringLiteral("Not Inventoried")}, 0, [self](int v) {
        if (self)
            self->setView(v);
    });
    top->addWidget(switcher_);
    auto* cancel = cells::cardButton(QStringLiteral("Cancel Inventory"), 0xFFDB2800, 180, 35, QStringLiteral("cancelInventory"));
    connect(cancel, &QPushButton::clicked, this, &WarehouseCurrentInventoryPage::confirmDiscard);
    top->addWidget(cancel);
    // The doubled ampersand shows as a single one; Qt would take a single one as the mark of a
    // shortcut key.
    auto* finish = cells::cardButton(QStringLiteral("Review && Finish Inventory"), 0xFF02FF86, 220, 35, QStringLiteral("reviewInventory"));
    connect(finish, &QPushButton::clicked, this, &WarehouseCurrentInventoryPage::openReview);
    top->addWidget(finish);
    body->addWidget(topBar);
    empty_ = cells::noDataLabel();
    body->addWidget(empty_, 1);
    AppTableOptions options;
    options.fillHeight = true;
    table_ = new AppTable({}, {}, options);
    table_->setObjectName(QStringLiteral("countTable"));
    body->addWidget(table_, 1);
    col->addWidget(content_, 1);

    bloc_->counts().currentUIWarehouseInventory().listen(this, [this](const SharedInventoryGroups& groups) {
        groups_ = groups;
        rebuild();
    });
    refresh_ = makeUiTimer();
    // The timer's callback holds the bloc weakly, so a pending refresh neither keeps it alive nor
    // touches it once it is gone.
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    refresh_->start(kRefreshMs, true, [weak]() {
        if (auto b = weak.lock())
            b->counts().refreshData();
    });
    // The counts load while the page is on screen.
    holdWhileShown(this, [this]() { return bloc_->counts().watchCounts(); });
    // Puts the page into its loading state when no groups have come in yet: progress ring shown,
    // content hidden.
    rebuild();
}

// The refresh callback refers to the bloc and not to the page, so without this stop nothing here
// would end the refreshes while the bloc lives on.
WarehouseCurrentInventoryPage::~WarehouseCurrentInventoryPage()
{
    if (refresh_)
        refresh_->stop();
}

// Sets the switcher as well, so that it agrees with the table when the view is changed from code
// and not by a click. The sort column and direction carry over to the other view.
void WarehouseCurrentInventoryPage::setView(int view)
{
    view_ = view;
    switcher_->setCurrent(view);
    rebuild();
}

void WarehouseCurrentInventoryPage::toggleShowAllCounts()
{
    showAllCounts_ = !showAllCounts_;
    rebuild();
}

// Each call flips the direction, also when another column is chosen. The index is the sort key
// given to the title in rebuild(), not the position of the column on screen.
void WarehouseCurrentInventoryPage::sortBy(int index)
{
    sortIndex_ = index;
    ascending_ = !ascending_;
    rebuild();
}

// Redraws everything from the stored state, so a method that changes groups_, view_,
// showAllCounts_ or the sort has to call it afterwards. While groups_ is null it stops early and
// leaves the table and shownOrder_ as they were.
void WarehouseCurrentInventoryPage::rebuild()
{
    perCount_->setText(showAllCounts_ ? QStringLiteral("\U0001F441") : QStringLiteral("\u2630"));
    perCount_->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid #DDDDDD; border-radius: 6px; font-size: 16px; }"));
    progress_->setVisible(!groups_);
    content_->setVisible(static_cast<bool>(groups_));
    if (!groups_)
        return;
    // The rows are the groups in the order of the sort, read in place: a view whose key is
    // missing keeps the groups' own order.
    const SharedInventoryGroups groups = groups_;
    // Row and title callbacks outlive this call and may run late, so each tests the guarded
    // pointer before it uses the page.
    QPointer<WarehouseCurrentInventoryPage> self(this);
    const auto onSort = [self](int i) {
        if (self)
            self->sortBy(i);
    };
    const auto warehouse = warehouse_;
    const auto openProduct = [self, warehouse](const std::shared_ptr<UIProduct>& product) {
        if (self)
            navigateToProduct(self, product, warehouse);
    };
    AppTableRows rows;
    if (view_ == 0) {
        // The result is a list of positions in the groups, not of groups: {2, 0} shows the third
        // group first and the first one second. It must be stored before the rows are built, as
        // they follow it.
        shownOrder_ = inventoriedOrder(groups->inventoried, sortIndex_, ascending_);
        // The numbers 0, 1, 3, 5, 6 and 7 are sort keys shared with inventoriedOrder(), hence the
        // gaps. Key 4, chosen under Not Present in the other view, belongs to no title here.
        table_->setTitles({cells::sortTitle(QStringLiteral("Product Title"), {}, 30, 0, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Users"), {}, 10, 1, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("COG"), QStringLiteral("On Hand x Last Cost"), 10, 3, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Expected"), {}, 10, 5, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Counted"), {}, 10, 6, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Variance"), {}, 10, 7, sortIndex_, ascending_, onSort)});
        for (const std::uint32_t i : shownOrder_) {
            const InventoriedGroup& g = groups->inventoried[i];
            const bool hl = shouldHighlight(g.invariance, g.expected);
            // The closure keeps its own hold on the groups this row was drawn from. With groups_
            // instead, index i could name another product, or none, after a refresh.
            const auto tap = [self, groups, i]() {
                if (self)
                    self->openLineEditor(groups->inventoried[i]);
            };
            if (!showAllCounts_) {
                // The full list of names, one to a line, goes along only from three distinct names
                // up; with one or two the extra text stays empty. Only in this compact form does
                // the product cell have its own tap, which opens the product.
                const QStringList names = distinctNames(g.userNames);
                rows.push_back(cells::tableRow({cells::productItem(g.product, 30, hl, [openProduct, product = g.product]() { openProduct(product); }),
                                         cells::textItem(usersCellText(g.userNames), 10, hl, names.size() > 2 ? names.join(QLatin1Char('\n')) : QString()),
                                         cells::moneyItem(g.cog, g.cost, 10, hl), cells::textItem(cells::quantityText(g.product, g.expected), 10, hl),
                                         cells::textItem(cells::quantityText(g.product, g.quantity), 10, hl),
                                         cells::textItem(cells::quantityText(g.product, g.quantity - g.expected), 10, hl)},
                                        tap));
                continue;
            }
            // Every count line on its own row, by the counting user's id; the product's
            // figures on its first line.
            bool first = true;
            // A product with three lines gives three rows: the first has title, cost, expected and
            // variance, the other two only user and count. The Counted column holds each line's
            // own count here, not the product's total. The rows share one tap handler, so each
            // opens the editor for the whole product.
            for (const auto& line : linesByUser(g)) {
                // A line without a user, or whose user has no name, shows an empty cell.
                const QString user = line->user && line->user->name ? *line->user->name : QString();
                rows.push_back(cells::tableRow({first ? cells::productItem(g.product, 30, hl) : cells::textItem(QString(), 30, hl),
                                         cells::textItem(user, 10, hl),
                                         first ? cells::moneyItem(g.cog, g.cost, 10, hl) : cells::textItem(QString(), 10, hl),
                                         cells::textItem(first ? cells::quantityText(g.product, g.expected) : QString(), 10, hl),
                                         cells::textItem(lineCountText(*line), 10, hl),
                                         cells::textItem(first ? cells::quantityText(g.product, g.quantity - g.expected) : QString(), 10, hl)},
                                        tap));
                first = false;
            }
        }
    } else {
        // From here on shownOrder_ holds positions in notInventoried, so it can only be read
        // together with view_.
        shownOrder_ = notInventoriedOrder(groups->notInventoried, sortIndex_, ascending_);
        table_->setTitles({cells::sortTitle(QStringLiteral("Product Title"), {}, 30, 0, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Quantity"), {}, 10, 1, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Bringbacks"), {}, 10, 2, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("COG"), QStringLiteral("On Hand x Last Cost"), 10, 3, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Not Present"), QStringLiteral("Click to Zero Count"), 10, 4, sortIndex_, ascending_, onSort)});
        for (const std::uint32_t i : shownOrder_) {
            const NotInventoriedGroup& g = groups->notInventoried[i];
            // The mark is drawn from itemToRemove alone; the page keeps no flag of its own, so
            // what shows follows the groups last received.
            rows.push_back(cells::tableRow({cells::productItem(g.product, 30, false), cells::textItem(cells::quantityText(g.product, g.quantity), 10, false),
                                     cells::textItem(cells::quantityText(g.product, g.bringbacks), 10, false),
                                     cells::moneyItem(g.cog, g.cost, 10, false), cells::markItem(g.itemToRemove != nullptr, 10, [self, groups, i]() {
                                         if (self)
                                             self->toggleNotPresent(groups->notInventoried[i]);
                                     })}));
        }
    }
    // Label and table take the same place in the layout, so one is hidden whenever the other
    // shows.
    empty_->setVisible(rows.empty());
    table_->setVisible(!rows.empty());
    table_->setRows(std::move(rows));
}

// Gives the groups as the table orders them. Only the list of the current view is rearranged; the
// other one is returned whole in its own order. Before any groups have loaded the result is empty,
// which also keeps an old shownOrder_ from being applied.
InventoryGroups WarehouseCurrentInventoryPage::shownGroups() const
{
    if (!groups_)
        return {};
    InventoryGroups shown = *groups_;
    if (view_ == 0) {
        // Works on the copy and reads from groups_, so clearing the list loses nothing.
        shown.inventoried.clear();
        for (const std::uint32_t i : shownOrder_)
            shown.inventoried.push_back(groups_->inventoried[i]);
    } else {
        shown.notInventoried.clear();
        for (const std::uint32_t i : shownOrder_)
            shown.notInventoried.push_back(groups_->notInventoried[i]);
    }
    return shown;
}

void WarehouseCurrentInventoryPage::toggleNotPresent(const NotInventoriedGroup& group)
{
    bloc_->counts().toogleItemToRemove(group);
}

// Opens the editor for all the count lines of one product. The editor reports each change through
// its handler, and Save sends the lines it reported last.
void WarehouseCurrentInventoryPage::openLineEditor(const InventoriedGroup& group)
{
    // Holds what Save would send, shared between the editor's handler and the dialog's. It starts
    // as copies of the lines, so Save without any edit sends them unchanged; an invalid field
    // empties it.
    auto kept = std::make_shared<std::optional<std::vector<UIWarehouseInventoryItemPtr>>>(copyLines(group.items));
    auto* editor = new WarehouseCurrentInventoryEditPage(group.items, [kept](const std::optional<std::vector<UIWarehouseInventoryItemPtr>>& lines) {
        *kept = lines;
    });
    // Created empty so that the callbacks can capture it; it is filled at the end, once
    // showEditDialog() returns the handle of the open dialog.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 700;
    options.height = 600;
    options.titleText = group.product ? group.product->title : QString();
    options.onDoneText = QStringLiteral("Save");
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    options.onDone = [weak, kept, handle]() {
        auto b = weak.lock();
        if (!b || !*kept)
            return; // a quantity is no whole number: the editor says so and stays open
        // The dialog closes only when the reply carries a status; without one it stays open with
        // the typed quantities still in place.
        b->counts().updateWarehouseInventoryItems(**kept).then([handle](const std::optional<QString>& status) {
            if (status)
                handle->close();
        });
    };
    *handle = showEditDialog(editor, this, std::move(options));
}

// Shows the review in a dialog with its own two buttons in the header instead of the default ones.
// It works on the same bloc, so changes published while it is open reach the review as well.
void WarehouseCurrentInventoryPage::openReview()
{
    auto* review = new WarehouseCurrentInventoryConfirmationPage(bloc_);
    auto handle = std::make_shared<EditDialogHandle>();
    auto* back = cells::cardButton(QStringLiteral("Back to Edit"), 0xFFFF9800, 120, 35, QStringLiteral("backToEdit"));
    auto* finish = cells::cardButton(QStringLiteral("Finish Inventory"), 0xFF02FF86, 140, 35, QStringLiteral("finishInventory"));
    connect(back, &QPushButton::clicked, back, [handle]() { handle->close(); });
    QPointer<WarehouseCurrentInventoryPage> self(this);
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    // The button is the context of the connection, which therefore ends with the button. Bloc and
    // page are held weakly because either may be gone by the time of the click or the reply.
    connect(finish, &QPushButton::clicked, finish, [weak, handle, self]() {
        auto b = weak.lock();
        if (!b)
            return;
        b->counts().finishWarehouseInventory().then([handle, self](const std::optional<QString>& status) {
            if (!status)
                return; // the client reported the failure; the count stays open for another try
            // The dialog is closed before the owner is told, and it closes even if the page has
            // been destroyed in the meantime; only the owner's handler needs the page.
            handle->close();
            if (self && self->onInventoryClosed_)
                self->onInventoryClosed_();
        });
    });
    EditDialogOptions options;
    // Leaves 180 pixels of the window free but never goes below 600: a window 1400 wide gives
    // 1220, one 700 wide gives 600.
    options.width = std::max(600, window()->width() - 180);
    options.hideDefaultButtons = true;
    options.extraHeaderButtons = {back, finish};
    *handle = showEditDialog(review, this, std::move(options));
    review_ = *handle;
}

// Only Confirm leads to discard(); the Cancel action has no handler, so the count goes on.
void WarehouseCurrentInventoryPage::confirmDiscard()
{
    auto* alert = new CupertinoAlert(this);
    alert->setObjectName(QStringLiteral("discardInventoryAlert"));
    alert->setMessage(QStringLiteral("Are you sure to discard ongoing inventory?"));
    alert->addAction(QStringLiteral("Cancel"));
    QPointer<WarehouseCurrentInventoryPage> self(this);
    alert->addAction(
        QStringLiteral("Confirm"),
        [self]() {
            if (self)
                self->discard();
        },
        QColor(0xFFDB2800));
    alert->present();
}

// Tells the owner right after asking for the cancellation, whereas finishing waits for a status
// first.
void WarehouseCurrentInventoryPage::discard()
{
    bloc_->counts().cancelWarehouseInventory();
    if (onInventoryClosed_)
        onInventoryClosed_();
}

} // namespace olp
