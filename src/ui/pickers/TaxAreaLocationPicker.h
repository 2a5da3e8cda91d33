/*
 * Declares a grid picker for place names and the card that fills it, where the list shown is
 * derived from tax areas rather than taken from the feed as it stands.
 */
#pragma once

// TaxAreaLocationPicker: one state, county or city name among those of the active tax
// areas. The caller closes it.

#include <functional>
#include <optional>

#include <QStringList>
#include <QWidget>

#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/pickers/TaxPickerRules.h"

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;
template <class T>
class CategorySearchBuilder;

// A name, centred.
class TaxAreaLocationCard : public PickerCard {
    Q_OBJECT
public:
    explicit TaxAreaLocationCard(QWidget* parent = nullptr);
    void bind(const QString& text);
    // Gives the last bound name, and an empty string before the first bind().
    QString text() const { return text_; }

private:
    QString text_;
    ShrinkToFitLabel* label_ = nullptr;
};

class TaxAreaLocationPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const QString&)>;
    TaxAreaLocationPicker(OnPicked onPicked, TaxAreaLocationType locationType, std::optional<TaxesPickerFeed> feed = std::nullopt,
                          QWidget* parent = nullptr);

    const QStringList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    OnPicked onPicked_;
    TaxAreaLocationType type_;
    // Entry i is the text of grid item i, so it has to change together with the item count of
    // items_.
    QStringList shown_;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UITaxArea>* search_ = nullptr;
};

} // namespace olp
