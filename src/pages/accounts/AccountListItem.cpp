#include "pages/accounts/AccountListItem.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/customers/CustomersBloc.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/accounts/AccountDetailsPage.h"
#include "pages/accounts/AccountsRules.h"
#include "pages/accounts/LocationGroupCards.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {


namespace {
constexpr int kRowCardWidth = 230;
constexpr int kRowCardHeight = 96;
constexpr int kRowGap = 8;
constexpr int kRowPadding = 16;
} // namespace

AccountListItem::AccountListItem(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("accountListItem"));
}

int AccountListItem::heightFor(const UICustomer& customer, const std::vector<int>& filterPosIds, bool isMobile, int width)
{
    const int header = isMobile ? 190 : 84;
    const int cards = accountsrules::shownGroupCount(customer, filterPosIds);
    if (cards == 0)
        return header + 2 * kRowPadding + 8;
    const int perRow = std::max(1, (width - 2 * kRowPadding - 16 + kRowGap) / (kRowCardWidth + kRowGap));
    const int rows = (cards + perRow - 1) / perRow;
    return header + 2 * kRowPadding + 8 + 12 + rows * kRowCardHeight + (rows - 1) * kRowGap;
}

void AccountListItem::bind(const std::shared_ptr<UICustomer>& customer, const std::vector<int>& filterPosIds, bool typeFilterSet,
                           bool isMobile)
{
    customer_ = customer;
    // Rows come back to the same accounts keystroke after keystroke: a row that would
    // show just what it shows keeps its widgets.
    Shown next;
    next.customer = customer_.get();
    next.hidden = !customer_ || accountsrules::rowHidden(*customer_, filterPosIds, typeFilterSet);
    std::vector<LocationGroup> groups;
    if (!next.hidden) {
        next.isMobile = isMobile;
        next.title = customer_->title;
        next.code = customer_->code;
        next.address = accountsrules::addressLine(*customer_);
        next.balance = customer_->balance;
        next.credit = customer_->credit;
        groups = accountsrules::shownGroups(*customer_, filterPosIds);
        for (const auto& group : groups) {
            QStringList card{group.location ? qs(group.location->title()) : QString()};
            for (const auto& pos : group.poses)
                if (filterPosIds.empty() || std::find(filterPosIds.begin(), filterPosIds.end(), pos->id) != filterPosIds.end())
                    card << pos->code;
            next.cards << card;
        }
    }
    if (built_ && next == shown_)
        return;
    built_ = true;
    shown_ = std::move(next);

    delete layout();
    for (auto* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    cards_ = 0;
    moreInfo_ = nullptr;
    if (shown_.hidden)
        return;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 4, 8, 4);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("accountPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#accountPanel { background: white; border-radius: 16px; }"));
    outer->addWidget(panel);
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(kRowPadding, kRowPadding, kRowPadding, kRowPadding);
    col->setSpacing(8);

    auto* top = new QHBoxLayout();
    top->addWidget(accountCodeBadge(customer_->code, panel), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->addWidget(ZizidTheme::label(customer_->title, ZizidTheme::bodyText(16, 500, Qt::black), panel));
    texts->addWidget(ZizidTheme::label(shown_.address, ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)), panel));
    texts->addStretch();
    top->addLayout(texts, 1);
    QBoxLayout* moneyBox = isMobile ? static_cast<QBoxLayout*>(new QVBoxLayout()) : static_cast<QBoxLayout*>(new QHBoxLayout());
    moneyBox->setSpacing(8);
    auto money = [panel](double units) {
        return ZizidTheme::label(currencyText(units),
                                 ZizidTheme::bodyText(16, 500, QColor(units >= 0 ? ZizidTheme::kGreen : ZizidTheme::kBrand)), panel);
    };
    moneyBox->addWidget(ZizidTheme::label(QStringLiteral("Balance"), ZizidTheme::bodyText(16, 500, Qt::black), panel));
    moneyBox->addWidget(money(customer_->balance));
    moneyBox->addWidget(ZizidTheme::label(QStringLiteral("Credit"), ZizidTheme::bodyText(16, 500, Qt::black), panel));
    moneyBox->addWidget(money(customer_->credit));
    moneyBox->addSpacing(8);
    moreInfo_ = new QPushButton(QStringLiteral("More info  \u203A"), panel);
    moreInfo_->setObjectName(QStringLiteral("moreInfo"));
    moreInfo_->setCursor(Qt::PointingHandCursor);
    moreInfo_->setStyleSheet(ZizidTheme::themed(QStringLiteral(
        "QPushButton { color: $brand; border: 1px solid $grey300; border-radius: 8px; padding: 6px 10px; font-size: 14px; font-weight: 500; background: white; }")));
    connect(moreInfo_, &QPushButton::clicked, this, [this]() { openDetails(); });
    moneyBox->addWidget(moreInfo_);
    top->addLayout(moneyBox);
    col->addLayout(top);
    auto* divider = new QFrame(panel);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    col->addWidget(divider);

    if (!groups.empty()) {
        auto* flowBox = new QWidget(panel);
        auto* flow = new FlowLayout(flowBox, kRowGap);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const auto& group : groups)
            flow->addWidget(new CompactLocationGroupCard(group, filterPosIds, flowBox));
        cards_ = static_cast<int>(groups.size());
        col->addWidget(flowBox);
    }
    col->addStretch();
}

void AccountListItem::openDetails()
{
    if (!customer_)
        return;
    blocProvider().customers()->selectCurrentCustomerId(customer_->id);
    if (Navigator* nav = Navigator::of(this))
        nav->push(new AccountDetailsPage(customer_));
}

} // namespace olp
