#pragma once

// EnityPicker: the entities of one kind whose price placements the price adjustment
// changes, reporting the selection at every change; product families in single selection,
// which closes the picker.

#include <functional>
#include <optional>
#include <set>

#include <QString>
#include <QWidget>

#include "core/rx/Subscription.h"
#include "models/ProductPriceEntity.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;
class QLineEdit;

namespace olp {

class PickerItemsView;
class ToTopButton;

// The point-of-sale types among the entities, in declaration order; those without a type
// are left out.
std::vector<PosType> enityPickerPosTypes(const ProductPriceEntityList& entities);

// The type chip's label: the type's name in sentence case ("Non revenue").
QString enityPickerPosTypeLabel(PosType type);

// What EnityPicker keeps and shows.
class EnityPickerState {
public:
    explicit EnityPickerState(ProductPriceEntityList preselected = {}) : picked_(std::move(preselected)) {}

    // The list drawn for a delivered list: without the excluded types (also dropped from
    // the picked list), narrowed by the search text (trimmed, lower-cased, in title or
    // subtitle), by title in character-code order (stable). Remembered as the shown list.
    const ProductPriceEntityList& show(const ProductPriceEntityList& delivered, const QString& searchText);

    const ProductPriceEntityList& shown() const { return shown_; }
    const ProductPriceEntityList& picked() const { return picked_; }
    bool allPicked() const { return allPicked_; }
    const std::set<PosType>& excludedTypes() const { return excluded_; }
    bool isPicked(const ProductPriceEntity& entity) const;

    // A card in multiple selection: toggled by id (removed, or appended at the end).
    void tap(const ProductPriceEntity& entity);
    // "Select All" / "Deselect All ": the flag flips; on, the picked list becomes the shown
    // list; off, it empties (also of entities the search hides).
    void toggleAll();
    // A type chip: the type leaves or joins the excluded ones; picked entities of an
    // excluded type are dropped.
    void toggleExcludedType(PosType type);

private:
    void dropExcludedPicks();

    ProductPriceEntityList picked_;
    ProductPriceEntityList shown_;
    std::set<PosType> excluded_;
    bool allPicked_ = false;
};

// An entity: title over code, and a check when picked.
class ProductPriceEntityCard : public PickerCard {
    Q_OBJECT
public:
    explicit ProductPriceEntityCard(QWidget* parent = nullptr);
    void bind(const ProductPriceEntity& entity, bool picked);
    const ProductPriceEntity& entity() const { return entity_; }

private:
    ProductPriceEntity entity_;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QLabel* check_ = nullptr;
};

struct EnityPickerOptions {
    bool singleSelection = false;
    std::function<void()> onBack;
    std::optional<PriceEntitiesPickerFeed> feed;
};

// Opens with `preselected` marked: the price page replaces its choice of this kind with
// every list reported, so opening unmarked would lose the earlier picks.
class EnityPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const ProductPriceEntityList&)>;
    EnityPicker(ProductPriceEntityType entityType, OnPicked onPicked, ProductPriceEntityList preselected = {},
                EnityPickerOptions options = {}, QWidget* parent = nullptr);

    const EnityPickerState& state() const { return state_; }
    PickerItemsView* items() const { return items_; }
    QLineEdit* searchField() const { return search_; }
    QPushButton* selectAllChip() const { return selectAll_; }
    QWidget* typeChips() const { return typeChips_; }
    ToTopButton* toTopButton() const { return toTop_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    void showTypeChips();

    ProductPriceEntityType type_;
    OnPicked onPicked_;
    EnityPickerOptions options_;
    EnityPickerState state_;
    std::optional<ProductPriceEntityList> delivered_;
    std::vector<PosType> types_;
    QLineEdit* search_ = nullptr;
    QPushButton* selectAll_ = nullptr;
    QWidget* typeChips_ = nullptr;
    QWidget* typeCard_ = nullptr;
    PickerItemsView* items_ = nullptr;
    ToTopButton* toTop_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
