/*
 * Shows six figures that come from three separate streams. Each listener stores its latest value
 * and calls refresh, which works out all the figures again from what is stored, so the streams may
 * deliver in any order. The row stays hidden until a non-empty list of summaries has arrived,
 * whatever the other two streams bring.
 */
#include "pages/money_room/RouteTotalsWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "models/Money.h"
#include "models/UIRoute.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// Returns the figure's label, not the caption's, so that the caller can change its text later. It
// reads "0" until the first refresh.
QLabel* addFigure(QHBoxLayout* row, const QString& label, const QColor& colour, QWidget* parent)
{
    auto* col = new QVBoxLayout();
    col->setSpacing(0);
    col->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey)), parent));
    auto* figure = ZizidTheme::label(QStringLiteral("0"), ZizidTheme::bodyText(20, 600, colour), parent);
    col->addWidget(figure);
    row->addLayout(col);
    return figure;
}

} // namespace

RouteTotalsWidget::RouteTotalsWidget(const MoneyRoomBloc& bloc, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("routeTotals"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(24);
    routes_ = addFigure(row, QStringLiteral("Routes"), Qt::black, this);
    toCollect_ = addFigure(row, QStringLiteral("Bags to Collect"), Qt::black, this);
    collected_ = addFigure(row, QStringLiteral("Collected"), Qt::black, this);
    counted_ = addFigure(row, QStringLiteral("Counted"), Qt::black, this);
    amount_ = addFigure(row, QStringLiteral("Counted"), QColor(ZizidTheme::kBrand), this);
    unassignedLabel_ = addFigure(row, QStringLiteral("Unassigned"), QColor(ZizidTheme::kBrand), this);
    row->addStretch(1);
    hide();
    // The listeners come after the six figures because refresh writes to every one of them, even
    // when only one stream has delivered.
    bloc.routeSummaries().allUIRoutesWithUIVisitsOnDateRange().listen(this, [this](const RouteSummaryList& list) {
        summaries_ = list;
        hasSummaries_ = true;
        refresh();
    });
    bloc.routeSummaries().outbagsToCollect().listen(this, [this](int n) {
        bagsToCollect_ = n;
        hasBagsToCollect_ = true;
        refresh();
    });
    bloc.collectVisits().outAbandonedCountOperations().listen(this, [this](const SharedCountOperations& ops) {
        unassigned_ = ops;
        refresh();
    });
}

void RouteTotalsWidget::refresh()
{
    // An empty list hides the row again, but the figures below are still brought up to date.
    setVisible(hasSummaries_ && !summaries_.empty());
    int collected = 0;
    int counted = 0;
    qint64 amount = 0;
    // Every entry is dereferenced unchecked, so the list must hold no null summaries.
    for (const auto& s : summaries_) {
        collected += s->collectedBags();
        counted += s->countedBags;
        amount += s->countedAmount;
    }
    routes_->setText(QString::number(summaries_.size()));
    toCollect_->setText(QString::number(hasBagsToCollect_ ? bagsToCollect_ : 0));
    collected_->setText(QString::number(collected));
    counted_->setText(QString::number(counted));
    // The sum stays a whole number of hundredths and is divided once at the end: 12345 becomes
    // 123.45.
    amount_->setText(currencyText(static_cast<double>(amount) / 100.0));
    // Both a missing and an empty list show a dash instead of 0.
    unassignedLabel_->setText(unassigned_ && !unassigned_->empty() ? QString::number(unassigned_->size()) : QStringLiteral("-"));
}

// Matches the label exactly, case included, and returns the text as displayed, even while the row
// is hidden. An unknown label gives an empty string.
QString RouteTotalsWidget::figure(const QString& label) const
{
    if (label == QLatin1String("Routes"))
        return routes_->text();
    if (label == QLatin1String("Bags to Collect"))
        return toCollect_->text();
    if (label == QLatin1String("Collected"))
        return collected_->text();
    if (label == QLatin1String("Counted"))
        return counted_->text();
    if (label == QLatin1String("Counted amount"))
        return amount_->text();
    if (label == QLatin1String("Unassigned"))
        return unassignedLabel_->text();
    return QString();
}

} // namespace olp
