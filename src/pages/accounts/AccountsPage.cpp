/*
 * Builds the accounts screen: filter chips above a searchable list of rows, and menu actions that
 * open the creating dialogs. The filters live in the bloc, not in the page: chip dialogs and clear
 * buttons write them there, and the bloc's streams come back to relabel the chips and to feed the
 * rows. The search hands its current result to the list through a shared slot, which the row
 * binder and the height function both read. Filter dialogs with several choices edit working
 * copies in the page until Done passes them on. Callbacks that may run after the page is gone
 * reach it through a QPointer.
 */
#include "pages/accounts/AccountsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/accounts/AccountDetailsPage.h"
#include "pages/accounts/AccountListItem.h"
#include "pages/accounts/AccountsRules.h"
#include "pages/accounts/BalanceTypePicker.h"
#include "pages/accounts/EditCustomerPage.h"
#include "pages/accounts/EditLocationPage.h"
#include "ui/EditDialog.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/CustomersPicker.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/pickers/PosesPicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

const char* kAccountsActionStyle = "QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }";

// Keeps the order and any duplicates of the list; its entries are read without a test, so they
// must not be null.
std::vector<int> accountsIdsOf(const UIPosList& poses)
{
    std::vector<int> out;
    for (const auto& p : poses)
        out.push_back(p->id);
    return out;
}

} // namespace

AccountsPage::AccountsPage(std::shared_ptr<CustomersBloc> bloc, std::shared_ptr<PointOfSalesBloc> poses, std::shared_ptr<EquipmentBloc> equipment, QWidget* parent)
    : ShellPage(parent), bloc_(std::move(bloc)), poses_(std::move(poses)), equipment_(std::move(equipment))
{
    setObjectName(QStringLiteral("accountsPage"));
    // Every visit starts unfiltered. A filter that is clear already is left alone: each one
    // set makes the bloc filter its whole list again, the point-of-sale types even combine it.
    if (!bloc_->filters().selectedFilterCustomers().valueOr({}).empty())
        bloc_->filters().selectFilterCustomers({});
    if (!bloc_->filters().selectedFilterRoutes().valueOr({}).empty())
        bloc_->filters().selectFilterRoutes({});
    if (!bloc_->filters().selectedFilterPoses().valueOr({}).empty())
        bloc_->filters().selectFilterPoses({});
    if (!bloc_->filters().selectedFilterPosTypes().valueOr({}).empty())
        bloc_->filters().selectFilterPosTypes({});
    // A balance filter without a value counts as "all", so nothing is set in that case either.
    if (bloc_->filters().selectedBalanceType().valueOr(BalanceType::all) != BalanceType::all)
        bloc_->filters().selectBalanceType(BalanceType::all);

    QList<QWidget*> actions;
    // Makes one menu button that closes the bar's menu before running the given method, so the
    // menu is gone by the time a dialog opens.
    auto add = [this, &actions](const QString& text, void (AccountsPage::*run)()) {
        auto* b = new QPushButton(text);
        b->setStyleSheet(QLatin1String(kAccountsActionStyle));
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, run]() {
            if (bar())
                bar()->closeMenu();
            (this->*run)();
        });
        actions << b;
    };
    add(QStringLiteral("Create Account"), &AccountsPage::createAccount);
    add(QStringLiteral("Create Location"), &AccountsPage::createLocation);
    add(QStringLiteral("Create POS"), &AccountsPage::createPos);
    // The entry is offered only if its opener is registered when the page is made; one registered
    // later does not appear on this page.
    if (pageOpeners().emailStatement)
        add(QStringLiteral("Email Statement"), &AccountsPage::emailStatement);
    setBar(ZizidTheme::label(QStringLiteral("Accounts"), ZizidTheme::appText(20, Qt::black, 500)), actions);

    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("accountsBody"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(ZizidTheme::themed(QStringLiteral("#accountsBody { background: $grey200; }")));
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto* filterRow = new QWidget();
    filterRow->setFixedHeight(50);
    auto* row = new QHBoxLayout(filterRow);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);
    // The count matches the Chip values and both button arrays, and the index doubles as the Chip,
    // so a new chip needs a change in all of these places.
    for (int i = 0; i < 5; ++i) {
        auto* box = new QWidget(filterRow);
        box->setObjectName(QStringLiteral("filterChip"));
        box->setAttribute(Qt::WA_StyledBackground);
        box->setStyleSheet(QStringLiteral("#filterChip { background: #DB2800; border-radius: 16px; }"));
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(10, 0, 6, 0);
        line->setSpacing(2);
        chips_[i] = new QPushButton(box);
        chips_[i]->setCursor(Qt::PointingHandCursor);
        chips_[i]->setStyleSheet(QStringLiteral("QPushButton { color: white; font-size: 14px; border: none; background: transparent; }"));
        // Copied into a constant of its own, because the click handlers run long after the loop's
        // index has moved on.
        const Chip which = static_cast<Chip>(i);
        connect(chips_[i], &QPushButton::clicked, this, [this, which]() { openChip(which); });
        line->addWidget(chips_[i]);
        // The balance chip gets no delete button, so its place in deletes_ stays null, and
        // chipDelete returns null for it. Its filter is reset by picking "all".
        if (which != balanceChip) {
            deletes_[i] = new QPushButton(QStringLiteral("\u2715"), box);
            deletes_[i]->setCursor(Qt::PointingHandCursor);
            deletes_[i]->setStyleSheet(QStringLiteral("QPushButton { color: white; font-size: 13px; border: none; background: transparent; }"));
            connect(deletes_[i], &QPushButton::clicked, this, [this, which]() { clearChip(which); });
            line->addWidget(deletes_[i]);
        }
        row->addWidget(box);
    }
    row->addStretch();

    list_ = new LazyListView();
    list_->setPadding(QMargins(0, 8, 0, 8));
    // One slot shared by the binder, the height function and setShown. It holds null until the
    // first search result arrives.
    auto shown = std::make_shared<const CategorySearch<UICustomer>*>(nullptr);
    auto b = bloc_;
    QPointer<AccountsPage> self(this);
    auto rowPoses = poses_;
    auto rowEquipment = equipment_;
    // The factory holds the blocs themselves and not the page, so making a row does not depend on
    // the page being alive.
    list_->setFactory([b, rowPoses, rowEquipment](QWidget* parent) -> QWidget* { return new AccountListItem(b, rowPoses, rowEquipment, parent); });
    // Reads the filters at the moment of binding. The cast holds because the factory above makes
    // nothing but AccountListItem.
    list_->setBinder([shown, b, self](QWidget* widget, int index) {
        if (!*shown || !self)
            return;
        static_cast<AccountListItem*>(widget)->bind((*shown)->shownAt(static_cast<std::size_t>(index)),
                                                    accountsIdsOf(b->filters().selectedFilterPoses().valueOr({})),
                                                    !b->filters().selectedFilterPosTypes().valueOr({}).empty(), self->mobileRows_);
    });
    // The point-of-sale filter's ids, taken once per list: every row's height reads them.
    auto filterIds = std::make_shared<std::vector<int>>();
    // The layout flag is read from the page on each call, so a change made in resizeEvent counts
    // from the next measurement on.
    list_->setRowHeightFunction([shown, filterIds, self](int index, int width) {
        if (!*shown || !self)
            return 0;
        const auto& c = (*shown)->shownAt(static_cast<std::size_t>(index));
        return AccountListItem::heightFor(*c, *filterIds, self->mobileRows_, width);
    });
    // The list deletes a placeholder it lets go of, so every empty list gets a new one.
    auto makeNoData = []() -> QWidget* {
        auto* noData = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13, 400, Qt::black));
        noData->setObjectName(QStringLiteral("noData"));
        noData->setAlignment(Qt::AlignCenter);
        return noData;
    };
    // The search callback watches the list separately from the page, as the list can be destroyed
    // while the callback still exists.
    QPointer<LazyListView> view = list_;
    CategorySearchBody<UICustomer> body;
    body.view = list_;
    // The result and the filter's ids are stored before the item count is set, so that heights and
    // rows asked for from then on match the new result. Only the address of the result is kept:
    // the search object has to stay alive while the list shows it.
    body.setShown = [shown, filterIds, b, view, makeNoData](const CategorySearch<UICustomer>& s) {
        *shown = &s;
        *filterIds = accountsIdsOf(b->filters().selectedFilterPoses().valueOr({}));
        if (!view)
            return;
        view->setItemCount(static_cast<int>(s.shownCount()));
        // What the list holds now decides, not what was last set: another placeholder may
        // have taken the place of "No Data" meanwhile.
        const QWidget* current = view->placeholder();
        // The placeholder is recognised by the object name given in makeNoData, so the two names
        // have to stay equal.
        const bool noDataShown = current && current->objectName() == QLatin1String("noData");
        // A search still looking through the list keeps what shows until it finds a row.
        if (s.shownCount() > 0) {
            // Only "No Data" is taken away here; a placeholder put up by someone else stays.
            if (noDataShown)
                view->setPlaceholder(nullptr);
        } else if (!noDataShown && !s.engine().isSearching()) {
            // Reached with no rows and no search running. While "No Data" is already up this is
            // skipped, so typing on in a search without hits does not make a new label each time.
            view->setPlaceholder(makeNoData(), 2.0 / 3.0);
        }
    };
    // Rows by title; a row with no location to show under a type filter goes.
    const auto& filters = bloc_->filters();
    // A new customer list or a change of either filter makes the rows anew. The test is the one
    // bind makes for a single row, so hidden accounts are left out here and do not take up an
    // index in the list.
    auto rows = rx::combineLatest(filters.filteredCustomerList(), filters.selectedFilterPoses(), filters.selectedFilterPosTypes(),
                                  [](const UICustomerList& list, const UIPosList& poses, const std::vector<PosType>& types) {
                                      UICustomerList out;
                                      const auto ids = accountsIdsOf(poses);
                                      for (const auto& c : accountsrules::sortedByTitle(list))
                                          if (!accountsrules::rowHidden(*c, ids, !types.empty()))
                                              out.push_back(c);
                                      return out;
                                  });
    CategorySearchBuilder<UICustomer>::Options options;
    options.prefixWidget = filterRow;
    options.hasSubCategoriesSearchOption = true;
    // Taken once, while the page is being made; the rows' own layout follows later changes through
    // resizeEvent.
    options.isMobile = isMobile(this);
    // Until the first list arrives the list says so.
    list_->setPlaceholder(makeNoData(), 2.0 / 3.0);
    // Made after the factory, binder and height function are in place, so that a result arriving
    // at once finds the list ready for it.
    search_ = new CategorySearchBuilder<UICustomer>(body, rows, options, content);
    col->addWidget(search_, 1);
    setBody(content);

    // The labels follow the streams and not the clicks, so a filter changed elsewhere shows too.
    // Each listener ignores the value it gets, because showChips reads all five filters again.
    bloc_->filters().selectedFilterCustomers().listen(this, [this](const UICustomerList&) { showChips(); });
    bloc_->filters().selectedFilterRoutes().listen(this, [this](const UIRouteList&) { showChips(); });
    bloc_->filters().selectedFilterPoses().listen(this, [this](const UIPosList&) { showChips(); });
    bloc_->filters().selectedFilterPosTypes().listen(this, [this](const std::vector<PosType>&) { showChips(); });
    bloc_->filters().selectedBalanceType().listen(this, [this](BalanceType) { showChips(); });
}

AccountsPage::~AccountsPage() = default;

void AccountsPage::resizeEvent(QResizeEvent* event)
{
    ShellPage::resizeEvent(event);
    const bool mobile = isMobile(this);
    // Only crossing between the phone and the wide layout does anything; ordinary resizing leaves
    // the rows alone.
    if (mobile != mobileRows_) {
        // The flag has to change before the two calls below, since the height function and the
        // binder both read it.
        mobileRows_ = mobile;
        // Heights change with the layout: the count again lays the rows out anew.
        list_->setItemCount(list_->itemCount());
        // Binding again hands the new flag to the rows, and a visible row whose layout differs
        // then rebuilds its frame.
        list_->rebind();
    }
}

// Finds the rows that exist as widgets at the moment. Qt calls a widget visible only when its
// ancestors are too, so a page that is not showing gives an empty list.
QStringList AccountsPage::rowTitles() const
{
    QStringList out;
    for (auto* item : list_->findChildren<AccountListItem*>())
        if (item->isVisible() && item->customer())
            out << item->customer()->title;
    return out;
}

// Reads the filters from the bloc and not the kept copies, which may hold choices nobody has
// confirmed. One list of names serves four chips in turn and so is emptied between them.
void AccountsPage::showChips()
{
    QStringList names;
    for (const auto& c : bloc_->filters().selectedFilterCustomers().valueOr({}))
        names << c->code;
    chips_[accountsChip]->setText(accountsrules::chipLabel(QStringLiteral("Accounts"), names, 1));
    // The delete button shows only while its filter holds something.
    deletes_[accountsChip]->setVisible(!names.isEmpty());
    names.clear();
    for (const auto& r : bloc_->filters().selectedFilterRoutes().valueOr({}))
        names << r->code;
    chips_[routesChip]->setText(accountsrules::chipLabel(QStringLiteral("Routes"), names, 5));
    deletes_[routesChip]->setVisible(!names.isEmpty());
    names.clear();
    for (const auto& p : bloc_->filters().selectedFilterPoses().valueOr({}))
        names << p->code;
    chips_[posChip]->setText(accountsrules::chipLabel(QStringLiteral("POS"), names, 1));
    deletes_[posChip]->setVisible(!names.isEmpty());
    names.clear();
    for (PosType t : bloc_->filters().selectedFilterPosTypes().valueOr({}))
        names << posTypeLabel(t);
    chips_[posTypesChip]->setText(accountsrules::chipLabel(QStringLiteral("Pos Types"), names, 1));
    deletes_[posTypesChip]->setVisible(!names.isEmpty());
    // The balance filter holds a single value: "all" shows the plain name of the chip, any other
    // value shows its own label.
    const BalanceType balance = bloc_->filters().selectedBalanceType().valueOr(BalanceType::all);
    chips_[balanceChip]->setText(balance == BalanceType::all ? QStringLiteral("Balance") : balanceTypeLabel(balance));
}

// Opening a chip copies its filter into the page, and each pick overwrites that copy. With A in
// the filter and A and B picked, the copy holds both while the bloc still has A; Cancel leaves it
// so, and the next opening starts from A again.
void AccountsPage::openChip(Chip which)
{
    auto b = bloc_;
    QPointer<AccountsPage> self(this);
    EditDialogOptions options;
    QWidget* picker = nullptr;
    switch (which) {
    case accountsChip:
        keptCustomers_ = bloc_->filters().selectedFilterCustomers().valueOr({});
        picker = new CustomersPicker(keptCustomers_, [self](const UICustomerList& l) {
            if (self)
                self->keptCustomers_ = l;
        });
        // The copy lives in the page, so without the page there is nothing to hand over and the
        // filter stays as it is.
        options.onDone = [self, b]() {
            if (self)
                b->filters().selectFilterCustomers(self->keptCustomers_);
        };
        break;
    case routesChip: {
        keptRoutes_ = bloc_->filters().selectedFilterRoutes().valueOr({});
        RoutesPickerTags tags;
        tags.tagCategory = QStringLiteral("Division");
        // The tags are no filter in the bloc: the page alone remembers them. They are not reloaded
        // on opening, so tags picked before a Cancel are still selected next time.
        tags.selectedTags = keptRouteTags_;
        tags.onTagsPicked = [self](const QStringList& t) {
            if (self)
                self->keptRouteTags_ = t;
        };
        picker = RoutesPicker::multiple([self](const UIRouteList& l) {
            if (self)
                self->keptRoutes_ = l;
        }, keptRoutes_, tags);
        options.onDone = [self, b]() {
            if (self)
                b->filters().selectFilterRoutes(self->keptRoutes_);
        };
        break;
    }
    case posChip:
        keptPoses_ = bloc_->filters().selectedFilterPoses().valueOr({});
        picker = new PosesPicker(keptPoses_, [self](const UIPosList& l) {
            if (self)
                self->keptPoses_ = l;
        });
        options.onDone = [self, b]() {
            if (self)
                b->filters().selectFilterPoses(self->keptPoses_);
        };
        break;
    case posTypesChip:
        keptTypes_ = bloc_->filters().selectedFilterPosTypes().valueOr({});
        picker = new PosTypePicker(keptTypes_, [self](const std::vector<PosType>& l) {
            if (self)
                self->keptTypes_ = l;
        });
        options.onDone = [self, b]() {
            if (self)
                b->filters().selectFilterPosTypes(self->keptTypes_);
        };
        break;
    case balanceChip: {
        // A balance type is a single choice, so picking one sets the filter and closes the dialog
        // at once. The handle is shared because the picker's callback is made before
        // showEditDialog returns the real one.
        auto handle = std::make_shared<EditDialogHandle>();
        picker = new BalanceTypePicker(bloc_->filters().selectedBalanceType().valueOr(BalanceType::all), [b, handle](BalanceType t) {
            b->filters().selectBalanceType(t);
            handle->close();
        });
        // Picking has already done the work, so Done has nothing to hand over. The return below
        // skips the shared Done handling after the switch.
        options.onDone = []() {};
        *handle = showEditDialog(picker, this, std::move(options));
        return;
    }
    }
    // Done hands the kept choice to the bloc and closes; Cancel leaves the filter.
    auto handle = std::make_shared<EditDialogHandle>();
    // The chosen case's handler is copied out first, because the next statement replaces
    // options.onDone with a wrapper that calls it.
    auto done = options.onDone;
    options.onDone = [done, handle]() {
        done();
        handle->close();
    };
    *handle = showEditDialog(picker, this, std::move(options));
}

// Empties the working copy and the bloc's filter together. Label and delete button are not touched
// here; they follow when the filter's stream reports the change.
void AccountsPage::clearChip(Chip which)
{
    switch (which) {
    case accountsChip:
        keptCustomers_.clear();
        bloc_->filters().selectFilterCustomers({});
        break;
    case routesChip:
        keptRoutes_.clear();
        // The tags go with the routes, as nothing else resets them and the next picker would open
        // with them still selected.
        keptRouteTags_.clear();
        bloc_->filters().selectFilterRoutes({});
        break;
    case posChip:
        keptPoses_.clear();
        bloc_->filters().selectFilterPoses({});
        break;
    case posTypesChip:
        keptTypes_.clear();
        bloc_->filters().selectFilterPosTypes({});
        break;
    // There is no button for this chip, so a call with it changes nothing.
    case balanceChip:
        break;
    }
}

void AccountsPage::createAccount()
{
    // The editor gets its new customer before the dialog's page is made on the same bloc.
    bloc_->editor().createCustomerToEdit();
    auto b = bloc_;
    auto poses = poses_;
    auto equipment = equipment_;
    QPointer<AccountsPage> self(this);
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.titleText = QStringLiteral("Create Account");
    options.onDone = [b, poses, equipment, self, handle]() {
        // An account that does not validate is not uploaded, and the dialog stays open.
        if (!b->editor().validateCustomer())
            return;
        b->editor().uploadCustomer().then([b, poses, equipment, self, handle](const UpsertResponse<std::vector<customers::Customer>>& r) {
            // A failed upload keeps the editor open with everything typed.
            if (!r.success || !r.data || r.data->empty())
                return;
            handle->close();
            // Only the number is kept for later: the response is lent to this callback, while the
            // listener below may run after it has returned. The dialog is closed before the page
            // is tested, so it closes even when the page has gone.
            const int id = r.data->front().id();
            if (!self)
                return;
            // The saved account opens once the rebuilt list holds it.
            self->openAfterCreate_ = b->customerList().listen([b, poses, equipment, self, id](const UICustomerList& list) {
                // A list that does not hold the new id yet is passed over, and the listener waits
                // for the next one. The customer opened is the list's own object and not the one
                // from the upload's response.
                const auto saved = customersrules::customerById(list, id);
                if (!saved || !self)
                    return;
                self->openAfterCreate_ = rx::Subscription();
                b->balance().selectCurrentCustomerId(id);
                if (Navigator* nav = Navigator::of(self))
                    nav->push(new AccountDetailsPage(saved, b, poses, equipment));
            });
        });
    };
    *handle = showEditDialog(new EditCustomerPage(bloc_), this, std::move(options));
}

void AccountsPage::createLocation()
{
    // Customer and location are both cleared before the dialog's page is made, so nothing left
    // from an earlier edit is carried into the new location.
    bloc_->editor().putCustomerToEdit(nullptr);
    bloc_->editor().selectLocationToEdit(std::nullopt);
    auto b = bloc_;
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.titleText = QStringLiteral("Add Location");
    options.onDone = [b, handle]() {
        // The order matters: the location is saved first, and the customer is validated only if
        // that worked. If either fails nothing is uploaded and the dialog stays open.
        if (!b->editor().saveLocation(true) || !b->editor().validateCustomer())
            return;
        // Only the dialog's handle is needed here, so the callback does not depend on the page. A
        // failed upload leaves the dialog open, and a successful one closes it without opening
        // another page.
        b->editor().uploadCustomer().then([handle](const UpsertResponse<std::vector<customers::Customer>>& r) {
            if (r.success)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditLocationPage(bloc_, true), this, std::move(options));
}

void AccountsPage::emailStatement()
{
    // The opener is tested again at the call, since this method is public and can be reached
    // without the menu entry.
    if (const auto& open = pageOpeners().emailStatement)
        open(this);
}

void AccountsPage::createPos()
{
    // Unlike "Email Statement", this action is in the menu whether or not an opener is registered;
    // without one the click only closes the menu.
    if (const auto& open = pageOpeners().createPos)
        open(this);
}

} // namespace olp
