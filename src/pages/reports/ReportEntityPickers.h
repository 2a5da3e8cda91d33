#pragma once

// The pickers of a parameter's value: one record of a backend table for a number filter
// on a table's id (the record's id and title go back), or a fixed set for the point-of-
// sale type and for tag filters.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/rx/Stream.h"
#include "core/rx/Subscription.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/reports/DesignerRules.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace olp {

class ReportsBloc;
class UICommissionSubsidy;
class UICommissionSubsidyItem;
class UITaxItem;

namespace entitypicker {

// What the picker lists: the pickers' feeds, with the commission rules and items of the
// commissions bloc and the tax items of the taxes bloc.
struct Feeds : PickerFeeds {
    Feeds(const PickerFeeds& pickers = {}) : PickerFeeds(pickers) {}
    // The registry's feeds and blocs.
    static Feeds ofRegistry();

    struct {
        rx::Stream<std::vector<std::shared_ptr<UICommissionSubsidy>>> rules;
        rx::Stream<std::vector<std::shared_ptr<UICommissionSubsidyItem>>> items;
    } commissions;
    rx::Stream<std::vector<std::shared_ptr<UITaxItem>>> taxItems;
};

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
// The records of an entity table from the feeds; a table the picker does not serve lists
// the routes; one it knows but has no list for yet lists nothing.
rx::Stream<std::vector<Item>> itemsFor(const QString& entityName, const Feeds& feeds);

} // namespace entitypicker

// One record of the filter's entity table: a search field over cards; a tap reports the
// record's id and title.
class EntityPicker : public QWidget {
    Q_OBJECT
public:
    EntityPicker(const QString& entityName, std::function<void(int id, const std::optional<QString>& title)> onSelect,
                 const entitypicker::Feeds& feeds, QWidget* parent = nullptr);
    QLineEdit* searchField() const { return search_; }
    // The texts of the cards shown, in order.
    QStringList shownTexts() const;
    // Taps the card with that text; false when none shows it.
    bool tap(const QString& text);
    QLabel* noData() const { return noData_; }
    // The widget whose page a picked record's own page opens above (the picker itself sits
    // in a dialog that the pick closes).
    void setRecordPagesFrom(QWidget* from) { recordPagesFrom_ = from; }

private:
    void rebuild();
    void pick(const entitypicker::Item& item);

    QString entityName_;
    std::function<void(int, const std::optional<QString>&)> onSelect_;
    std::vector<entitypicker::Item> items_;
    std::vector<entitypicker::Item> shown_;
    QLineEdit* search_ = nullptr;
    QVBoxLayout* cards_ = nullptr;
    QWidget* scroll_ = nullptr;
    QLabel* noData_ = nullptr;
    QPointer<QWidget> recordPagesFrom_;
    rx::SubscriptionBag subscriptions_;
};

// The point-of-sale types for "points_of_sale.pos_type", the tag values for a tag filter
// (the tags of the record kind last selected in the reports bloc), an empty box otherwise.
class StaticEntityPicker : public QWidget {
    Q_OBJECT
public:
    using OnSelect = std::function<void(const std::optional<QString>& type, const std::optional<designer::TagSelection>& tags)>;
    StaticEntityPicker(const QString& name, std::shared_ptr<ReportsBloc> bloc, OnSelect onSelect, QWidget* parent = nullptr);
    QWidget* content() const { return content_; }

private:
    std::shared_ptr<designer::TagSelection> tags_ = std::make_shared<designer::TagSelection>();
    QWidget* content_ = nullptr;
};

} // namespace olp
