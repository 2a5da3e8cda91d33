/*
 * Offers the purchase orders in progress as a searchable grid of cards and reports the tapped one.
 * Each list that reaches the search callback is filtered and sorted by purchaseOrdersPickerOffered
 * into shown_, and the view's binder then fills cards from shown_ by index. shown_ therefore has
 * to be replaced before the view learns its new item count. A tap closes the picker first and
 * calls the caller's callback afterwards.
 */
#include "ui/pickers/PurchaseOrdersPicker.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIVendor.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/tags/StatusTags.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "utils/DateText.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// A missing vendor and a vendor without a code both give "", so such orders form one group, ahead
// of those with a code.
QString purchaseOrderVendorCode(const UIPurchaseOrder& order)
{
    return order.vendor ? order.vendor->code.value_or(QString()) : QString();
}

} // namespace

UIPurchaseOrderList purchaseOrdersPickerOffered(const UIPurchaseOrderList& orders, const std::optional<int>& skuLocationId)
{
    UIPurchaseOrderList out;
    for (const auto& o : orders) {
        // Null entries are dropped here, which lets the sort below dereference every pointer. The
        // status match is case-sensitive, and an order without a status fails it.
        if (!o || o->status != QStringLiteral("InProgress"))
            continue;
        if (skuLocationId && o->skuLocationId != skuLocationId)
            continue;
        out.push_back(o);
    }
    // Codes compare by character value, not by locale: "", "B", "a" is the resulting order, and
    // "10" comes before "9". Within one code an order without a creation date goes last, because
    // an invalid QDateTime counts as earlier than any valid one.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        const QString ca = purchaseOrderVendorCode(*a);
        const QString cb = purchaseOrderVendorCode(*b);
        if (ca != cb)
            return ca < cb;
        const QDateTime da = a->createdAt.value_or(QDateTime());
        const QDateTime db = b->createdAt.value_or(QDateTime());
        return da > db;
    });
    return out;
}

// A missing status counts as not new. Orders that passed purchaseOrdersPickerOffered have the
// status "InProgress", so their cards get the green label.
bool purchaseOrderStatusIsNew(const std::optional<QString>& status)
{
    return status && status->toLower() == QStringLiteral("new");
}

// ---- the picker ------------------------------------------------------------------------

PurchaseOrderCard::PurchaseOrderCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* top = new QHBoxLayout;
    created_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, QColor(pickerColors::kSecondary), 500), 1, content);
    top->addWidget(created_, 1);
    // Keeps a fixed place in the top row for the status label, which bind replaces each time.
    statusHolder_ = new QWidget(content);
    auto* statusRow = new QHBoxLayout(statusHolder_);
    statusRow->setContentsMargins(0, 0, 0, 0);
    top->addWidget(statusHolder_);
    column->addLayout(top);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // The order of these captions is a contract with bind, which fills values_ by index 0 to 4. A
    // caption added or moved here needs the same change there and in the loop bound.
    const QString labels[] = {QStringLiteral("Vendor:"), QStringLiteral("User:"), QStringLiteral("Purchase order:"),
                              QStringLiteral("Vendor PO:"), QStringLiteral("Order Date:")};
    for (int i = 0; i < 5; ++i) {
        auto* label = new ShrinkToFitLabel(labels[i], ZizidTheme::appText(16, QColor(pickerColors::kSecondary), 500), 1, content);
        auto* value = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, Qt::black, 600), 1, content);
        grid->addWidget(label, i, 0);
        grid->addWidget(value, i, 1);
        values_ << value;
    }
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    // Pushes the total to the bottom of the card, whatever height the rows above leave.
    column->addStretch(1);
    total_ = new QLabel(content);
    total_->setObjectName(QStringLiteral("purchaseOrderTotal"));
    ZizidTheme::appText(16, Qt::black, 600).applyTo(total_);
    column->addWidget(total_);
    setChild(content);
}

// Writes every field, using an empty text for a missing value, so a card bound again shows nothing
// of its previous order. The order must not be null.
void PurchaseOrderCard::bind(const std::shared_ptr<UIPurchaseOrder>& order)
{
    order_ = order;
    created_->setText(order->createdAt ? DateFormatter().dateTimeStringWithMonth(*order->createdAt) : QString());
    // The label gets its text and colour through its constructor, so it is rebuilt on each bind.
    // On the first one status_ is null and the delete does nothing; later the delete also takes
    // the old label out of the holder's layout.
    delete status_;
    const QString status = order->status.value_or(QString());
    status_ = new BorderedLabel(status, purchaseOrderStatusIsNew(order->status) ? QColor(pickerColors::kAccent) : QColor(0xFF4CAF50), false,
                                12, 6, statusHolder_);
    statusHolder_->layout()->addWidget(status_);
    values_[0]->setText(order->vendor ? order->vendor->title.value_or(QString()) : QString());
    values_[1]->setText(order->ownerUser ? qs(order->ownerUser->name()) : QString());
    values_[2]->setText(order->poNumber);
    values_[3]->setText(order->vendorPoNumber);
    values_[4]->setText(order->orderDate.value_or(QString()));
    total_->setText(QStringLiteral("Total: ") + currencyTextFromCents(order->totalValue));
}

// Gives eight entries in a fixed order: creation time, status, the five row values and the total.
// Before the first bind the status entry is empty, so the positions do not shift.
QStringList PurchaseOrderCard::shownTexts() const
{
    QStringList out{created_->text(), status_ ? status_->text() : QString()};
    for (auto* v : values_)
        out << v->text();
    out << total_->text();
    return out;
}

PurchaseOrdersPicker::PurchaseOrdersPicker(OnPicked onPicked, std::optional<int> skuLocationId, std::optional<VendorsPickerFeed> feed,
                                           QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), skuLocationId_(skuLocationId)
{
    setObjectName(QStringLiteral("purchaseOrdersPicker"));
    consolePrint(QStringLiteral("[Build] PurchaseOrdersPicker"));
    const VendorsPickerFeed source = feed ? *feed : pickerFeeds().vendors;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    column->addWidget(panel);
    panel->body()->addWidget(new PickerHeaderRow(QStringLiteral("Pick Purchase Order"), true, nullptr, panel));
    items_ = new PickerItemsView(PickerItemsView::Layout::fixedGrid({400, 4, 4, 210}, false, 0), this);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new PurchaseOrderCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            if (!onPicked_ || !card->order())
                return;
            // The picker's page goes first, then the caller hears of the order.
            const auto order = card->order();
            // The order and the callback are copied to locals because closing can destroy the
            // picker and its cards. After closeTopmost neither this nor card may be used.
            auto callback = onPicked_;
            closeTopmost(this);
            callback(order);
        });
        return card;
    });
    // The cast relies on the factory above creating nothing but PurchaseOrderCard, and the index
    // on shown_ matching the view's item count.
    items_->setBinder([this](QWidget* w, int i) { static_cast<PurchaseOrderCard*>(w)->bind(shown_[static_cast<std::size_t>(i)]); });
    // The view is a child of the picker but in no layout at this point; left visible, it could be
    // drawn over the panel.
    items_->hide();
    search_ = makePickerSearch<UIPurchaseOrder>(
        items_, source.uiPurchaseOrders,
        [this](const UIPurchaseOrderList& list) {
            consolePrint(QStringLiteral("[Build] PurchaseOrdersPicker"));
            // Assigned before setItemCount, since the binder reads shown_ as soon as the view asks
            // for a card. An empty result shows the message instead of a count of 0.
            shown_ = purchaseOrdersPickerOffered(list, skuLocationId_);
            if (shown_.empty())
                items_->showMessage(QStringLiteral("There are no purchase orders"));
            else
                items_->setItemCount(static_cast<int>(shown_.size()));
        },
        {}, panel);
    panel->body()->addWidget(search_, 1);
}

} // namespace olp
