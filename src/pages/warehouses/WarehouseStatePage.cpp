/*
 * Shows one warehouse as an app bar, a navigation strip and a stack of tab pages, where the stack
 * index is the tab number. The page opens with opened_, and shown_ then follows the bloc's
 * selected warehouse. Changes of tab, warehouse or running count are stored in members first, and
 * rebuildTabs() then brings title, date pickers, strip and stack into line with them. The two date
 * pickers work in a circle: a click writes a date to the bloc, and the bloc's stream sets the
 * picker up again for that date. The tab of the running count exists only while it is open.
 */
#include "pages/warehouses/WarehouseStatePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/WarehouseCurrentInventoryPage.h"
#include "pages/warehouses/WarehouseInventoriesPage.h"
#include "pages/warehouses/WarehouseNavigation.h"
#include "pages/warehouses/WarehousePickOrdersPage.h"
#include "blocs/vendors/VendorsBloc.h"
#include "pages/warehouses/WarehousePurchaseOrdersPage.h"
#include "pages/warehouses/WarehouseReceiptsPage.h"
#include "pages/warehouses/WarehouseStockBalancesPage.h"
#include "pages/warehouses/WarehouseTransfersPage.h"
#include "pages/warehouses/WarehousesPages.h"
#include "ui/Navigator.h"
#include "ui/WhileShown.h"
#include "ui/PinButton.h"
#include "ui/ZizidAppBar.h"
#include "ui/dates/DateFields.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// Counts the tabs, not the stack's pages: the empty area sits after them at index 7 and can't be
// reached through showTab().
constexpr int kWarehouseTabCount = 7;

QPushButton* warehouseMenuAction(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }"));
    return b;
}

QDateTime warehouseLocalNow()
{
    return Platform::instance().clock().now().toLocalTime();
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// opened_ must come before shown_, and bloc_ before blocs_, because the move into blocs_ empties
// the parameter that bloc_ is copied from.
WarehouseStatePage::WarehouseStatePage(WarehousePageBlocs blocs, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent)
    : QWidget(parent), opened_(std::move(warehouse)), shown_(opened_), bloc_(blocs.warehouses), blocs_(std::move(blocs))
{
    setObjectName(QStringLiteral("warehouseStatePage"));
    // A plain QWidget subclass doesn't paint a style sheet background without this attribute, so
    // the grey would be missing.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#warehouseStatePage { background: $grey200; }")));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    QPointer<WarehouseStatePage> self(this);
    AppBarOptions options = AppBarOptions::oldDesign();
    title_ = ZizidTheme::label(QString(), ZizidTheme::appText(20, Qt::black, 500));
    title_->setObjectName(QStringLiteral("warehouseTitle"));
    options.title = title_;
    QList<QWidget*> actions;
    auto* edit = warehouseMenuAction(QStringLiteral("Edit"), this);
    edit->setObjectName(QStringLiteral("editWarehouse"));
    connect(edit, &QPushButton::clicked, this, [this]() {
        // The menu closes before the editor opens, so it doesn't stay open over it. The check is
        // there because this button is made before bar_ is.
        if (bar_)
            bar_->closeMenu();
        editWarehouse();
    });
    actions << edit;
    ArchiveButton::Inputs archiveInputs;
    // Names opened_ and not shown_, as archive() acts on opened_ too: the confirmation and the
    // action must mean the same warehouse.
    archiveInputs.title = QStringLiteral("Warehouse ") + (opened_ ? opened_->code : QString());
    archiveInputs.onConfirm = [self]() {
        if (self)
            self->archive();
    };
    auto* archiveButton = new ArchiveButton(archiveInputs, this);
    archiveButton->setObjectName(QStringLiteral("archiveWarehouse"));
    actions << archiveButton;
    if (opened_)
        actions << new PinButton(opened_, this);
    options.combinedActions = actions;
    options.showActionsMenu = true;
    AppMultiDatePicker::Inputs dateInputs;
    // Both pickers start on today only as a stand-by; showStockDate() and showPickOrdersDate()
    // replace these inputs when the bloc's dates come.
    dateInputs.initialDates = {warehouseLocalNow()};
    dateInputs.dateLabel = QStringLiteral("Today");
    stockDate_ = new AppMultiDatePicker(dateInputs, this);
    stockDate_->setObjectName(QStringLiteral("stockDatePicker"));
    pickOrdersDate_ = new AppMultiDatePicker(dateInputs, this);
    pickOrdersDate_->setObjectName(QStringLiteral("pickOrdersDatePicker"));
    // Both pickers sit in the bar for good, and rebuildTabs() shows the stock one on tab 0 and the
    // pick order one on tab 1.
    options.notCombinedActions = {stockDate_, pickOrdersDate_};
    bar_ = new ZizidAppBar(options, this);
    col->addWidget(bar_);
    col->addSpacing(12);

    navigationHolder_ = new QWidget();
    navigationLayout_ = new QHBoxLayout(navigationHolder_);
    navigationLayout_->setContentsMargins(0, 0, 0, 0);
    col->addWidget(navigationHolder_);

    pages_ = new QStackedWidget();
    // Takes index 0, so the loop below starts at 1. Pages must be added in tab order, since the
    // code finds them by index.
    pages_->addWidget(new WarehouseStockBalancesPage(bloc_));
    // The other tabs come with their own pages.
    for (int i = 1; i < kWarehouseTabCount; ++i) {
        QWidget* tabPage = nullptr;
        if (i == 1) {
            tabPage = new WarehousePickOrdersPage(blocs_, opened_);
        } else if (i == 2) {
            tabPage = new WarehousePurchaseOrdersPage(blocs_, opened_);
        } else if (i == 3) {
            tabPage = new WarehouseReceiptsPage(blocs_, opened_);
        } else if (i == 4) {
            tabPage = new WarehouseTransfersPage(bloc_, opened_);
        } else if (i == 5) {
            // The callback moves to tab 6 for the running count. If countRunning_ is still false
            // then, the blank page shows until the bloc reports the count and rebuildTabs() puts
            // the real one in.
            tabPage = new WarehouseInventoriesPage(bloc_, opened_, [self]() {
                if (self)
                    self->showTab(6);
            });
        } else {
            // Tab 6 begins as a blank page that keeps the index taken; placeRunningCount() swaps
            // it.
            tabPage = new QWidget();
        }
        tabPage->setObjectName(QStringLiteral("warehouseTabPage%1").arg(i));
        pages_->addWidget(tabPage);
    }
    emptyArea_ = new QWidget();
    emptyArea_->setObjectName(QStringLiteral("warehouseEmptyArea"));
    pages_->addWidget(emptyArea_);
    col->addWidget(pages_, 1);

    // The pick orders start with an empty search, listed for now.
    bloc_->pickOrders().setPickOrdersSearchTerm(QString());
    bloc_->pickOrders().choosePickOrdersDate(warehouseLocalNow());
    // Runs before the streams are listened to, so the page already shows opened_ without waiting
    // for the bloc.
    rebuildTabs();
    bloc_->stock().stockDate().listen(this, [this](const QDateTime& date) { showStockDate(date); });
    bloc_->pickOrders().pickOrdersDate().listen(this, [this](const QDateTime& date) { showPickOrdersDate(date); });
    // Last costs load when the warehouse id changes or when they haven't loaded yet. Opened with
    // id 7, a first value of 7 loads them because the flag is unset, a second 7 skips the load,
    // and 9 loads again. The comparison needs the old shown_, so shown_ is replaced only
    // afterwards.
    bloc_->selectedWarehouse().listen(this, [this](const std::shared_ptr<UIWarehouse>& warehouse) {
        // The line editors price a SKU at the warehouse's last receipt cost.
        if (warehouse && (!shown_ || shown_->id != warehouse->id || !lastCostsLoaded_))
            if (const auto& vendors = blocs_.vendors) {
                vendors->receiptCosts().inCurrentWarehouse(warehouse);
                vendors->receiptCosts().getLastReceipts();
                lastCostsLoaded_ = true;
            }
        shown_ = warehouse;
        rebuildTabs();
    });
    bloc_->counts().hasActiveWarehouseInventory().listen(this, [this](bool running) {
        // A repeated value stops here, which spares rebuilding the navigation strip for nothing.
        if (running == countRunning_)
            return;
        countRunning_ = running;
        // When the count ends while its tab is open, the page falls back to tab 5. Setting tab_
        // directly avoids the resets and reloads of showTab(), and the rebuild below then drops
        // the count's page.
        if (!running && tab_ == 6)
            tab_ = 5;
        rebuildTabs();
    });
    // The counts (the "Active Inventory" tab follows them) load while the page is on screen.
    holdWhileShown(this, [this]() { return bloc_->counts().watchCounts(); });
}

// Sets the stock picker up for a date, with today standing in for an invalid one. The closures
// capture the day shown, so the inputs are made anew for each date; otherwise "next" would keep
// stepping from an old day.
void WarehouseStatePage::showStockDate(const QDateTime& date)
{
    AppMultiDatePicker::Inputs inputs;
    const QDateTime now = warehouseLocalNow();
    const QDateTime shown = date.isValid() ? date : now;
    inputs.initialDates = {shown};
    inputs.dateLabel = warehousestock::datePickerLabel(shown, now);
    inputs.filters = std::vector<FastDateFilter>{FastDateFilter::last7Days, FastDateFilter::last30days, FastDateFilter::year};
    inputs.navigationContext = this;
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    const QDate day = shown.toLocalTime().date();
    inputs.onPrevious = [weak, day]() {
        // Steps by calendar day and lands on local midnight: from 10 March 15:30, previous gives 9
        // March 00:00 and next gives 11 March 00:00.
        if (auto b = weak.lock())
            b->stock().setStockDate(QDateTime(day.addDays(-1), QTime(0, 0), Qt::LocalTime));
    };
    inputs.onNext = [weak, day]() {
        if (auto b = weak.lock())
            b->stock().setStockDate(QDateTime(day.addDays(1), QTime(0, 0), Qt::LocalTime));
    };
    inputs.onDaysPicked = [weak](const std::vector<QDateTime>& picked) {
        auto b = weak.lock();
        // An empty pick changes nothing, and of several picked days only the first counts, cut to
        // its midnight like the steps.
        if (b && !picked.empty())
            b->stock().setStockDate(QDateTime(picked.front().toLocalTime().date(), QTime(0, 0), Qt::LocalTime));
    };
    stockDate_->setInputs(inputs);
}

// Works like showStockDate(), but keeps the time of day: from 10 March 15:30, next gives 11 March
// 15:30 when no clock change lies between.
void WarehouseStatePage::showPickOrdersDate(const QDateTime& date)
{
    AppMultiDatePicker::Inputs inputs;
    const QDateTime now = warehouseLocalNow();
    const QDateTime shown = date.isValid() ? date : now;
    inputs.initialDates = {shown};
    inputs.dateLabel = warehousestock::datePickerLabel(shown, now);
    inputs.filters = std::vector<FastDateFilter>{FastDateFilter::last7Days, FastDateFilter::last30days, FastDateFilter::year};
    inputs.navigationContext = this;
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    // The day moves by 24 hours; a picked day is taken as it is.
    inputs.onPrevious = [weak, shown]() {
        if (auto b = weak.lock())
            b->pickOrders().choosePickOrdersDate(shown.addSecs(-24 * 3600));
    };
    inputs.onNext = [weak, shown]() {
        if (auto b = weak.lock())
            b->pickOrders().choosePickOrdersDate(shown.addSecs(24 * 3600));
    };
    inputs.onDaysPicked = [weak](const std::vector<QDateTime>& picked) {
        auto b = weak.lock();
        if (b && !picked.empty())
            b->pickOrders().choosePickOrdersDate(picked.front());
    };
    pickOrdersDate_->setInputs(inputs);
}

// Brings the whole page in line with shown_, tab_ and countRunning_. Callers set those members
// first and then call this.
void WarehouseStatePage::rebuildTabs()
{
    title_->setText(QStringLiteral("Warehouse ") + (shown_ ? shown_->code : QString()));
    stockDate_->setVisible(shown_ && tab_ == 0);
    pickOrdersDate_->setVisible(shown_ && tab_ == 1);
    // takeAt() hands over the layout item but leaves its widget alone, so both are released here.
    // The widget goes by deleteLater() because a click in the strip leads here through showTab(),
    // while that widget's own handler is still running; hiding it keeps it from showing until
    // then.
    while (auto* item = navigationLayout_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    if (!shown_) {
        // With no warehouse the strip stays empty, and tab_ is kept, so the same tab returns once
        // a warehouse is selected.
        pages_->setCurrentWidget(emptyArea_);
        return;
    }
    QPointer<WarehouseStatePage> self(this);
    navigationLayout_->addWidget(new WarehouseNavigation(tab_, countRunning_, [self](int tab) {
        if (self)
            self->showTab(tab);
    }));
    // Comes before the index is set, as it may exchange the widget at index 6 that is about to be
    // shown.
    placeRunningCount();
    pages_->setCurrentIndex(tab_);
}

void WarehouseStatePage::placeRunningCount()
{
    // The real page is wanted only on tab 6 with a count running, and runningCount_ is non-null
    // just while it is in place. On tab 6 with a count and a null pointer it is built; on leaving
    // for tab 0 it gives way to a blank page; when both sides agree nothing changes. Each visit
    // thus gets a new page.
    const bool wanted = tab_ == 6 && countRunning_;
    if (wanted == (runningCount_ != nullptr))
        return;
    QWidget* old = pages_->widget(6);
    QWidget* replacement = nullptr;
    if (wanted) {
        QPointer<WarehouseStatePage> self(this);
        // On leaving, the search is cleared first so the next visit starts without it. showTab(5)
        // then takes this very page out of the stack while its callback is still running, which is
        // why the old page is deleted later.
        replacement = new WarehouseCurrentInventoryPage(bloc_, shown_ ? shown_ : opened_, [self]() {
            if (!self)
                return;
            self->bloc_->counts().setActiveInventorySearchText(QString());
            self->showTab(5);
        });
        runningCount_ = replacement;
    } else {
        replacement = new QWidget();
        runningCount_ = nullptr;
    }
    replacement->setObjectName(QStringLiteral("warehouseTabPage6"));
    // Inserting at 6 pushes the old page to 7 and the empty area to 8; removing the old page
    // brings the empty area back to 7, so all other indexes hold.
    pages_->insertWidget(6, replacement);
    pages_->removeWidget(old);
    old->hide();
    // removeWidget() only takes the page out of the stack and doesn't delete it, so it has to be
    // deleted here.
    old->deleteLater();
}

// Switches tabs for the strip and for the tab pages' callbacks. Numbers outside 0 to 6 are
// ignored. Resets and reloads are requested before the tab changes, and choosing the current tab
// again repeats them.
void WarehouseStatePage::showTab(int tab)
{
    if (tab < 0 || tab >= kWarehouseTabCount)
        return;
    // Every tab but the transfers starts with its searches and sortings reset.
    if (tab != 4)
        bloc_->stock().clearSortingFiltering();
    // The document tabs reload the orders and receipts (one reload for quick switching).
    if (tab >= 1 && tab <= 4)
        if (const auto& vendors = blocs_.vendors)
            vendors->documentLists().reloadOrderDocuments();
    if (tab == 4)
        bloc_->transfers().reloadTransfers();
    tab_ = tab;
    rebuildTabs();
}

// Returns null for numbers outside the tabs. The widget at 6 is replaced as counts come and go, so
// its pointer shouldn't be kept.
QWidget* WarehouseStatePage::tabPage(int tab) const
{
    return tab >= 0 && tab < kWarehouseTabCount ? pages_->widget(tab) : nullptr;
}

void WarehouseStatePage::editWarehouse()
{
    // Edits the warehouse now shown, which can differ from the one the page was opened with.
    if (shown_)
        openWarehouseEditor(this, shown_);
}

void WarehouseStatePage::archive()
{
    if (!opened_)
        return;
    QPointer<WarehouseStatePage> self(this);
    // The page closes only after the bloc answers. It may have been closed by hand in the
    // meantime, and popping then would take away a different page, so self is checked first.
    bloc_->warehouseEditor().archiveWarehouse(opened_->id).then([self](const rx::Unit&) {
        if (!self)
            return;
        if (Navigator* nav = Navigator::of(self))
            nav->pop();
    });
}

} // namespace olp
