/*
 * Lays out one location as a fixed-size card: a header with marker, title and address, and below
 * it a row of point-of-sale cards. The constructor first picks the points of sale to show, because
 * their number sets the width through widthFor, and only then builds the widgets.
 */
#include "pages/accounts/CompactLocationGroupCard.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "pages/accounts/AccountsRules.h"
#include "pages/accounts/LocationMarker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

namespace {

// Used both by widthFor and as the row's spacing; the two must stay equal for the cards to fit the
// fixed width.
constexpr int kCompactGap = 24;

} // namespace

int CompactLocationGroupCard::widthFor(int posCount)
{
    const int n = std::max(0, posCount);
    // Three cards give 3 * 200 + 2 * 24 + 16 = 664; no cards, or a negative count, give 16, which
    // is the left and right margin of 8 each.
    return n * PosCard::kWidth + std::max(0, n - 1) * kCompactGap + 16;
}

CompactLocationGroupCard::CompactLocationGroupCard(const UICustomer& customer, const LocationGroup& group,
                                                   const std::vector<int>& filterPosIds, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("compactLocationCard"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#compactLocationCard { background: $grey100; border-radius: 16px; }")));
    // A group without a location gets an empty one, so its title and address come out blank.
    const customers::Location location = group.location.value_or(customers::Location());
    title_ = qs(location.title());
    address_ = accountsrules::locationCardAddress(location);
    std::vector<std::shared_ptr<UIPos>> shown;
    for (const auto& pos : group.poses)
        if (pos && accountsrules::compactCardShows(*pos, filterPosIds))
            shown.push_back(pos);
    const int width = widthFor(static_cast<int>(shown.size()));
    setFixedSize(width, kHeight);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 4, 8, 4);
    col->setSpacing(4);
    auto* header = new QHBoxLayout();
    header->setSpacing(6);
    header->addWidget(LocationMarker::forCustomer(customer.code, this), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(0);
    auto* title = new ShrinkToFitLabel(title_, ZizidTheme::bodyText(16, 500, Qt::black), 1, this);
    texts->addWidget(title);
    auto* address = new ShrinkToFitLabel(address_, ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)), 1, this);
    texts->addWidget(address);
    header->addLayout(texts, 1);
    auto* headerBox = new QWidget(this);
    // This height is the 50 in kHeight, as the column's margins and spacing are its 4s; change
    // them together.
    headerBox->setFixedHeight(50);
    headerBox->setLayout(header);
    header->setContentsMargins(0, 0, 0, 0);
    col->addWidget(headerBox);
    auto* row = new QHBoxLayout();
    row->setSpacing(kCompactGap);
    for (const auto& pos : shown) {
        auto* card = new PosCard(pos, this);
        row->addWidget(card);
        // cards_ and codes_ grow side by side, so the same index means the same point of sale in
        // both.
        cards_ << card;
        codes_ << pos->code;
    }
    row->addStretch(1);
    col->addLayout(row);
    col->addStretch(1);
}

} // namespace olp
