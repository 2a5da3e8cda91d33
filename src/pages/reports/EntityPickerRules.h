#pragma once

// The records the entity picker lists, as it lists them: what each reports and is sorted
// and found by, the rate text of a commission item, the order and the search.

#include <functional>
#include <optional>
#include <vector>

#include <QString>

class QWidget;

namespace olp {

class UICommissionSubsidyItem;

namespace entitypicker {

// One record as the picker lists it: what it reports and what it is sorted and found by.
struct Item {
    int id = 0;
    std::optional<QString> title;
    std::optional<QString> sortKey;
    QString text;
    QString subtitle;
    // The record's own card given the tap, for kinds that have one; a plain card otherwise.
    std::function<QWidget*(std::function<void()> onTap)> makeCard;
    // What the record's card does after reporting the pick, from the page that opened the
    // picker (a warehouse opens its page); none for most kinds.
    std::function<void(QWidget* from)> afterPick = nullptr;
};

// The rate of a commission or subsidy item: "5.00%" for a percentage, else the amount in
// the locale's currency ("$0.25"); empty without a rate.
QString commissionItemRateText(const UICommissionSubsidyItem& item);

// Sorted by key as plain text (upper case before lower case), items without a key last;
// "products" and "tax_items" keep their order.
void sortItems(const QString& entityName, std::vector<Item>& items);
// The items whose text or subtitle holds the search text (without regard to case).
std::vector<Item> matching(const std::vector<Item>& items, const QString& search);

} // namespace entitypicker

} // namespace olp
