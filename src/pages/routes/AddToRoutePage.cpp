/*
 * Lists routes as cards for adding a point of sale to one, and builds the page on which its
 * schedule ranges are then edited. Routes from the bloc's stream pass through the search builder
 * into the shared vector shown_, from which the list's binder makes a card for a row when asked. A
 * tap ends in chooseRoute(), which puts the route and the point of sale into the blocs before
 * pushing scheduleRangesPage().
 */
#include "pages/routes/AddToRoutePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/routes/RoutesBloc.h"
#include "blocs/routes/SchedulesBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"
#include "pages/routes/AddToRouteRules.h"
#include "pages/routes/RouteCardRules.h"
#include "pages/routes/ScheduleItemRanges.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// The cards stand in a 450-wide dialog, so each part keeps its share of the row whatever its
// text: a value wraps onto a second line and then shrinks rather than being cut.
QWidget* fittedValue(const QString& value, const TextStyle& style, const QString& name)
{
    auto* label = new ShrinkToFitLabel(value, style, 2);
    label->setObjectName(name);
    // Ignored drops the text's width hint, so the stretch factors of the row alone decide the
    // width.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The value takes the spare height and the caption keeps its own, so captions line up along the
// bottom of a card.
QWidget* captioned(const QString& value, const QString& caption, const QString& name, const QColor& color = Qt::black)
{
    auto* box = new QWidget();
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(fittedValue(value, ZizidTheme::bodyText(14, 600, color), name), 1);
    auto* below = new ShrinkToFitLabel(caption, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey)), 1);
    below->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    col->addWidget(below);
    return box;
}

// One route as a card. It is a snapshot made at construction and has no update path; a changed
// route needs a new card.
class AddToRouteCard : public QWidget {
public:
    AddToRouteCard(const std::shared_ptr<UIRoute>& route, const std::shared_ptr<UIPos>& pos, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("addToRouteCard"));
        setCursor(Qt::PointingHandCursor);
        auto* content = new QWidget();
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        // A missing point of sale is looked up as id 0.
        const bool contains = routeContainsPos(*route, pos ? pos->id : 0);
        auto* marker = ZizidTheme::label(contains ? QStringLiteral("✓") : QString(), ZizidTheme::bodyText(13, 700, Qt::white));
        marker->setObjectName(contains ? QStringLiteral("routeMarkerOn") : QStringLiteral("routeMarkerOff"));
        marker->setFixedSize(20, 20);
        marker->setAlignment(Qt::AlignCenter);
        // Appended to the label's existing style sheet, since setStyleSheet() replaces the whole
        // sheet and would drop what the theme set.
        marker->setStyleSheet(marker->styleSheet()
                              + (contains ? QStringLiteral("background: #DB2800; border-radius: 10px;")
                                          : QStringLiteral("background: white; border: 1px solid #9E9E9E; border-radius: 10px;")));
        // The marker has a fixed size, so this box takes the row's share in its place and keeps it
        // at the left.
        auto* markerBox = new QWidget();
        markerBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* markerRow = new QHBoxLayout(markerBox);
        markerRow->setContentsMargins(0, 0, 0, 0);
        markerRow->addWidget(marker, 0, Qt::AlignLeft | Qt::AlignVCenter);
        // The stretches add up to 14 (1, 3, 2, 3, 2, 3). With 420 pixels left after the gaps a
        // share is 30, so the marker box gets 30, the code 90 and the point of sale 60.
        row->addWidget(markerBox, 1);
        row->addWidget(fittedValue(route->code, ZizidTheme::bodyText(15, 600, Qt::black), QStringLiteral("routeCardCode")), 3);
        row->addWidget(captioned(pos ? pos->code : QString(), QStringLiteral("POS"), QStringLiteral("routeCardPos")), 2);
        // Only the exact text "Not Assigned" is turned into the red notice; a route without a
        // driver name shows an empty black value.
        const bool noDriver = route->driverName.value_or(QString()) == QStringLiteral("Not Assigned");
        row->addWidget(captioned(noDriver ? QStringLiteral("No assigned") : route->driverName.value_or(QString()), QStringLiteral("Driver"),
                                 QStringLiteral("routeCardDriver"), noDriver ? QColor(0xFFDB2800) : QColor(Qt::black)),
                       3);
        // A missing truck and a truck with an empty code both read "No".
        const QString truck = route->truck && !route->truck->code.isEmpty() ? route->truck->code : QStringLiteral("No");
        row->addWidget(captioned(truck, QStringLiteral("Truck"), QStringLiteral("routeCardTruck")), 2);
        row->addWidget(captioned(route->truck ? route->truck->licensePlate : QString(), QStringLiteral("License plate"),
                                 QStringLiteral("routeCardPlate")),
                       3);
        ZizidCardStyle s;
        s.shadow = true;
        s.padding = QMargins(12, 8, 12, 8);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(0, 0, 0, 0);
        col->addWidget(new ZizidCard(content, s));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QWidget::mouseReleaseEvent(event);
        // Counts as a tap only if the left button is released inside the card, so dragging off it
        // cancels.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

// The list's reusable row: it stays while the binder swaps the card inside it.
class AddToRouteRow : public QWidget {
public:
    explicit AddToRouteRow(QWidget* parent) : QWidget(parent)
    {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(0, 0, 0, 0);
    }
    // Hides QWidget::show() for this type, so a plain show() needs a QWidget pointer or a
    // qualified call.
    void show(QWidget* content)
    {
        while (auto* item = layout_->takeAt(0)) {
            if (auto* w = item->widget()) {
                // Detaching takes the old card off the row at once, while deleteLater() puts off
                // its destruction in case one of its own event handlers is still running.
                w->setParent(nullptr);
                w->deleteLater();
            }
            delete item;
        }
        layout_->addWidget(content);
    }

private:
    QVBoxLayout* layout_;
};

} // namespace

// Returns a page without a parent, to be owned by whoever takes it. Both callers set the route id
// and the point-of-sale id in the schedules bloc before calling. A null point of sale or route
// only leaves its text empty here.
QWidget* scheduleRangesPage(const RoutePageBlocs& blocs, const std::shared_ptr<UIPos>& pos, const std::shared_ptr<UIRoute>& route, std::function<void()> onDone)
{
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("editSchedulePage"));
    page->setAutoFillBackground(true);
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout();
    auto* back = new QPushButton(QStringLiteral("‹"));
    back->setObjectName(QStringLiteral("editScheduleBack"));
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 24px; padding: 8px; }"));
    QObject::connect(back, &QPushButton::clicked, page, [page]() {
        if (Navigator* nav = Navigator::of(page))
            nav->pop();
    });
    bar->addWidget(back);
    auto* title = ZizidTheme::label(QStringLiteral("Edit Schedule"), ZizidTheme::bodyText(20, 500, Qt::black));
    title->setAlignment(Qt::AlignCenter);
    bar->addWidget(title, 1);
    // Done appears only when there is something to call. It does not pop the page itself; leaving
    // is up to onDone.
    if (onDone) {
        auto* done = new QPushButton(QStringLiteral("Done"));
        done->setObjectName(QStringLiteral("editScheduleDone"));
        QObject::connect(done, &QPushButton::clicked, page, [onDone]() { onDone(); });
        bar->addWidget(done);
    }
    col->addLayout(bar);
    // Title "Kiosk" and code "017" give "Kiosk, 017".
    const QString posTitle = pos ? pos->title + QStringLiteral(", ") + pos->code : QString();
    col->addWidget(new ScheduleItemRanges(blocs, posTitle, pos, route ? route->code : QString()), 1);
    return page;
}

// A null point of sale still lists the routes, but chooseRoute() then ignores taps.
AddToRoutePage::AddToRoutePage(RoutePageBlocs blocs, std::shared_ptr<UIPos> pos, Options options, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), pos_(std::move(pos)), options_(std::move(options)), shown_(std::make_shared<std::vector<std::shared_ptr<UIRoute>>>())
{
    setObjectName(QStringLiteral("addToRoutePage"));
    auto* col = new QVBoxLayout(this);
    // The search box and the cards keep 8 from the dialog's sides.
    col->setContentsMargins(8, 0, 8, 0);
    if (options_.showBackButton) {
        auto* back = new QPushButton(QStringLiteral("‹"));
        back->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 24px; text-align: left; padding: 8px; }"));
        connect(back, &QPushButton::clicked, this, [this]() {
            if (Navigator* nav = Navigator::of(this))
                nav->pop();
        });
        col->addWidget(back);
    }
    // Only asks for a reload; the list is fed by uiRoutes() below whether or not this runs.
    if (options_.loadFirst)
        blocs_.routes->reloadRoutes();
    list_ = new LazyListView();
    list_->setObjectName(QStringLiteral("addToRouteList"));
    // Room for a value on two lines above its caption.
    list_->setRowHeight(72);
    list_->setPadding(QMargins(0, 8, 0, 8));
    // The binder and setItems share this vector through a shared pointer, so neither has to reach
    // through the page for it.
    auto shown = shown_;
    auto pos2 = pos_;
    QPointer<AddToRoutePage> self(this);
    list_->setFactory([](QWidget* parent) { return new AddToRouteRow(parent); });
    list_->setBinder([shown, pos2, self](QWidget* widget, int index) {
        // Copies the shared pointer, so the card's tap keeps its route even after the vector is
        // replaced.
        const auto route = (*shown)[static_cast<std::size_t>(index)];
        static_cast<AddToRouteRow*>(widget)->show(new AddToRouteCard(route, pos2, [self, route]() {
            if (self)
                self->chooseRoute(route);
        }, nullptr));
    });
    auto* empty = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13));
    empty->setObjectName(QStringLiteral("addToRouteNoData"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setVisible(false);
    CategorySearchBody<UIRoute> body;
    body.view = list_;
    auto* list = list_;
    // Runs with the routes to display. The vector is replaced before the count is set, because the
    // binder indexes it without a bounds check and a larger count must find its rows there.
    body.setItems = [shown, list, empty](const UIRouteList& routes) {
        *shown = routecard::sortedByCode(routes);
        list->setItemCount(static_cast<int>(shown->size()));
        empty->setVisible(shown->empty());
    };
    col->addWidget(new CategorySearchBuilder<UIRoute>(body, blocs_.routes->uiRoutes(), {}, this), 1);
    // Takes no room while hidden; when shown, it gets two thirds of the stretch and the search
    // part one.
    col->addWidget(empty, 2);
}

// Without a route, its id or a point of sale nothing happens. Otherwise the blocs are filled first
// and the page is pushed last, so it is built after both ids are set. With no navigator the blocs
// are still changed, but no page opens.
void AddToRoutePage::chooseRoute(const std::shared_ptr<UIRoute>& route)
{
    if (!route || !route->id || !pos_)
        return;
    auto schedules = blocs_.schedules;
    schedules->setRouteId(*route->id);
    blocs_.routes->editRoute(*route);
    schedules->setPosId(pos_->id);
    if (Navigator* nav = Navigator::of(this))
        nav->push(scheduleRangesPage(blocs_, pos_, route, options_.onDone));
}

} // namespace olp
