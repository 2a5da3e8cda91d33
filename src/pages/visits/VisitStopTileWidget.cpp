#include "pages/visits/VisitStopTileWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "models/ModelText.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/Uuids.h"
#include "pages/visits/VisitPainting.h"
#include "pages/visits/VisitStopTileRules.h"
#include "pages/visits/VisitsViewRules.h"
#include "ui/pickers/FixedHeightGrid.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/DateText.h"

namespace olp {

namespace {

constexpr int kTileHeader = 40;
constexpr int kTileFooter = 26;
constexpr int kTilePadding = 8;
constexpr int kRowHeight = 40;
const FixedHeightGrid kVisitCardGrid{275, 4, 4, 112};

} // namespace

VisitStopTileWidget::VisitStopTileWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visitStopTile"));
    setCursor(Qt::PointingHandCursor);
}

void VisitStopTileWidget::setStop(const UIVisitStop& stop, Mode mode, bool isToday)
{
    stop_ = stop;
    mode_ = mode;
    visits_ = mode == Mode::grid ? stopCardOrder(stop.visits, isToday) : stopCardOrder(stop.visits, false);
    update();
}

int VisitStopTileWidget::heightFor(const UIVisitStop& stop, Mode mode, int width)
{
    const bool footer = stop.date.toSecsSinceEpoch() != 0;
    const int n = static_cast<int>(stop.visits.size());
    int body = 0;
    if (mode == Mode::grid) {
        const GridLayout at = kVisitCardGrid.layout(std::max(0, width - 2 * kTilePadding));
        body = static_cast<int>(at.contentHeight(n));
    } else {
        body = kRowHeight * (n + 1);
    }
    return kTileHeader + body + (footer ? kTileFooter : kTilePadding) + 4 + 8;
}

QRect VisitStopTileWidget::visitRect(int index) const
{
    const int inner = width() - 2 * kTilePadding;
    if (mode_ == Mode::grid) {
        const GridLayout at = kVisitCardGrid.layout(std::max(0, inner));
        return at.tileRect(index, inner).toRect().translated(kTilePadding, kTileHeader);
    }
    return QRect(kTilePadding, kTileHeader + kRowHeight * (index + 1), inner, kRowHeight);
}

void VisitStopTileWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect card = rect().adjusted(0, 0, 0, -8);
    QPainterPath path;
    path.addRoundedRect(card, 8, 8);
    p.fillPath(path, QColor(ZizidTheme::kGrey100));

    QFont big = font();
    big.setPixelSize(18);
    big.setBold(true);
    p.setFont(big);
    p.setPen(Qt::black);
    const QString customer = visitsTitleCase(stop_.customerTitle);
    QRect header(kTilePadding, 0, width() - 2 * kTilePadding, kTileHeader);
    p.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, customer);
    const int used = QFontMetrics(big).horizontalAdvance(customer);
    if (stop_.title != stop_.customerTitle) {
        QFont grey = big;
        grey.setBold(false);
        p.setFont(grey);
        p.setPen(kVisitsGrey);
        p.drawText(header.adjusted(used + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, visitsTitleCase(stop_.title));
    }
    QFont normal = font();
    normal.setPixelSize(14);
    p.setFont(normal);
    p.setPen(Qt::black);
    p.drawText(header, Qt::AlignRight | Qt::AlignVCenter, stop_.routeTitle);

    if (mode_ == Mode::list) {
        static const char* const titles[] = {"", "Date", "Cash Bag #", "Start %", "End %", "Stockouts", "Service Type",
                                             "Est. Gross Sales", "Counted"};
        const QRect r(kTilePadding, kTileHeader, width() - 2 * kTilePadding, kRowHeight);
        const int unit = r.width() / 11;
        QFont small = normal;
        small.setPixelSize(12);
        p.setFont(small);
        p.setPen(kVisitsGrey);
        int x = r.left() + unit * 3;
        for (int i = 1; i < 9; ++i, x += unit)
            p.drawText(QRect(x, r.top(), unit, r.height()), Qt::AlignCenter | Qt::TextWordWrap, QString::fromLatin1(titles[i]));
    }
    for (int i = 0; i < static_cast<int>(visits_.size()); ++i) {
        const QRect r = visitRect(i);
        if (mode_ == Mode::grid)
            paintVisitCard(p, r, *visits_[static_cast<std::size_t>(i)]);
        else
            paintVisitRow(p, r, *visits_[static_cast<std::size_t>(i)]);
    }
    if (stop_.date.toSecsSinceEpoch() != 0) {
        p.setFont(normal);
        p.setPen(kVisitsGrey);
        const QRect footer(kTilePadding, card.bottom() - kTileFooter, width() - 2 * kTilePadding, kTileFooter);
        p.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
                   formatDatePattern(stop_.date, QStringLiteral("HH:mm")) + QStringLiteral("   ") + stopDurationText(stop_.duration));
        p.setPen(Qt::black);
        p.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Est. Gross Sales: ") + currencyText(stop_.amount));
    }
}

void VisitStopTileWidget::paintVisitCard(QPainter& p, const QRect& r, const UIVisit& v) const
{
    const bool started = v.startedAt.value_or(0) != 0;
    const bool completed = visitIsCompleted(v);
    QPainterPath path;
    path.addRoundedRect(r, 6, 6);
    p.fillPath(path, started ? Qt::white : QColor(ZizidTheme::kGrey300));
    QFont f = font();
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    const QRect line1(r.left() + 8, r.top() + 6, r.width() - 90, 20);
    p.drawText(line1, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(f).elidedText(visitCardName(v), Qt::ElideRight, line1.width()));
    f.setBold(false);
    f.setPixelSize(11);
    p.setFont(f);
    const QRect status(r.right() - 80, r.top() + 6, 72, 18);
    if (completed && v.posType != PosType::delivery) {
        QPainterPath track;
        track.addRoundedRect(status, 7, 7);
        p.fillPath(track, QColor(ZizidTheme::kGrey400));
        const double share = v.filledToParEnd == 0 ? 0.05 : std::clamp(v.filledToParEnd, 0.0, 1.0);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(status.left(), status.top(), status.width() * share, status.height()), 7, 7);
        p.fillPath(bar, kVisitsGreen);
        p.setPen(Qt::white);
        p.drawText(status, Qt::AlignCenter, QStringLiteral("\u2713 ") + wholePercentText(v.filledToParEnd, QStringLiteral("%")));
    } else {
        const bool skipped = v.status.compare(QLatin1String("skipped"), Qt::CaseInsensitive) == 0;
        paintVisitsPill(p, status, v.uiStatus(), completed ? kVisitsGreen : (skipped ? kVisitsRed : kVisitsOrange));
    }
    if (visitMissesDex(v)) {
        const QRect badge(status.left() - 20, r.top() + 8, 14, 14);
        p.setBrush(kVisitsRed);
        p.setPen(Qt::NoPen);
        p.drawEllipse(badge);
        p.setPen(Qt::white);
        p.drawText(badge, Qt::AlignCenter, QStringLiteral("!"));
    }
    p.setBrush(Qt::NoBrush);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(kVisitsGrey);
    const QRect line2(r.left() + 8, r.top() + 28, r.width() - 16, 18);
    p.drawText(line2, Qt::AlignLeft | Qt::AlignVCenter, v.warehouse ? qs(v.warehouse->description()) : v.posCode.value_or(QString()));
    p.setPen(v.warehouse ? kVisitsRed : kVisitsGrey);
    p.drawText(line2, Qt::AlignRight | Qt::AlignVCenter,
               v.warehouse ? QStringLiteral("Warehouse") : (v.posType ? posTypesChipText({*v.posType}) : QString()));
    const QRect line3(r.left() + 8, r.top() + 52, r.width() - 16, 22);
    if (!completed) {
        paintVisitsPill(p, QRect(line3.left(), line3.top(), 80, 20), visitTypeLabel(v), QColor(ZizidTheme::kLavender));
        if (!started)
            paintVisitsPill(p, QRect(line3.right() - 70, line3.top(), 70, 20),
                            v.pickOrderStatus.isEmpty() ? QStringLiteral("New") : v.pickOrderStatus, QColor(ZizidTheme::kLinkBlue));
    } else if (v.posType == PosType::vending || v.posType == PosType::food || v.posType == PosType::micromarket) {
        p.setPen(kVisitsGrey);
        p.drawText(line3, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Est. Gross Sales"));
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(kVisitsGreen);
        p.drawText(line3.translated(0, 18), Qt::AlignLeft | Qt::AlignTop, currencyText(visitSales(v)));
        if (v.typeActual() == UIVisitType::collect && !v.cashBagNumber.isEmpty()) {
            p.setPen(Qt::black);
            p.drawText(line3.translated(0, 18), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Bag ") + v.cashBagNumber);
        }
    }
    if (v.visitNumber && started) {
        const QRect number(r.right() - 22, r.bottom() - 22, 20, 20);
        p.setBrush(QColor(ZizidTheme::kGrey800));
        p.setPen(Qt::NoPen);
        p.drawEllipse(number);
        p.setPen(Qt::white);
        p.drawText(number, Qt::AlignCenter, QString::number(*v.visitNumber));
        p.setBrush(Qt::NoBrush);
    }
}

void VisitStopTileWidget::paintVisitRow(QPainter& p, const QRect& r, const UIVisit& v) const
{
    p.fillRect(r.adjusted(0, 1, 0, -1), Qt::white);
    const int unit = r.width() / 11;
    QFont f = font();
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(r.left() + 4, r.top(), unit * 3 - 4, r.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               v.posCode.value_or(QString()) + QLatin1Char('\n') + v.posTitle.value_or(QString()));
    const std::int64_t when = v.completedAt.value_or(0) != 0 ? *v.completedAt : v.startedAt.value_or(0);
    const int stockouts = v.numberOfStockoutExceptions.value_or(0);
    const QString cells[] = {
        when != 0 ? formatDatePattern(localFromSeconds(when), QStringLiteral("MMM dd HH:mm")) : QString(),
        v.cashBagNumber,
        QString::number(qRound(v.filledToParStart * 100)),
        QString::number(qRound(v.filledToParEnd * 100)),
        stockouts >= 1 ? QString::number(stockouts) : QString(),
        visitTypeLabel(v),
        currencyText(visitSales(v)),
        currencyText(v.totalActualSales),
    };
    int x = r.left() + unit * 3;
    for (int i = 0; i < 8; ++i, x += unit) {
        QColor color = Qt::black;
        if (i == 4)
            color = kVisitsRed;
        if (i == 6)
            color = v.totalProductSales > 0 ? kVisitsGreen : kVisitsRed;
        if (i == 7)
            color = v.totalActualSales > 0 ? kVisitsGreen : kVisitsRed;
        p.setPen(color);
        p.drawText(QRect(x, r.top(), unit, r.height()), Qt::AlignCenter | Qt::TextWordWrap, cells[i]);
    }
}

void VisitStopTileWidget::mouseReleaseEvent(QMouseEvent* event)
{
    for (int i = 0; i < static_cast<int>(visits_.size()); ++i)
        if (visitRect(i).contains(event->position().toPoint())) {
            Q_EMIT visitTapped(visits_[static_cast<std::size_t>(i)]);
            return;
        }
}

} // namespace olp
