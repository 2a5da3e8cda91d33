#pragma once

// TagPicker ("Pick Tag"): one tag value of the products the point-of-sale view shows,
// grouped by category. It does not close itself.

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "core/rx/Subscription.h"
#include "ui/pickers/FixedHeightGrid.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace olp {

// The category header: the first character upper-cased, the rest as it is, then ":".
QString tagPickerCategoryHeader(const QString& category);

// A tag value, centred and bold.
class TagCard : public PickerCard {
    Q_OBJECT
public:
    TagCard(const QString& value, std::function<void(const QString&)> onPicked, QWidget* parent = nullptr);
    QString value() const { return value_; }

private:
    QString value_;
};

// Children placed by a fixed-height grid, as high as all its rows (it does not scroll).
class FixedHeightGridBox : public QWidget {
    Q_OBJECT
public:
    explicit FixedHeightGridBox(FixedHeightGrid grid, QWidget* parent = nullptr);
    void addTile(QWidget* tile);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    FixedHeightGrid grid_;
    QList<QWidget*> tiles_;
};

class TagPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const QString&)>;
    explicit TagPicker(OnPicked onPicked, std::optional<LocationInfoPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    // The category headers shown, in order.
    QStringList headers() const;
    bool isWaiting() const;

private:
    void showTags(const TagValuesByCategory& tags);

    OnPicked onPicked_;
    LocationInfoPickerFeed feed_;
    QScrollArea* scroll_ = nullptr;
    QWidget* list_ = nullptr;
    QWidget* waiting_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
