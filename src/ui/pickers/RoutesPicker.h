#pragma once

// RoutesPicker: one route, or several, with optional tag chips that pick every shown route
// of the chosen values at once.

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "core/rx/Subscription.h"
#include "models/UIRoute.h"
#include "ui/pickers/PickerFeeds.h"

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;
template <class T>
class CategorySearchBuilder;

// By code, ascending, comparing code units (case counting, no number order); stable.
void sortRoutesByCode(UIRouteList& routes);

// The values the routes hold under the category, each once at its first occurrence.
QStringList routeTagValues(const UIRouteList& routes, const QString& category);

// The value removed when present, else appended.
QStringList toggledTagValue(QStringList values, const QString& value);

// The routes, in the order given, whose tags hold the category with every value among the
// chosen ones.
UIRouteList routesWithTagValues(const UIRouteList& routes, const QString& category, const QStringList& values);

// A route: a round mark (filled dark grey with a check when picked) and the code, in a
// white box. A long code shrinks to fit down to size 12, then ends with an ellipsis; the
// card's tooltip is the whole code.
class RoutePickerCard : public QWidget {
    Q_OBJECT
public:
    explicit RoutePickerCard(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UIRoute>& route, bool picked);
    const std::shared_ptr<UIRoute>& route() const { return route_; }
    bool isPicked() const { return picked_; }
    ShrinkToFitLabel* codeLabel() const { return code_; }

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIRoute> route_;
    bool picked_ = false;
    ShrinkToFitLabel* code_ = nullptr;
};

struct RoutesPickerTags {
    // The category whose values are offered as chips (none: no chips).
    std::optional<QString> tagCategory;
    QStringList selectedTags;
    std::function<void(const QStringList&)> onTagsPicked;
};

class RoutesPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const std::shared_ptr<UIRoute>&)>;
    using OnPickedList = std::function<void(const UIRouteList&)>;

    static RoutesPicker* single(OnPicked onPicked, bool backButton = false, std::optional<RoutesPickerFeed> feed = std::nullopt,
                                QWidget* parent = nullptr);
    static RoutesPicker* multiple(OnPickedList onPickedList, UIRouteList preselected, RoutesPickerTags tags = {},
                                  std::optional<RoutesPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    const UIRouteList& picked() const { return picked_; }
    const QStringList& pickedTags() const { return pickedTags_; }
    const QStringList& tagValues() const { return tagValues_; }
    const UIRouteList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }
    QWidget* tagChips() const { return chips_; }
    // A tag chip's tap, as the chip does it.
    void tapTag(const QString& value);

private:
    RoutesPicker(OnPicked onPicked, OnPickedList onPickedList, UIRouteList preselected, bool backButton, RoutesPickerTags tags,
                 std::optional<RoutesPickerFeed> feed, QWidget* parent);
    void tapRoute(const std::shared_ptr<UIRoute>& route);
    void showChips(bool haveList);

    OnPicked onPicked_;
    OnPickedList onPickedList_;
    UIRouteList picked_;
    RoutesPickerTags tags_;
    QStringList pickedTags_;
    QStringList tagValues_;
    UIRouteList shown_;
    bool haveShown_ = false;
    QWidget* chips_ = nullptr;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UIRoute>* search_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
