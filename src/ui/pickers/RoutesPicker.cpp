/*
 * Fills a grid with route cards and reports picks, either one route per tap or a growing and
 * shrinking set of them. The search hands over a list, which is kept sorted in shown_; the grid's
 * binder reads shown_ by index to fill the cards. A card tap goes through tapRoute and a tag chip
 * through tapTag, and both end in the caller's callbacks. Whether onPicked_ holds a function
 * decides the mode: with it the picker keeps no picks, without it picked_ is the state that the
 * marks are drawn from.
 */
#include "ui/pickers/RoutesPicker.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ui/pickers/PickerFrame.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/pickers/PickerSelection.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

void sortRoutesByCode(UIRouteList& routes)
{
    // Entries are dereferenced without a check, so the list must hold no null routes. Routes that
    // share a code keep the order they came in.
    std::stable_sort(routes.begin(), routes.end(), [](const auto& a, const auto& b) { return a->code < b->code; });
}

QStringList routeTagValues(const UIRouteList& routes, const QString& category)
{
    QStringList out;
    for (const auto& r : routes) {
        // find gives a null pointer for a route without the category, and that route adds nothing.
        // Routes holding A, B and then B, C give A, B, C.
        if (const QStringList* values = r->tags.find(category))
            for (const auto& v : *values)
                if (!out.contains(v))
                    out << v;
    }
    return out;
}

QStringList toggledTagValue(QStringList values, const QString& value)
{
    // removeOne returns false when the value is absent, which is the case that appends. Toggling A
    // in A, B twice gives B and then B, A, so a value picked again moves to the end.
    if (!values.removeOne(value))
        values << value;
    return values;
}

UIRouteList routesWithTagValues(const UIRouteList& routes, const QString& category, const QStringList& values)
{
    UIRouteList out;
    for (const auto& r : routes)
        if (r->hasTagValues(category, values))
            out.push_back(r);
    return out;
}

// ---- the picker ------------------------------------------------------------------------


namespace {
constexpr int kRouteMarkSize = 22;
} // namespace

RoutePickerCard::RoutePickerCard(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    // The mark is painted, not laid out, so the left margin of 10 + 22 + 10 = 42 keeps the code
    // clear of it.
    row->setContentsMargins(10 + kRouteMarkSize + 10, 0, 10, 0);
    code_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, QColor(0xFF424242), 500), 1, this);
    code_->setObjectName(QStringLiteral("routeCode"));
    row->addWidget(code_, 1);
}

void RoutePickerCard::bind(const std::shared_ptr<UIRoute>& route, bool picked)
{
    route_ = route;
    picked_ = picked;
    code_->setText(route->code);
    setToolTip(route->code);
    // The mark is drawn in paintEvent from picked_, so a change of pick with the same code needs
    // this explicit repaint.
    update();
}

void RoutePickerCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    // Centred vertically: in a card 50 high the mark starts at (50 - 22) / 2 = 14.
    const QRectF mark(10, (height() - kRouteMarkSize) / 2.0, kRouteMarkSize, kRouteMarkSize);
    painter.setPen(QPen(QColor(0xFF9E9E9E), 1.5));
    painter.setBrush(picked_ ? QColor(0xFF424242) : QColor(0xFFE0E0E0));
    painter.drawEllipse(mark);
    if (picked_) {
        // The points are fractions of the mark, so the check keeps its shape if kRouteMarkSize
        // changes.
        QPainterPath check;
        check.moveTo(mark.left() + mark.width() * 0.27, mark.top() + mark.height() * 0.52);
        check.lineTo(mark.left() + mark.width() * 0.43, mark.top() + mark.height() * 0.68);
        check.lineTo(mark.left() + mark.width() * 0.74, mark.top() + mark.height() * 0.36);
        painter.setPen(QPen(QColor(0xFFE0E0E0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(check);
    }
}

void RoutePickerCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // dragging off the card cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

// The callback must hold a function, because an empty one would put the picker in its toggling
// mode.
RoutesPicker* RoutesPicker::single(OnPicked onPicked, bool backButton, std::optional<RoutesPickerFeed> feed, QWidget* parent)
{
    return new RoutesPicker(std::move(onPicked), {}, {}, backButton, {}, std::move(feed), parent);
}

RoutesPicker* RoutesPicker::multiple(OnPickedList onPickedList, UIRouteList preselected, RoutesPickerTags tags,
                                     std::optional<RoutesPickerFeed> feed, QWidget* parent)
{
    return new RoutesPicker({}, std::move(onPickedList), std::move(preselected), false, std::move(tags), std::move(feed), parent);
}

// pickedTags_ copies from the member tags_, as the parameter has been moved from by then. This
// relies on tags_ being declared before pickedTags_ in the class.
RoutesPicker::RoutesPicker(OnPicked onPicked, OnPickedList onPickedList, UIRouteList preselected, bool backButton, RoutesPickerTags tags,
                           std::optional<RoutesPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), onPickedList_(std::move(onPickedList)), picked_(std::move(preselected)),
      tags_(std::move(tags)), pickedTags_(tags_.selectedTags)
{
    setObjectName(QStringLiteral("routesPicker"));
    const RoutesPickerFeed source = feed ? *feed : pickerFeeds().routes;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    column->addWidget(panel);
    if (backButton)
        panel->body()->addWidget(new PickerBackButton(panel), 0, Qt::AlignLeft);

    items_ = new PickerItemsView(PickerItemsView::Layout::fixedGrid({200, 4, 4, 50}, true, 50), this);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new RoutePickerCard(parent);
        // The route is read from the card at tap time, not captured, so a card bound again reports
        // the route it shows now.
        connect(card, &RoutePickerCard::tapped, this, [this, card]() {
            if (card->route())
                tapRoute(card->route());
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) {
        const auto& route = shown_[static_cast<std::size_t>(i)];
        // Picks are matched by id, so a preselected route is marked even if the list holds another
        // object for it. In single mode no card is marked.
        const bool picked = !onPicked_ && containsPickedId(picked_, route->id, [](const auto& r) { return r->id; });
        static_cast<RoutePickerCard*>(w)->bind(route, picked);
    });
    items_->hide();

    CategorySearchBuilder<UIRoute>::Options options;
    options.isFullWidth = true;
    options.isFocusOnSearch = true;
    if (tags_.tagCategory) {
        chips_ = new QWidget;
        chips_->setObjectName(QStringLiteral("routeTagChips"));
        new FlowLayout(chips_, 8);
        options.gridHeaderWithData = chips_;
        options.updateGridHeaderWithData = [this](const UIRouteList* list) { showChips(list != nullptr); };
        // Chip values come from the feed's list and not from shown_, so they do not depend on what
        // the search hands over.
        subscriptions_ += source.routes.listen([this](const UIRouteList& routes) {
            tagValues_ = routeTagValues(routes, *tags_.tagCategory);
            showChips(haveShown_);
        });
    }
    search_ = makePickerSearch<UIRoute>(
        items_, source.routes,
        [this](const UIRouteList& list) {
            haveShown_ = true;
            // The list is const, so a copy is sorted. It must be in place before setItemCount,
            // since the binder indexes shown_.
            shown_ = list;
            sortRoutesByCode(shown_);
            if (shown_.empty())
                items_->showMessage(QStringLiteral("No Data"), 2.0 / 3.0);
            else
                items_->setItemCount(static_cast<int>(shown_.size()));
        },
        options, panel);
    panel->body()->addWidget(search_, 1);
}

void RoutesPicker::showChips(bool haveList)
{
    if (!chips_)
        return;
    auto* flow = chips_->layout();
    while (auto* item = flow->takeAt(0)) {
        // A chip's own click leads here through tapTag, so the chip may still be emitting its
        // signal; deleting it at once would destroy the sender in mid-call.
        if (item->widget())
            item->widget()->deleteLater();
        // takeAt passes ownership of the layout item, and deleting the item does not delete its
        // widget.
        delete item;
    }
    chips_->setVisible(haveList && !tagValues_.isEmpty());
    if (!haveList)
        return;
    for (const auto& value : tagValues_) {
        auto* chip = new PickerChip(value, pickedTags_.contains(value), chips_);
        // The value is captured by copy because tagValues_ can be replaced while the chip exists.
        connect(chip, &QPushButton::clicked, this, [this, value]() { tapTag(value); });
        flow->addWidget(chip);
    }
}

void RoutesPicker::tapTag(const QString& value)
{
    pickedTags_ = toggledTagValue(pickedTags_, value);
    if (tags_.onTagsPicked && onPickedList_ && tags_.tagCategory) {
        // The picks are replaced, not merged: a route tapped by hand stays only if it is shown and
        // matches the chosen tags.
        picked_ = routesWithTagValues(shown_, *tags_.tagCategory, pickedTags_);
        items_->rebind();
        onPickedList_(picked_);
        tags_.onTagsPicked(pickedTags_);
    }
    showChips(haveShown_);
}

void RoutesPicker::tapRoute(const std::shared_ptr<UIRoute>& route)
{
    if (onPicked_) {
        onPicked_(route);
        return;
    }
    // The marks are refreshed before the callback, which receives the whole set of picks and not
    // just the tapped route.
    togglePickedById(picked_, route, [](const auto& r) { return r->id; });
    items_->rebind();
    if (onPickedList_)
        onPickedList_(picked_);
}

} // namespace olp
