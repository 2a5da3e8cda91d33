/*
 * Shows a report snapshot as a one-line card with its time and reports the snapshot when tapped.
 * The card keeps its own copy of the snapshot, and the time text is worked out once, at
 * construction. A mouse release and a direct call of tap() take the same path to the callback.
 */
#include "pages/reports/ReportCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "pages/reports/ReportCardRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

ReportCard::ReportCard(const UIReportSnapshot& snapshot, std::function<void(const UIReportSnapshot&)> onTap, QWidget* parent)
    : QWidget(parent), snapshot_(snapshot), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("reportCard"));
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(56);
    setStyleSheet(QStringLiteral("#reportCard { background: white; border-radius: 8px; border: 1px solid #E0E0E0; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(ZizidTheme::label(QStringLiteral("Report "), ZizidTheme::bodyText(14, 600, Qt::black), this));
    time_ = ZizidTheme::label(reportCardTime(snapshot), ZizidTheme::bodyText(14, 500, Qt::black), this);
    row->addWidget(time_);
    row->addStretch(1);
}

QString ReportCard::text() const
{
    return QStringLiteral("Report ") + time_->text();
}

void ReportCard::tap()
{
    auto onTap = onTap_; // the picker closes with the card
    if (onTap)
        onTap(snapshot_);
}

void ReportCard::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first because tap() may lead to the card being closed; nothing here
    // touches the card after it.
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

} // namespace olp
