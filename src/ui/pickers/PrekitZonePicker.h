#pragma once

// PrekitZonePicker: one prekit zone of the active products, or "Add" a new one on
// PrekitZoneEditPicker, which writes it into the product the product editor edits.

#include <functional>
#include <optional>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "core/rx/Subscription.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class PickerItemsView;

// The zones by their lower-case text (stable).
QStringList sortedPrekitZones(QStringList zones);

// A zone tile: the zone's text in bold.
class ProductPrekitZoneCard : public PickerCard {
    Q_OBJECT
public:
    explicit ProductPrekitZoneCard(QWidget* parent = nullptr);
    void bind(const QString& zone);
    QString zone() const { return zone_; }

private:
    QString zone_;
    QLabel* text_ = nullptr;
};

class PrekitZonePicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const QString&)>;
    explicit PrekitZonePicker(OnPicked onPicked, std::optional<ProductsPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    const QStringList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }
    QPushButton* addButton() const { return add_; }

private:
    OnPicked onPicked_;
    ProductsPickerFeed feed_;
    QStringList shown_;
    PickerItemsView* items_ = nullptr;
    QPushButton* add_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
