/*
 * Lists the routes in a lazy list whose rows are filled on demand, under a search that supplies
 * the matching routes. The search callback stores the sorted result in a shared vector, and the
 * binder reads that vector by index to build the cards. Header and first route share item 0, so
 * item indexes equal route indexes.
 */
#include "pages/routes/RoutesGrid.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/routes/RoutesBloc.h"
#include "models/UIRoute.h"
#include "pages/routes/RouteCardRules.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// A row: the header or one route card, replaced on every bind.
class RouteRow : public QWidget {
public:
    explicit RouteRow(QWidget* parent) : QWidget(parent)
    {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(0);
    }
    // Swaps the row's content for the given widgets, which the layout then parents to the row.
    void show(const std::vector<QWidget*>& content)
    {
        while (auto* item = layout_->takeAt(0)) {
            if (auto* w = item->widget()) {
                // Detaching removes the old card from view at once, while deleteLater waits for
                // the event loop, so a card is not destroyed inside its own event handler.
                w->setParent(nullptr);
                w->deleteLater();
            }
            // takeAt hands over the layout item, and deleting it does not delete its widget.
            delete item;
        }
        for (auto* w : content)
            layout_->addWidget(w);
    }

private:
    QVBoxLayout* layout_;
};

constexpr int kRouteRowHeight = 44;

} // namespace

RoutesGrid::RoutesGrid(RoutePageBlocs blocs, RouteCard::OnTap onTap, QWidget* parent)
    : QWidget(parent), shown_(std::make_shared<std::vector<std::shared_ptr<UIRoute>>>())
{
    setObjectName(QStringLiteral("routesGrid"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    list_ = new LazyListView();
    list_->setObjectName(QStringLiteral("routesList"));
    list_->setPadding(isMobile(this) ? QMargins() : QMargins(8, 8, 8, 8));
    // The callbacks share this vector with the grid, so its contents may be replaced but the
    // pointer must stay the same.
    auto shown = shown_;
    // The first item is the header with the first route's row.
    list_->setRowHeightFunction([](int index, int) { return index == 0 ? 2 * kRouteRowHeight : kRouteRowHeight; });
    list_->setFactory([](QWidget* parent) { return new RouteRow(parent); });
    list_->setBinder([blocs, shown, onTap](QWidget* widget, int index) {
        auto* row = static_cast<RouteRow*>(widget);
        const auto i = static_cast<std::size_t>(index);
        // With three routes, index 2 is the last; a single route at index 0 is not marked so.
        const bool last = i > 0 && i + 1 == shown->size();
        auto* card = new RouteCard(blocs, (*shown)[i], onTap, last);
        if (index == 0)
            row->show({RouteCard::header(), card});
        else
            row->show({card});
    });
    auto* empty = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13));
    empty->setAlignment(Qt::AlignCenter);
    empty->setObjectName(QStringLiteral("routesNoData"));
    // An explicitly hidden widget stays hidden when its parent is shown and takes no room in the
    // layout.
    empty->setVisible(false);
    CategorySearchBody<UIRoute> body;
    body.view = list_;
    auto* list = list_;
    // The vector is replaced before the count is set, because the binder indexes it without a
    // bounds check.
    body.setItems = [shown, list, empty](const UIRouteList& routes) {
        *shown = routecard::sortedByCode(routes);
        list->setItemCount(static_cast<int>(shown->size()));
        empty->setVisible(shown->empty());
    };
    auto* search = new CategorySearchBuilder<UIRoute>(body, blocs.routes->uiRoutes(), {}, this);
    col->addWidget(search, 1);
    col->addWidget(empty, 2);
}

} // namespace olp
