#include "pages/maintenance/MaintenanceInfoBar.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>

#include "blocs/BlocProvider.h"
#include "blocs/service_calls/ServiceCallsBloc.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

struct Tile {
    const char* label;
    QRgb color;
    ServiceCallFilterCategory category;
};

const Tile kTiles[] = {
    {"All", 0xFF000000, ServiceCallFilterCategory::ALL},
    {"Active", 0xFFAED581, ServiceCallFilterCategory::MY},
    {"High", 0xFFDB2800, ServiceCallFilterCategory::HIGH},
    {"Unassigned", 0xFF90CAF9, ServiceCallFilterCategory::NEW},
    {"Assigned", 0xFF9FA8DA, ServiceCallFilterCategory::ASSIGNED},
    {"Closed", 0xFF4CAF50, ServiceCallFilterCategory::CLOSED},
};

bool has(const UIServiceCall& call, ServiceCallFilterCategory c)
{
    return std::find(call.filterCategories.begin(), call.filterCategories.end(), c) != call.filterCategories.end();
}

} // namespace

std::vector<int> MaintenanceInfoBar::counts(const std::vector<std::shared_ptr<UIServiceCall>>& calls)
{
    std::vector<int> out(6, 0);
    out[0] = static_cast<int>(calls.size());
    for (const auto& c : calls) {
        out[1] += has(*c, ServiceCallFilterCategory::CLOSED) ? 0 : 1;
        out[2] += has(*c, ServiceCallFilterCategory::HIGH) ? 1 : 0;
        out[3] += has(*c, ServiceCallFilterCategory::NEW) ? 1 : 0;
        out[4] += has(*c, ServiceCallFilterCategory::ASSIGNED) ? 1 : 0;
        out[5] += has(*c, ServiceCallFilterCategory::CLOSED) ? 1 : 0;
    }
    return out;
}

MaintenanceInfoBar::MaintenanceInfoBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("maintenanceInfoBar"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    row_ = new QWidget(scroll);
    row_->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* row = new QHBoxLayout(row_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto calls = blocProvider().serviceCalls();
    for (const auto& t : kTiles) {
        auto* b = new QPushButton(row_);
        b->setObjectName(QStringLiteral("tile"));
        b->setProperty("category", static_cast<int>(t.category));
        b->setMinimumWidth(90);
        b->setFixedHeight(50);
        b->setCursor(Qt::PointingHandCursor);
        const ServiceCallFilterCategory category = t.category;
        connect(b, &QPushButton::clicked, this, [calls, category]() { calls->inTypeOfServiceCall(category); });
        row->addWidget(b, 1);
        tiles_.push_back(b);
    }
    scroll->setWidget(row_);
    outer->addWidget(scroll);
    setFixedHeight(58);
    setVisible(false);

    rx::combineLatest(calls->uiServiceCalls(), calls->outTypeOfServiceCall(),
                      [](const UIServiceCallList& list, ServiceCallFilterCategory c) { return std::make_pair(list, c); })
        .listen(this, [this](const std::pair<UIServiceCallList, ServiceCallFilterCategory>& state) { update(&state.first, state.second); });
}

void MaintenanceInfoBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A row that scrolls sideways (phones) makes room for its scroll bar below the tiles.
    const bool scrolls = row_->minimumSizeHint().width() > width() - 16;
    setFixedHeight(scrolls ? 74 : 58);
}

QPushButton* MaintenanceInfoBar::tile(ServiceCallFilterCategory category) const
{
    for (auto* t : tiles_)
        if (t->property("category").toInt() == static_cast<int>(category))
            return t;
    return nullptr;
}

void MaintenanceInfoBar::update(const std::vector<std::shared_ptr<UIServiceCall>>* calls, ServiceCallFilterCategory category)
{
    setVisible(calls != nullptr);
    if (!calls)
        return;
    const auto n = counts(*calls);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const auto& t = kTiles[i];
        const bool outlined = t.category == category;
        tiles_[i]->setText(QString::fromLatin1(t.label) + QLatin1Char('\n') + QString::number(n[i]));
        tiles_[i]->setStyleSheet(QStringLiteral("QPushButton { background: white; border-radius: 8px; border: 1px solid %1; color: %2;"
                                                " font-size: 14px; font-weight: 500; text-align: left; padding: 2px 10px; }")
                                     .arg(outlined ? QStringLiteral("#DB2800") : QStringLiteral("white"), QColor(t.color).name()));
    }
}

} // namespace olp
