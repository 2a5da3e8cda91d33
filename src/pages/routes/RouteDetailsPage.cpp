/*
 * Builds a fixed page frame once and refills its variable parts each time the routes bloc delivers
 * this page's route. The constructor creates the app bar and the empty header, tag and list
 * layouts, then starts listening; show() stores the route and rebuilds those layouts, and
 * showGrid() fills the card grid from the stored route and the current search text. Typing in the
 * search field reruns only showGrid(). Archiving leaves the page first and calls the bloc
 * afterwards, so it must not touch the page once navigation has begun.
 */
#include "pages/routes/RouteDetailsPage.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/routes/RoutesBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"
#include "models/UIVisit.h"
#include "models/UIWarehouse.h"
#include "pages/routes/AddPosPage.h"
#include "pages/routes/RouteDetailsRules.h"
#include "pages/routes/RoutePosCard.h"
#include "pages/routes/RouteProgressBar.h"
#include "pages/routes/RouteTagsLine.h"
#include "pages/routes/RouteTitle.h"
#include "pages/routes/RoutesPages.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/AuditLogWidget.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

// Only builds the frame: route_ and grid_ stay null until the first show(), so the button handlers
// and showGrid() check for that.
RouteDetailsPage::RouteDetailsPage(RoutePageBlocs blocs, int routeId, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), routeId_(routeId)
{
    setObjectName(QStringLiteral("routeDetailsPage"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    title_ = new QLabel();
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title_);
    bar.title = title_;
    auto* addPos = new QPushButton(QStringLiteral("Add POS"));
    addPos->setObjectName(QStringLiteral("addPos"));
    auto* edit = new QPushButton(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("editRoute"));
    for (auto* b : {addPos, edit})
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; color: black; font-size: 18px; padding: 8px; }"));
    connect(edit, &QPushButton::clicked, this, [this]() {
        if (route_)
            openRouteEditor(this, route_, false);
    });
    connect(addPos, &QPushButton::clicked, this, [this]() {
        if (!route_)
            return;
        EditDialogOptions options;
        options.width = 400;
        options.titleText = QStringLiteral("Add POS");
        showEditDialog(new AddPosPage(blocs_, route_), this, std::move(options));
    });
    ArchiveButton::Inputs archive;
    archive.title = QStringLiteral("Route ");
    // The archive button is handed a guarded pointer: QPointer turns null when the page is
    // destroyed, and a late confirmation then does nothing.
    QPointer<RouteDetailsPage> self(this);
    archive.onConfirm = [self]() {
        if (self)
            self->archive();
    };
    archive_ = new ArchiveButton(archive);
    archive_->setObjectName(QStringLiteral("archiveRoute"));
    bar.notCombinedActions = {addPos, edit, archive_};
    col->addWidget(new ZizidAppBar(bar, this));

    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    auto* inner = new QVBoxLayout(body);
    inner->setContentsMargins(16, 16, 16, 16);
    inner->setSpacing(8);
    // header_, tags_ and lists_ are kept as empty slots in the column, so show() can replace their
    // contents without disturbing the order of the sections.
    header_ = new QVBoxLayout();
    header_->setContentsMargins(0, 0, 0, 0);
    inner->addLayout(header_);
    facts_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(15, 400, Qt::black));
    facts_->setObjectName(QStringLiteral("routeFacts"));
    inner->addWidget(facts_);
    tags_ = new QVBoxLayout();
    tags_->setContentsMargins(0, 4, 0, 0);
    inner->addLayout(tags_);
    progress_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(15, 600, Qt::black));
    progress_->setObjectName(QStringLiteral("routeProgress"));
    // The bar above says it; the short form stays for readers of the page.
    progress_->hide();
    inner->addWidget(progress_);
    lists_ = new QVBoxLayout();
    inner->addLayout(lists_);
    inner->addStretch(1);
    scroll->setWidget(body);
    col->addWidget(scroll, 1);

    // Comes last because show() writes to the labels, layouts and archive button created above.
    blocs_.routes->setCurrentRouteId(routeId_);
    blocs_.routes->currentRouteDetails().listen(this, [this](const std::shared_ptr<UIRoute>& route) {
        if (route)
            show(route);
    });
}

void RouteDetailsPage::show(const std::shared_ptr<UIRoute>& route)
{
    // The bloc's current route is shared and can be changed from elsewhere, as openRouteDetails()
    // does; a route other than this page's is dropped. A route without id counts as 0.
    if (route->id.value_or(0) != routeId_)
        return;
    route_ = route;
    title_->setText(QStringLiteral("Route Details"));
    QStringList facts;
    facts << QStringLiteral("Warehouse    ")
                 + (route->warehouse ? route->warehouse->code + QStringLiteral(" (") + route->warehouse->description + QStringLiteral(")")
                                     : QString());
    facts << QStringLiteral("Truck    ") + (route->truck ? route->truck->code : QString());
    facts_->setText(facts.join(QLatin1Char('\n')));
    progress_->setText(QStringLiteral("Today: ") + routeProgressText(*route));
    archive_->setTitle(QStringLiteral("Route ") + route->code);
    // takeAt() hands over the layout item but not its widget, so both are released here. Clearing
    // the parent takes the widget off the page at once, while deleteLater() frees it when control
    // is back in the event loop.
    while (auto* item = tags_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    tags_->addWidget(new RouteTagsLine(*route));
    while (auto* item = header_->takeAt(0)) {
        // The spacing between title and bar is an item without widget, hence the check.
        if (auto* w = item->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    // A route opened from the actions log shows its entry first.
    header_->addWidget(AuditLogWidget::notice(*route));
    header_->addWidget(new RouteTitle(*route));
    header_->addSpacing(15);
    header_->addWidget(new RouteProgressBar(*route));
    while (auto* item = lists_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    // The points of sale: a search over their codes, then a grid of those due today with the
    // state of today's visit, then all of them.
    lists_->addSpacing(30);
    lists_->addWidget(ZizidTheme::label(QStringLiteral("Points of Sale "), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey))));
    const auto all = route->allPoses.value_or(UIPosList());
    if (!all.empty()) {
        auto* search = new QLineEdit();
        search->setObjectName(QStringLiteral("routePosSearch"));
        search->setPlaceholderText(QStringLiteral("Search"));
        search->setFixedHeight(50);
        search->setStyleSheet(QStringLiteral("QLineEdit { background: #EEEEEE; border: none; border-radius: 6px; padding: 0 12px; font-size: 16px; }"));
        // The field is new on each show(), so the typed text is put back from search_; the
        // starting blank is shown as empty so that the placeholder appears.
        search->setText(search_ == QLatin1String(" ") ? QString() : search_);
        // textEdited fires for typing but not for setText(), so restoring the text doesn't rebuild
        // the grid.
        connect(search, &QLineEdit::textEdited, this, [this](const QString& text) {
            search_ = text;
            showGrid();
        });
        lists_->addWidget(search);
    }
    auto* grid = new QWidget();
    grid->setObjectName(QStringLiteral("routePosGrid"));
    // The previous grid_ belongs to a widget already scheduled for deletion above, so it has to be
    // replaced before showGrid() runs.
    grid_ = new FlowLayout(grid, 4);
    grid_->setContentsMargins(0, 8, 0, 0);
    lists_->addWidget(grid);
    showGrid();
}

void RouteDetailsPage::archive()
{
    if (!route_ || !route_->id)
        return;
    // Id and bloc are copied to locals because popToFirst() may destroy this page; no member is
    // read after it.
    const int id = *route_->id;
    // The page goes with the pages above the first one; the archive runs after.
    auto bloc = blocs_.routes;
    if (auto* nav = Navigator::of(this))
        nav->popToFirst();
    bloc->archiveRoute(id);
}

void RouteDetailsPage::showGrid()
{
    if (!grid_ || !route_)
        return;
    while (auto* item = grid_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    // Today's visits by point-of-sale location (a later visit of the same one wins).
    QHash<int, std::shared_ptr<UIVisit>> visits;
    for (const auto& v : route_->todayVisits.value_or(UIVisitList()))
        if (v)
            visits.insert(v->skuLocationId, v);
    // A point due today with no visit gets a null visit from the hash, which the card shows as
    // scheduled.
    for (const auto& pos : route_->todayPoses.value_or(UIPosList()))
        if (pos && routePosPasses(*pos, search_))
            grid_->addWidget(new RoutePosCard(pos, true, visits.value(pos->skuLocationId)));
    // No visit is passed here, so these cards carry no status; a point in both lists gets a card
    // in each pass.
    for (const auto& pos : route_->allPoses.value_or(UIPosList()))
        if (pos && routePosPasses(*pos, search_))
            grid_->addWidget(new RoutePosCard(pos, false, nullptr));
}

} // namespace olp
