/*
 * Shows one account under an app bar whose actions are put together once, in the constructor, from
 * what the account and the registered page openers allow. Everything below the bar is a single
 * body widget that rebuild() throws away and makes anew whenever the balance data reports or a tab
 * is chosen. Until data arrives that body is a spinner; afterwards it stacks header, facts strip
 * and the chosen tab's content, all reading customer_. Editing goes through the shared bloc's
 * editor: the customer is selected there first, then a form opens in a dialog that validates,
 * uploads and closes on success.
 */
#include "pages/accounts/AccountDetailsPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "models/Money.h"
#include "models/UICommissionSubsidy.h"
#include "pages/accounts/AccountsRules.h"
#include "pages/accounts/CustomerLocationsPage.h"
#include "pages/accounts/EditCustomerPage.h"
#include "pages/accounts/LocationGroupDetailsCard.h"
#include "ui/CodeColors.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/PinButton.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

const char* kDetailsActionStyle = "QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }";

// A flat, left-aligned button for the app bar's menu; the caller connects its click.
QPushButton* detailsAction(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setStyleSheet(QLatin1String(kDetailsActionStyle));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The sign picks the colour, and zero counts as positive: 0 and 12.5 are green, -0.01 takes the
// brand colour.
QLabel* detailsMoney(double units, QWidget* parent)
{
    return ZizidTheme::label(currencyText(units),
                             ZizidTheme::bodyText(16, 500, QColor(units >= 0 ? ZizidTheme::kGreen : ZizidTheme::kBrand)), parent);
}

} // namespace

// The code badge of an account: a square in the code's colour with a white ring.
QWidget* accountCodeBadge(const QString& code, QWidget* parent)
{
    // The builder hands the lambda the code's colour. The sizes centre each shape in the one
    // around it: the 40 px ring sits 5 px inside the 50 px square, the 20 px dot 10 px inside the
    // ring. A radius of half the side (20 of 40, 10 of 20) turns ring and dot into circles.
    return new CodeColorBuilder(
        code,
        [](const QColor& color, const QString&) -> QWidget* {
            auto* square = new QLabel();
            square->setFixedSize(50, 50);
            square->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(color.name()));
            auto* ring = new QLabel(square);
            ring->setGeometry(5, 5, 40, 40);
            ring->setStyleSheet(QStringLiteral("background: white; border-radius: 20px;"));
            auto* dot = new QLabel(ring);
            dot->setGeometry(10, 10, 20, 20);
            dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(color.name()));
            return square;
        },
        parent);
}

// The customer must not be null, since it is dereferenced while the actions are gathered. Those
// click handlers reach bar_ through this, so they may be connected before the bar exists further
// down.
AccountDetailsPage::AccountDetailsPage(std::shared_ptr<UICustomer> customer, std::shared_ptr<CustomersBloc> bloc, std::shared_ptr<PointOfSalesBloc> poses, std::shared_ptr<EquipmentBloc> equipment,
                                       QWidget* parent)
    : QWidget(parent), customer_(std::move(customer)), bloc_(std::move(bloc)), poses_(std::move(poses)), equipment_(std::move(equipment))
{
    setObjectName(QStringLiteral("accountDetailsPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#accountDetailsPage { background: $grey200; }")));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    // Guards the archive confirmation, which is a plain callback and not a connection that Qt
    // would drop together with the page.
    QPointer<AccountDetailsPage> self(this);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(QStringLiteral("Account Info"), ZizidTheme::appText(20, Qt::black, 500), this);
    QList<QWidget*> actions;
    // "No Customer" is no stored customer: nothing may edit, extend or archive it.
    if (accountsrules::isStoredCustomer(*customer_)) {
        auto* edit = detailsAction(QStringLiteral("Edit Account"), this);
        connect(edit, &QPushButton::clicked, this, [this]() { editAccount(); });
        actions << edit;
        auto* locations = detailsAction(QStringLiteral("Add Location"), this);
        // The locations' dialog opens over the menu, which is back once the dialog is done.
        ZizidAppBar::keepMenuOpenFor(locations);
        connect(locations, &QPushButton::clicked, this, [this]() { editLocations(); });
        actions << locations;
    }
    // The receivables' actions, while their family gives them; "No Customer" takes no
    // payment or credit of its own.
    const auto& openers = pageOpeners();
    // Copies of the openers as they stand now. An empty one yields no menu entry, and one
    // registered later does not appear on a page already built.
    const std::pair<QString, PageOpeners::OpenAction> receivables[] = {{QStringLiteral("Add Payment"), openers.addPayment},
                                                                       {QStringLiteral("Apply Credit"), openers.applyCredit}};
    for (const auto& [text, open] : receivables) {
        if (!open || !accountsrules::isStoredCustomer(*customer_))
            continue;
        auto* action = detailsAction(text, this);
        // The handler needs its own copy: the array that open refers to is gone when the
        // constructor returns, long before a click.
        PageOpeners::OpenAction run = open;
        connect(action, &QPushButton::clicked, this, [this, run]() {
            // The menu is closed before the opener runs, so what it opens does not compete with
            // the menu.
            bar_->closeMenu();
            run(this);
        });
        actions << action;
    }
    if (accountsrules::isStoredCustomer(*customer_)) {
        ArchiveButton::Inputs archive;
        archive.title = QStringLiteral("Account ") + customer_->title;
        archive.onConfirm = [self]() {
            if (self)
                self->archive();
        };
        actions << new ArchiveButton(archive, this);
    }
    // Outside the stored-customer checks, so "No Customer" can be pinned as well.
    actions << new PinButton(customer_, this);
    options.combinedActions = actions;
    options.showActionsMenu = true;
    bar_ = new ZizidAppBar(options, this);
    layout_->addWidget(bar_);

    // The balance view's defaults: the last six months, unpaid, no search.
    const QDate today = Platform::instance().clock().now().toUTC().date();
    // The window is counted in UTC days, and both ends are midnights: the upper end is the start
    // of today, not the present moment. The three selections are made before the page starts
    // listening below.
    bloc_->balance().selectBalanceDateRange({QDateTime(customersrules::balanceWindowStart(today), QTime(0, 0), Qt::UTC),
                                   QDateTime(today, QTime(0, 0), Qt::UTC)});
    bloc_->balance().selectBalanceDataType(BalanceDataType::unpaid);
    bloc_->balance().selectCustomerBalanceDataSearchTerm(QString());

    // waiting_ starts out true, so this first pass puts up the spinner and the page has a body
    // before any data is heard.
    rebuild();
    // A null report brings the spinner back. The customer is replaced only by one with the same id
    // and a title, so data that still belongs to another account, or a record without a title,
    // ends the waiting but leaves the customer shown here unchanged.
    bloc_->balance().customerBalanceData().listen(this, [this](const SharedBalanceData& data) {
        waiting_ = !data;
        if (data && data->customer && data->customer->id == customer_->id && !data->customer->title.isEmpty())
            customer_ = data->customer;
        rebuild();
    });
}

// The number is not checked: 0 is the locations, 1 the balance, 2 the commissions, and content()
// treats any other number like 0 while no chip is highlighted.
void AccountDetailsPage::selectTab(int tab)
{
    tab_ = tab;
    rebuild();
}

// Filled by facts() during a rebuild, hence empty while the page waits.
QStringList AccountDetailsPage::factLabels() const
{
    return facts_;
}

// Read from the live chips in the order shown; empty while the page waits.
QStringList AccountDetailsPage::tabLabels() const
{
    QStringList out;
    for (auto* t : tabs_)
        out << t->text();
    return out;
}

void AccountDetailsPage::rebuild()
{
    // deleteLater rather than delete, because a rebuild can start in the click of a tab chip that
    // is itself a child of this body. Taking it out of the layout first frees the place for the
    // new one.
    if (body_) {
        layout_->removeWidget(body_);
        body_->deleteLater();
    }
    // The chips die with the old body, so their pointers must be dropped before anything reads
    // them. header() and facts() fill both lists again.
    tabs_.clear();
    facts_.clear();
    if (waiting_) {
        auto* box = new QWidget(this);
        auto* col = new QVBoxLayout(box);
        col->addStretch();
        col->addWidget(new CircularProgressIndicator(box), 0, Qt::AlignCenter);
        col->addStretch();
        body_ = box;
        layout_->addWidget(body_, 1);
        return;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget();
    inner->setObjectName(QStringLiteral("accountDetailsBody"));
    inner->setAttribute(Qt::WA_StyledBackground);
    inner->setStyleSheet(ZizidTheme::themed(QStringLiteral("#accountDetailsBody { background: $grey200; }")));
    auto* col = new QVBoxLayout(inner);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(12);
    col->addWidget(header(inner));
    col->addWidget(facts(inner));
    col->addWidget(content(inner));
    // Takes up the spare height, so short content stays at the top.
    col->addStretch();
    scroll->setWidget(inner);
    body_ = scroll;
    layout_->addWidget(body_, 1);
}

QWidget* AccountDetailsPage::header(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->addWidget(accountCodeBadge(customer_->code, box));
    auto* texts = new QVBoxLayout();
    texts->addWidget(ZizidTheme::label(customer_->title, ZizidTheme::bodyText(16, 500, Qt::black), box));
    texts->addWidget(ZizidTheme::label(accountsrules::addressLine(*customer_), ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)), box));
    row->addLayout(texts, 1);
    col->addLayout(row);
    auto* chips = new QHBoxLayout();
    chips->setSpacing(8);
    // The tabs shown: "Balance" while the receivables family gives its table.
    QStringList labels{QStringLiteral("Account Info")};
    if (pageOpeners().accountBalanceTab)
        labels << QStringLiteral("Balance");
    if (accountsrules::hasCommissions(*customer_))
        labels << QStringLiteral("Commissions");
    for (const QString& label : labels) {
        // The number comes from the label and not from the chip's place, since "Balance" may be
        // absent. With "Account Info" and "Commissions" alone, the second chip still selects 2,
        // which is what content() expects.
        const int index = label == QStringLiteral("Commissions") ? 2 : label == QStringLiteral("Balance") ? 1 : 0;
        auto* chip = new QPushButton(label, box);
        chip->setCursor(Qt::PointingHandCursor);
        const bool selected = index == tab_;
        chip->setStyleSheet(ZizidTheme::themed(
            QStringLiteral("QPushButton { border-radius: 14px; padding: 5px 14px; font-size: 14px; font-weight: 500; %1 }")
                .arg(selected ? QStringLiteral("background: white; color: black;") : QStringLiteral("background: $grey300; color: $grey;"))));
        connect(chip, &QPushButton::clicked, this, [this, index]() { selectTab(index); });
        chips->addWidget(chip);
        tabs_ << chip;
    }
    chips->addStretch();
    col->addLayout(chips);
    return box;
}

// Balance and credit are always there; the other facts appear only when the customer has a value
// for them.
QWidget* AccountDetailsPage::facts(QWidget* parent)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("factsStrip"));
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("#factsStrip { background: #F5F5F5; border-radius: 10px; }"));
    auto* row = new FlowLayout(strip, 24);
    row->setContentsMargins(16, 10, 16, 10);
    // Puts a caption over the value widget, moves that widget into the new box and records the
    // caption for factLabels(), so a fact added any other way would be missing there.
    auto add = [this, strip, row](const QString& label, QWidget* value) {
        auto* box = new QWidget(strip);
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(2);
        col->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGrey)), box));
        value->setParent(box);
        col->addWidget(value);
        row->addWidget(box);
        facts_ << label;
    };
    add(QStringLiteral("Balance"), detailsMoney(customer_->balance, strip));
    if (!customer_->web.isEmpty()) {
        // A web entry that gives no valid address is still shown, but as plain text that cannot be
        // opened.
        const QUrl target = customersrules::webTarget(customer_->web);
        if (target.isValid()) {
            // The link shows where it leads.
            add(QStringLiteral("Web"), new LinkText(target.toString(), ZizidTheme::bodyText(16, 500, Qt::black), [target]() {
                    Platform::instance().opener().open(target);
                }, strip));
        } else {
            add(QStringLiteral("Web"), ZizidTheme::label(customer_->web, ZizidTheme::bodyText(16, 500, Qt::black), strip));
        }
    }
    const QStringList emails = customersrules::distinctEmails(customer_->emails);
    // The test looks at the first stored entry, not at the distinct list: a customer whose first
    // email is blank gets no "Email" fact.
    if (!customer_->emails.isEmpty() && !customer_->emails.first().isEmpty()) {
        auto* box = new QComboBox(strip);
        box->addItems(emails);
        add(QStringLiteral("Email"), box);
    }
    if (!customer_->phoneNumber.isEmpty())
        add(QStringLiteral("Phone Number"), ZizidTheme::label(customer_->phoneNumber, ZizidTheme::bodyText(16, 500, Qt::black), strip));
    if (!customer_->contactName.isEmpty())
        add(QStringLiteral("Contact Name"), ZizidTheme::label(customer_->contactName, ZizidTheme::bodyText(16, 500, Qt::black), strip));
    add(QStringLiteral("Credit"), detailsMoney(customer_->credit, strip));
    return strip;
}

// Tabs 1 and 2 return early; the locations are the fall-through case.
QWidget* AccountDetailsPage::content(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    if (tab_ == 1) {
        // The opener is looked up again at each rebuild; without it the tab is an empty box.
        if (const auto& makeTab = pageOpeners().accountBalanceTab)
            col->addWidget(makeTab(box));
        return box;
    }
    if (tab_ == 2) {
        auto* flowBox = new QWidget(box);
        auto* flow = new FlowLayout(flowBox, 8);
        auto* none = ZizidTheme::label(QStringLiteral("No Commissions"), ZizidTheme::bodyText(16, 500, QColor(ZizidTheme::kGrey)), box);
        none->setAlignment(Qt::AlignCenter);
        none->setMinimumHeight(160);
        col->addWidget(none);
        col->addWidget(flowBox);
        // The label is a sibling of flowBox, not its child, so the listener checks both before
        // use. The raw flow pointer needs no guard of its own, as the layout belongs to flowBox.
        QPointer<QLabel> noneLabel = none;
        QPointer<QWidget> flowGuard = flowBox;
        bloc_->selectedCustomerCommissions().listen(flowBox, [noneLabel, flowGuard, flow](const std::optional<UICommissionSubsidyList>& rules) {
            if (!noneLabel || !flowGuard)
                return;
            // Each report replaces the whole list. takeAt passes the item to the caller, and
            // deleting an item does not delete its widget, so both are disposed of here.
            while (auto* item = flow->takeAt(0)) {
                if (item->widget())
                    item->widget()->deleteLater();
                delete item;
            }
            // No list yet and a list without rules look the same: "No Commissions" is shown and no
            // cards are made.
            const bool empty = !rules || rules->empty();
            noneLabel->setVisible(empty);
            if (empty)
                return;
            for (const auto& rule : *rules) {
                // A tap opens the rule's details through the commissions family.
                auto* name = new QPushButton(rule->name.isEmpty() ? QStringLiteral("Unknown") : rule->name);
                name->setObjectName(QStringLiteral("accountCommissionCard"));
                name->setFlat(true);
                name->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 16px; font-weight: 500; color: black; }"));
                // Fixed when the cards are made; without an opener the name is disabled and keeps
                // the ordinary cursor.
                const bool live = static_cast<bool>(pageOpeners().openCommissionRule);
                name->setEnabled(live);
                name->setCursor(live ? Qt::PointingHandCursor : Qt::ArrowCursor);
                // The card does not keep its rule alive. If the rule is gone by the time of the
                // click, lock() gives null and nothing opens.
                std::weak_ptr<UICommissionSubsidy> weakRule = rule;
                QObject::connect(name, &QPushButton::clicked, name, [name, weakRule]() {
                    const auto r = weakRule.lock();
                    if (const auto& open = pageOpeners().openCommissionRule; open && r)
                        open(name, r);
                });
                flow->addWidget(new ZizidCard(name, true, flowGuard));
            }
        });
        return box;
    }
    // One card per location group, each told its position in the list.
    const auto groups = customer_->posGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        col->addWidget(new LocationGroupDetailsCard(customer_, groups[i], static_cast<int>(i), bloc_, poses_, equipment_, box));
    return box;
}

void AccountDetailsPage::editAccount()
{
    bar_->closeMenu();
    // Must precede the making of the form, which works on the editor's selected copy.
    bloc_->editor().selectCustomerToEdit(customer_);
    // Made before the dialog exists because onArchived has to capture it. editCustomerIn() later
    // assigns the opened dialog into this same object, so closing through it reaches the right
    // dialog.
    auto handle = std::make_shared<EditDialogHandle>();
    QPointer<AccountDetailsPage> self = this;
    // "Archive Account" closes the editor and this page at once, whatever the archive answers.
    auto onArchived = [handle, self]() {
        handle->close();
        if (self)
            if (Navigator* nav = Navigator::of(self))
                nav->removeRoute(self);
    };
    // An account with id 0 gets an empty callback instead of the archive one.
    editCustomerIn(new EditCustomerPage(bloc_, customer_->id != 0 ? std::function<void()>(onArchived) : std::function<void()>()),
                   QStringLiteral("Edit Account"), handle);
}

// Leaves the menu alone, unlike editAccount(), since the locations action is registered to keep it
// open.
void AccountDetailsPage::editLocations()
{
    bloc_->editor().selectCustomerToEdit(customer_);
    editCustomerIn(new CustomerLocationsPage(bloc_), QStringLiteral("Edit Account Locations"));
}

void AccountDetailsPage::editCustomerIn(QWidget* form, const QString& title, std::shared_ptr<EditDialogHandle> handle)
{
    auto bloc = bloc_;
    // A caller that has no need to close the dialog itself passes none, yet the Done handler below
    // still requires one.
    if (!handle)
        handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.titleText = title;
    // Captures the bloc and the handle but not the page, so an upload that finishes after the page
    // has gone touches nothing of it. A failed validation or upload leaves the dialog open with
    // the input in place.
    options.onDone = [bloc, handle]() {
        if (!bloc->editor().validateCustomer())
            return;
        bloc->editor().uploadCustomer().then([handle](const UpsertResponse<std::vector<customers::Customer>>& r) {
            if (r.success)
                handle->close();
        });
    };
    *handle = showEditDialog(form, this, std::move(options));
}

void AccountDetailsPage::archive()
{
    // Copies held on the stack: popping the routes below may destroy this page, and its members
    // must not be read after that.
    auto bloc = bloc_;
    auto customer = customer_;
    // Goes back to the root page before the archive is requested. The loop also ends when pop()
    // refuses, which keeps it from spinning on a page that will not close.
    if (Navigator* nav = Navigator::of(this))
        while (nav->depth() > 1 && nav->pop()) {
        }
    (void)bloc->editor().archiveCustomer(*customer);
}

} // namespace olp
