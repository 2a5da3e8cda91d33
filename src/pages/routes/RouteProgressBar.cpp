/*
 * Shows how far a route has got today, from the counts it finds when it is built. A route with no
 * points of sale at all gets a single line of text; otherwise a row with the running time and the
 * count sits above a bar.
 */
#include "pages/routes/RouteProgressBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "models/Timestamps.h"
#include "models/UIRoute.h"
#include "pages/routes/RouteDetailsRules.h"
#include "ui/TickingLabel.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/platform/Platform.h"

namespace olp {

RouteProgressBar::RouteProgressBar(const UIRoute& route, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("routeProgressBar"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    // A missing list counts as an empty one. The second list only decides whether there is
    // anything to show; the count and the bar use today's list.
    const int due = route.todayPoses ? static_cast<int>(route.todayPoses->size()) : 0;
    const int all = route.allPoses ? static_cast<int>(route.allPoses->size()) : 0;
    if (due == 0 && all == 0) {
        text_ = ZizidTheme::label(QStringLiteral("No planned visits"), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), this);
        col->addWidget(text_, 0, Qt::AlignRight);
        // Returning here leaves bar_ null, so code that uses the bar later has to check it.
        return;
    }
    const int done = completedVisits(route);
    auto* line = new QHBoxLayout();
    if (route.routeStartedAt) {
        const qint64 elapsed = route.routeStartedAt->msecsTo(Platform::instance().clock().now());
        line->addWidget(new TickingLabel(elapsed, ZizidTheme::bodyText(16, 400, Qt::black), this));
    }
    line->addStretch(1);
    text_ = ZizidTheme::label(QStringLiteral("%1/%2").arg(done).arg(due), ZizidTheme::bodyText(16, 400, Qt::black), this);
    line->addWidget(text_);
    col->addLayout(line);
    bar_ = new QProgressBar(this);
    bar_->setTextVisible(false);
    bar_->setFixedHeight(15);
    bar_->setRange(0, 1000);
    // Integer thousandths: 3 of 8 gives 375. The check avoids dividing by zero when the route has
    // points of sale but none due today.
    bar_->setValue(due > 0 ? done * 1000 / due : 0);
    bar_->setStyleSheet(QStringLiteral("QProgressBar { background: #EEEEEE; border: none; border-radius: 4px; }"
                                       "QProgressBar::chunk { background: #4CAF50; border-radius: 4px; }"));
    col->addWidget(bar_);
}

QString RouteProgressBar::text() const
{
    // Both paths through the constructor set text_, so it needs no null check.
    return text_->text();
}

} // namespace olp
