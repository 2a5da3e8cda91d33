/*
 * Shows one account as a reusable row: binding works out what the row should show, compares it
 * with what it shows now, and touches widgets only where the two differ. The frame is built on the
 * first visible bind and again when the phone layout changes, while finished boxes of location
 * cards are kept and swapped in and out of the column. The height is computed without a row, from
 * the customer and the width alone, so its numbers have to agree with the margins and gaps used
 * when the widgets are made.
 */
#include "pages/accounts/AccountListItem.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/accounts/AccountDetailsPage.h"
#include "pages/accounts/AccountsRules.h"
#include "pages/accounts/CompactLocationGroupCard.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {


namespace {
// The card gap is used both for measuring in heightFor and for the flow layout in bind, so the two
// stay in step when it changes.
constexpr int kRowGap = 8;
// The panel's inner margin on all four sides; heightFor takes it twice from the width and adds it
// twice to the height.
constexpr int kRowPadding = 16;
} // namespace

AccountListItem::AccountListItem(std::shared_ptr<CustomersBloc> customers, std::shared_ptr<PointOfSalesBloc> poses, std::shared_ptr<EquipmentBloc> equipment, QWidget* parent)
    : QWidget(parent), customers_(std::move(customers)), poses_(std::move(poses)), equipment_(std::move(equipment))
{
    setObjectName(QStringLiteral("accountListItem"));
}

// Wraps the cards on paper. At width 400, 400 - 32 - 16 leaves 352: of two cards 180 wide the
// first moves x to 188, and 188 + 180 = 368 no longer fits, so there are two rows. On a wide
// layout that makes 84 + 32 + 8 + 12 + 8 = 144 plus two card heights.
int AccountListItem::heightFor(const UICustomer& customer, const std::vector<int>& filterPosIds, bool isMobile, int width)
{
    const int header = isMobile ? 190 : 84;
    // Every row's height is asked for each list a search shows: the counts go into one
    // list kept for it.
    thread_local std::vector<int> counts;
    accountsrules::compactCardPosCountsInto(customer, filterPosIds, counts);
    // The cards flow left to right and wrap, as the row's flow layout places them.
    const int available = std::max(1, width - 2 * kRowPadding - 16);
    int rows = counts.empty() ? 0 : 1;
    int x = 0;
    for (int n : counts) {
        const int w = CompactLocationGroupCard::widthFor(n);
        // Testing x > 0 gives a card wider than the row a line of its own, without counting an
        // empty line before it.
        if (x > 0 && x + w > available) {
            ++rows;
            x = 0;
        }
        x += w + kRowGap;
    }
    // The 8 is the outer layout's margin of 4 above and 4 below the panel.
    if (rows == 0)
        return header + 2 * kRowPadding + 8;
    return header + 2 * kRowPadding + 8 + 12 + rows * CompactLocationGroupCard::kHeight + (rows - 1) * kRowGap;
}

void AccountListItem::bind(const std::shared_ptr<UICustomer>& customer, const std::vector<int>& filterPosIds, bool typeFilterSet,
                           bool isMobile)
{
    customer_ = customer;
    // Rows come back to the same accounts keystroke after keystroke: a row that would
    // show just what it shows keeps its widgets.
    Shown next;
    // The address serves as the account's identity. The previous account was still owned by
    // customer_ when the new one was passed in, so two different accounts cannot share an address
    // here.
    next.customer = customer_.get();
    // A missing customer counts as hidden, and the test comes first so that rowHidden never gets a
    // null. A hidden row leaves the remaining fields at their defaults.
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
            // Each card becomes a flat list: the location's title, empty when there is no
            // location, then four entries per listed point of sale. An active one at level 3 ends
            // in "3", an inactive one in "inactive", so a change of level there makes no new
            // cards.
            QStringList card{group.location ? qs(group.location->title()) : QString()};
            // What the point-of-sale cards show of each, so that cards kept for the
            // account are shown again only while they still tell the same.
            for (const auto& pos : group.poses)
                if (accountsrules::compactCardShows(*pos, filterPosIds))
                    card << pos->code << pos->title << pos->referenceImageUrl
                         << (pos->active ? QString::number(pos->productLevel) : QStringLiteral("inactive"));
            next.cards << card;
        }
    }
    if (built_ && next == shown_)
        return;
    // These comparisons need the old shown_, so they come before next is moved into it.
    const bool sameCards = built_ && next.cards == shown_.cards;
    const bool sameCode = built_ && next.code == shown_.code;
    // A row that has been hidden since it was made has no panel yet, because the hidden branch
    // below returns before building one.
    const bool rebuild = !panel_ || next.isMobile != shown_.isMobile;
    built_ = true;
    shown_ = std::move(next);
    if (shown_.hidden) {
        if (panel_)
            panel_->hide();
        return;
    }
    // Another account at this place fills the same widgets; only its cards (and a new
    // code's badge) are made again, and only when they differ.
    if (rebuild)
        buildFrame();
    else if (!sameCode) {
        // Deleting the badge also takes it out of the layout; its successor goes in at index 0 to
        // stay left of the texts.
        delete badge_;
        badge_ = accountCodeBadge(shown_.code, panel_);
        top_->insertWidget(0, badge_, 0, Qt::AlignTop);
    }
    panel_->show();
    title_->setText(shown_.title);
    address_->setText(shown_.address);
    // Green from zero up, red below: the label's colour lives in its style sheet, which a
    // palette would not override.
    auto money = [](QLabel* label, double units) {
        label->setText(currencyText(units));
        // A style sheet set again polishes the label again, even when it is the same.
        const QString style = QStringLiteral("color:%1;").arg(QColor(units >= 0 ? ZizidTheme::kGreen : ZizidTheme::kBrand).name());
        if (label->styleSheet() != style)
            label->setStyleSheet(style);
    };
    money(balance_, shown_.balance);
    money(credit_, shown_.credit);
    if (rebuild || !sameCards) {
        // Taking the box out of the layout does not delete it: it stays a hidden child of the
        // panel, ready to be shown again through kept_.
        if (cardsBox_) {
            column_->removeWidget(cardsBox_);
            cardsBox_->hide();
        }
        cardsBox_ = nullptr;
        cards_ = 0;
        if (!groups.empty()) {
            const auto kept = std::find_if(kept_.begin(), kept_.end(), [this](const KeptCards& k) {
                return k.customer == customer_ && k.cards == shown_.cards;
            });
            if (kept != kept_.end()) {
                // A hit moves to the end and the others keep their order: with A B C D, finding B
                // gives A C D B. The front therefore stays the one shown longest ago.
                std::rotate(kept, kept + 1, kept_.end());
            } else {
                auto* box = new QWidget(panel_);
                auto* flow = new FlowLayout(box, kRowGap);
                flow->setContentsMargins(0, 0, 0, 0);
                for (const auto& group : groups)
                    flow->addWidget(new CompactLocationGroupCard(*customer_, group, filterPosIds, box));
                kept_.push_back(KeptCards{customer_, shown_.cards, box, static_cast<int>(groups.size())});
                // The seventh box pushes out the first. The one just made is at the back, so it is
                // not the one deleted.
                if (kept_.size() > kKeptCards) {
                    delete kept_.front().box;
                    kept_.erase(kept_.begin());
                }
            }
            cardsBox_ = kept_.back().box;
            cards_ = kept_.back().count;
            // Goes in before the closing stretch: with the top line, divider and stretch the count
            // is 3, and the box lands at index 2.
            column_->insertWidget(column_->count() - 1, cardsBox_);
            cardsBox_->show();
        }
    }
}

void AccountListItem::buildFrame()
{
    // A widget holds one layout at a time, so the old one has to go before a new one is made. On
    // the first build there is none, and deleting null does nothing.
    delete layout();
    for (auto* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    cardsBox_ = nullptr;
    cards_ = 0;
    // The kept boxes were children of the panel just deleted, so their pointers must not outlive
    // it.
    kept_.clear();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 4, 8, 4);
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("accountPanel"));
    panel_->setAttribute(Qt::WA_StyledBackground);
    // The selector by name keeps the white background and round corners off the labels inside the
    // panel.
    panel_->setStyleSheet(QStringLiteral("#accountPanel { background: white; border-radius: 16px; }"));
    outer->addWidget(panel_);
    column_ = new QVBoxLayout(panel_);
    column_->setContentsMargins(kRowPadding, kRowPadding, kRowPadding, kRowPadding);
    column_->setSpacing(8);

    top_ = new QHBoxLayout();
    badge_ = accountCodeBadge(shown_.code, panel_);
    top_->addWidget(badge_, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    title_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 500, Qt::black), panel_);
    texts->addWidget(title_);
    address_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)), panel_);
    texts->addWidget(address_);
    texts->addStretch();
    top_->addLayout(texts, 1);
    // The phone layout stacks balance, credit and button, which is why heightFor gives its header
    // 190 instead of 84.
    QBoxLayout* moneyBox = shown_.isMobile ? static_cast<QBoxLayout*>(new QVBoxLayout()) : static_cast<QBoxLayout*>(new QHBoxLayout());
    moneyBox->setSpacing(8);
    moneyBox->addWidget(ZizidTheme::label(QStringLiteral("Balance"), ZizidTheme::bodyText(16, 500, Qt::black), panel_));
    balance_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 500, Qt::black), panel_);
    moneyBox->addWidget(balance_);
    moneyBox->addWidget(ZizidTheme::label(QStringLiteral("Credit"), ZizidTheme::bodyText(16, 500, Qt::black), panel_));
    credit_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 500, Qt::black), panel_);
    moneyBox->addWidget(credit_);
    moneyBox->addSpacing(8);
    moreInfo_ = new QPushButton(QStringLiteral("More info  \u203A"), panel_);
    moreInfo_->setObjectName(QStringLiteral("moreInfo"));
    moreInfo_->setCursor(Qt::PointingHandCursor);
    moreInfo_->setStyleSheet(ZizidTheme::themed(QStringLiteral(
        "QPushButton { color: $brand; border: 1px solid $grey300; border-radius: 8px; padding: 6px 10px; font-size: 14px; font-weight: 500; background: white; }")));
    // The click reads customer_ when it happens, so this one connection serves whichever account
    // the row is bound to by then.
    connect(moreInfo_, &QPushButton::clicked, this, [this]() { openDetails(); });
    moneyBox->addWidget(moreInfo_);
    top_->addLayout(moneyBox);
    column_->addLayout(top_);
    auto* divider = new QFrame(panel_);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    column_->addWidget(divider);
    // This stretch has to stay the last item, as bind places the cards just before it.
    column_->addStretch();
}

void AccountListItem::openDetails()
{
    if (!customer_)
        return;
    // The selection is made before the page is constructed, and it is made even when no navigator
    // is found.
    customers_->balance().selectCurrentCustomerId(customer_->id);
    if (Navigator* nav = Navigator::of(this))
        nav->push(new AccountDetailsPage(customer_, customers_, poses_, equipment_));
}

} // namespace olp
