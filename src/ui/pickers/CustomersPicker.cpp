/*
 * Shows customers with address, balance and location count, and lets the user pick one or several.
 * Search results are filtered and sorted into offered_, redraw chooses between that list and the
 * picked one for shown_, and the grid binds its cards from shown_. A tap goes through tap(), which
 * either reports one customer and closes, or changes selection_ and redraws. With several picks,
 * the caller hears of each tap, or only of "Done" when the header bar is present.
 */
#include "ui/pickers/CustomersPicker.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "models/Money.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

UICustomerList customersPickerOffered(const UICustomerList& customers)
{
    UICustomerList out;
    for (const auto& c : customers)
        if (c && c->active)
            out.push_back(c);
    // The sort comes after the filter because its key function reads the title without a null
    // check.
    sortByLowerText(out, [](const auto& c) { return c->title; });
    return out;
}

QString customerAddressLine(const UICustomer& customer)
{
    QStringList parts;
    // With address1 "12 Main St", city "Austin" and zip code "78701", the result is "12 Main St,
    // Austin, 78701". Only truly empty parts are skipped; one made of spaces stays.
    for (const QString& p : {customer.address1, customer.address2, customer.address3, customer.city, customer.zipCode})
        if (!p.isEmpty())
            parts << p;
    return parts.join(QStringLiteral(", "));
}

CustomerBalanceLine customerBalanceLine(double balance)
{
    CustomerBalanceLine line;
    // The sign moves into the label and the amount is formatted without it: -25.5 gives "Owes"
    // with the text for 25.5, while 0 gives "Credit".
    line.owes = balance < 0;
    line.label = line.owes ? QStringLiteral("Owes") : QStringLiteral("Credit");
    line.amount = currencyText(std::fabs(balance));
    return line;
}

// ---- the picker ------------------------------------------------------------------------

CustomersPickerCard::CustomersPickerCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    title_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(18, Qt::black, 600), 1, content);
    title_->setObjectName(QStringLiteral("customerTitle"));
    address_ = new QLabel(content);
    address_->setObjectName(QStringLiteral("customerAddress"));
    address_->setWordWrap(true);
    ZizidTheme::appText(16, QColor(pickerColors::kSecondary), 500).applyTo(address_);
    auto* sales = new QLabel(QStringLiteral("Sales 30d -"), content);
    ZizidTheme::appText(16, Qt::black, 500).applyTo(sales);
    balance_ = new QLabel(content);
    balance_->setObjectName(QStringLiteral("customerBalance"));
    balance_->setTextFormat(Qt::RichText);
    ZizidTheme::appText(16, Qt::black, 500).applyTo(balance_);
    left->addWidget(title_);
    left->addWidget(address_);
    left->addSpacing(8);
    left->addWidget(sales);
    left->addSpacing(8);
    left->addWidget(balance_);
    // The text column and the code share the width 7 to 3.
    top->addLayout(left, 7);
    code_ = new QLabel(content);
    code_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ZizidTheme::appText(16, QColor(pickerColors::kSecondary), 500).applyTo(code_);
    top->addWidget(code_, 3, Qt::AlignTop);
    column->addLayout(top);
    column->addStretch(1);
    locations_ = new QLabel(content);
    locations_->setObjectName(QStringLiteral("customerLocations"));
    ZizidTheme::appText(16, Qt::black, 500).applyTo(locations_);
    column->addWidget(locations_);
    row->addLayout(column, 1);
    mark_ = new PickerCheckMark(PickerCheckMark::ListCircle, content);
    row->addWidget(mark_, 0, Qt::AlignVCenter);
    setChild(content);
}

void CustomersPickerCard::bind(const std::shared_ptr<UICustomer>& customer, bool picked)
{
    customer_ = customer;
    // Remembered so that a tap can ask for the opposite state.
    picked_ = picked;
    title_->setText(customer->title);
    address_->setText(customerAddressLine(*customer));
    const auto line = customerBalanceLine(customer->balance);
    // The label renders rich text, so the amount is escaped before it goes in. The three-argument
    // arg() fills all places in one pass, so a percent sign in the amount cannot be taken for a
    // placeholder.
    balance_->setText(QStringLiteral("<span style=\"color:%1\">%2</span> %3")
                          .arg(line.owes ? QStringLiteral("#DB2800") : QStringLiteral("#4CAF50"), line.label, line.amount.toHtmlEscaped()));
    code_->setText(customer->code);
    locations_->setText(QStringLiteral("Total locations: ") + QString::number(customer->posGroups().size()));
    mark_->setChecked(picked);
}

CustomersPicker::CustomersPicker(UICustomerList preselected, OnPickedList onPickedList, CustomersPickerOptions options, QWidget* parent)
    : QWidget(parent), onPickedList_(std::move(onPickedList)), options_(std::move(options)), selection_(std::move(preselected))
{
    setObjectName(QStringLiteral("customersPicker"));
    const CustomersPickerFeed feed = options_.feed ? *options_.feed : pickerFeeds().customers;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (options_.showAppBar) {
        QList<QWidget*> actions;
        if (options_.multiple) {
            done_ = new PickerTextAction(QStringLiteral("Done"), QColor(pickerColors::kAccent), [this]() {
                // Closed first, then told: the caller applies the list after the picker is gone.
                const UICustomerList picked = selection_.selected();
                // The list and the callback are copied to locals because closing may destroy the
                // picker, and this lambda with it. After closeTopmost nothing may touch members.
                auto callback = onPickedList_;
                closeTopmost(this);
                if (callback)
                    callback(picked);
            });
            actions << done_;
        }
        column->addWidget(new PickerHeaderBar(QString(), actions, true, this));
    }
    auto* panel = new PickerPanel(this);
    column->addWidget(panel, 1);

    items_ = new PickerItemsView(PickerItemsView::Layout::fixedGrid({450, 4, 4, 210}, false, 0), this);
    items_->setBoxFromWindowHeight(true);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new CustomersPickerCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            // The wanted state is the reverse of what the card was last bound with, so cards must
            // be bound again after the selection changes.
            if (card->customer())
                tap(card->customer(), !card->isPicked());
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) {
        const auto& customer = shown_[static_cast<std::size_t>(i)];
        // The mark is looked up in selection_ at bind time; the customer itself does not carry it.
        static_cast<CustomersPickerCard*>(w)->bind(customer, selection_.isPicked(*customer));
    });
    items_->hide();

    // Created before the search, because the search options take this row as the header of the
    // grid.
    onlySelected_ = new PickerCheckRow(QStringLiteral("Only selected"), [this](bool checked) {
        showOnlySelected_ = checked;
        redraw();
    });
    CategorySearchBuilder<UICustomer>::Options searchOptions;
    searchOptions.isFullWidth = true;
    searchOptions.gridHeader = onlySelected_;
    search_ = makePickerSearch<UICustomer>(
        items_, feed.customers,
        [this](const UICustomerList& list) {
            // Kept apart from shown_, so that unticking "Only selected" brings the offered list
            // back without a new delivery.
            offered_ = customersPickerOffered(list);
            redraw();
        },
        searchOptions, panel);
    panel->body()->addWidget(search_, 1);
}

void CustomersPicker::redraw()
{
    // With "Only selected" on, the whole selection is shown: the search text does not narrow it,
    // and picks missing from the offered list appear too.
    shown_ = showOnlySelected_ ? selection_.selected() : offered_;
    items_->setItemCount(static_cast<int>(shown_.size()));
}

void CustomersPicker::tap(const std::shared_ptr<UICustomer>& customer, bool picked)
{
    if (!options_.multiple) {
        // A local copy keeps the callback alive for the whole call, whatever happens to the picker
        // meanwhile. Here the caller is told first and the picker closes afterwards, the reverse
        // of "Done".
        auto callback = onPickedList_;
        if (callback)
            callback(UICustomerList{customer});
        closeTopmost(this);
        return;
    }
    selection_.setPicked(customer, picked);
    // With the header bar, taps stay inside the picker until "Done" reports the final list.
    if (!options_.showAppBar && onPickedList_)
        onPickedList_(selection_.selected());
    // Needed for the marks, and with "Only selected" on it also removes a card that was just
    // unpicked.
    redraw();
}

} // namespace olp
