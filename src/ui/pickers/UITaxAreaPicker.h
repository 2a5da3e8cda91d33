#pragma once

// UITaxAreaPicker: one tax area. The caller closes it.

#include <functional>
#include <optional>

#include <QWidget>

#include "models/UITax.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

namespace olp {

class BorderedLabel;
class PickerItemsView;
class ShrinkToFitLabel;
template <class T>
class CategorySearchBuilder;

// A tax area: code, description, region line and level label.
class UITaxAreaCard : public PickerCard {
    Q_OBJECT
public:
    explicit UITaxAreaCard(QWidget* parent = nullptr);
    void bind(const UITaxAreaPtr& area);
    const UITaxAreaPtr& area() const { return area_; }
    QStringList shownTexts() const;

private:
    // The card's content for the area, and its level label.
    void taxAreaCard(const UITaxArea& area);
    void taxLevelLabel(const QString& text);

    UITaxAreaPtr area_;
    ShrinkToFitLabel* code_ = nullptr;
    ShrinkToFitLabel* description_ = nullptr;
    ShrinkToFitLabel* region_ = nullptr;
    QWidget* levelHolder_ = nullptr;
    BorderedLabel* level_ = nullptr;
};

class UITaxAreaPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const UITaxAreaPtr&)>;
    explicit UITaxAreaPicker(OnPicked onPicked, std::optional<TaxesPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    const UITaxAreaList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    OnPicked onPicked_;
    UITaxAreaList shown_;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UITaxArea>* search_ = nullptr;
};

} // namespace olp
