/*
 * Shows a visit as a coloured day tile beside up to three lines of text. A free function builds
 * the lines, and the constructor places them next to the tile, which works out its day by the same
 * rule. A card without a visit stays blank and ignores taps. Otherwise a tap goes to the callback,
 * or without one to the page openers.
 */
#include "ui/cards/VisitCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "models/Timestamps.h"
#include "models/UIVisit.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

// Always returns three entries, with an empty string for a missing date, so callers can rely on
// the positions. The code "P12" and title " Corner Shop " give "P12 - Corner Shop"; if one is
// blank, the other stands alone without the dash.
QStringList visitCardLines(const UIVisit& visit)
{
    QStringList head;
    for (const QString& part : {visit.posCode.value_or(QString()).trimmed(), visit.posTitle.value_or(QString()).trimmed()})
        if (!part.isEmpty())
            head << part;
    QStringList lines{head.join(QStringLiteral(" - "))};
    lines << visit.routeTitle() + QStringLiteral(" \u00B7 ") + visit.uiStatus();
    // The actual start wins over the plan. A start of 0 counts as not started, and if the planned
    // date is 0 too, no date is written.
    const std::int64_t day = visit.startedAt.value_or(0) != 0 ? *visit.startedAt : visit.plannedDate;
    // The fixed English locale keeps month names the same whatever the system language.
    lines << (day != 0 ? QLocale(QLocale::English).toString(localFromSeconds(day).date(), QStringLiteral("MMM d, yyyy")) : QString());
    return lines;
}

VisitCard::VisitCard(std::shared_ptr<UIVisit> visit, std::function<void(const std::shared_ptr<UIVisit>&)> onTap, QWidget* parent)
    : QWidget(parent), visit_(std::move(visit)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("visitCard"));
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#visitCard { background: white; border-radius: 8px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 12, 8);
    row->setSpacing(12);
    // Leaves after the layout is set up, so the code below can use the visit without checks.
    if (!visit_)
        return;

    // The day tile of the visits' calendar.
    auto* tile = new QWidget(this);
    tile->setObjectName(QStringLiteral("visitCardTile"));
    tile->setFixedSize(46, 46);
    tile->setAttribute(Qt::WA_StyledBackground);
    // Compared in lower case, so "Completed" matches as well; every other status gets the orange
    // tile.
    const bool completed = visit_->status.toLower() == QLatin1String("completed");
    tile->setStyleSheet(QStringLiteral("#visitCardTile { background:%1; border-radius:6px; }")
                            .arg(QColor(completed ? ZizidTheme::kGreen : ZizidTheme::kOrangeBright).name()));
    auto* tileColumn = new QVBoxLayout(tile);
    tileColumn->setContentsMargins(0, 2, 0, 2);
    tileColumn->setSpacing(0);
    // Must follow the same rule as visitCardLines, or the tile and the date line could show
    // different days.
    const std::int64_t day = visit_->startedAt.value_or(0) != 0 ? *visit_->startedAt : visit_->plannedDate;
    const QString type = visit_->typeOfWorkActual.trimmed();
    // The pairs are the day of the month without a leading zero and the first letter of the work
    // type. The size also selects the weight below: 15 is drawn at 600, 11 at 400. An empty text
    // adds no label.
    for (const auto& [text, size] : {std::pair<QString, int>{day != 0 ? localFromSeconds(day).toString(QStringLiteral("d")) : QString(), 15},
                                     std::pair<QString, int>{type.left(1).toUpper(), 11}}) {
        if (text.isEmpty())
            continue;
        auto* label = ZizidTheme::label(text, ZizidTheme::bodyText(size, size == 15 ? 600 : 400, Qt::white), tile);
        label->setAlignment(Qt::AlignCenter);
        // Appended to the existing sheet so the font and colour stay, while the tile's colour
        // shows through behind the text.
        label->setStyleSheet(label->styleSheet() + QStringLiteral(" background:transparent;"));
        tileColumn->addWidget(label);
    }
    row->addWidget(tile, 0, Qt::AlignTop);

    const QStringList lines = visitCardLines(*visit_);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(ZizidTheme::label(lines.value(0), ZizidTheme::bodyText(15, 600, Qt::black), this));
    column->addWidget(ZizidTheme::label(lines.value(1), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey700)), this));
    // The date line is the only one left out when empty, so an undated visit leaves no gap.
    if (!lines.value(2).isEmpty())
        column->addWidget(ZizidTheme::label(lines.value(2), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey700)), this));
    row->addLayout(column, 1);
}

void VisitCard::tap()
{
    if (!visit_)
        return;
    if (onTap_) {
        // The copy keeps the function alive if the callback destroys the card.
        auto onTap = onTap_;
        onTap(visit_);
        return;
    }
    const auto& openers = pageOpeners();
    if (!openers.openVisit)
        return;
    // Runs before the page is opened and is optional. It comes after the check for an opener, so
    // nothing is loaded when no page can follow.
    if (openers.loadVisitPickOrder)
        openers.loadVisitPickOrder(visit_);
    openers.openVisit(this, visit_);
}

void VisitCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

} // namespace olp
