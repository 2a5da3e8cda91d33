/*
 * Draws the stop tiles, exceptions rows, totals band and table of the visits view, and turns taps
 * on them into signals. The tiles, rows and band are painted by hand from a copy or shared pointer
 * kept by their setter, which then asks for a repaint; nothing is fetched here. Geometry is
 * computed in helpers that painting and hit testing share, so what is drawn is also what reacts to
 * a tap. The table runs through a model and view: the view sorts the model's list and sets its own
 * height, the model supplies texts and colours, and a delegate paints the first column straight
 * from the visit.
 */
#include "pages/visits/VisitsWidgets.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

#include "blocs/visits/VisitFilters.h"
#include "core/MergeSort.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UICustomer.h"
#include "pages/visits/VisitStops.h"
#include "ui/Navigator.h"
#include "ui/pickers/FixedHeightGrid.h"
#include "utils/DateText.h"

namespace olp {

namespace {

// heightFor, visitRect and paintEvent all build on these sizes, so a change here moves the
// drawing, the tap areas and the reported height together.
constexpr int kTileHeader = 40;
constexpr int kTileFooter = 26;
constexpr int kTilePadding = 8;
constexpr int kRowHeight = 40;
const FixedHeightGrid kVisitCardGrid{275, 4, 4, 112};
// QColor takes only the red, green and blue of such a value and ignores its top byte, so these
// colours are fully opaque.
const QColor kVisitsRed(0xFFDB2800);
const QColor kVisitsGreen(0xFF43A047);
const QColor kVisitsOrange(0xFFFB8C00);
const QColor kVisitsGrey(0xFF9E9E9E);

// Lowercases the whole text, then raises a letter only at the very start or right after white
// space. Other separators do not begin a word: "A-B MARKET" becomes "A-b Market".
QString visitsTitleCase(const QString& text)
{
    QString out = text.toLower();
    bool start = true;
    for (auto& c : out) {
        if (start && c.isLetter())
            c = c.toUpper();
        start = c.isSpace();
    }
    return out;
}

// Draws with whatever font the painter holds and leaves its pen white, so callers choose the font
// first and set the pen again before drawing other text.
void paintVisitsPill(QPainter& p, const QRect& r, const QString& text, const QColor& fill)
{
    QPainterPath path;
    path.addRoundedRect(r, 6, 6);
    p.fillPath(path, fill);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
}

bool visitIsCompleted(const UIVisit& v)
{
    return v.status.compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0;
}

// The missing file only counts once the visit is completed, and a refId is accepted in place of a
// dexFileId. An unset posType equals neither listed type, so such a visit is never reported. The
// card badge and the exceptions label both use this test.
bool visitMissesDex(const UIVisit& v)
{
    return (v.posType == PosType::vending || v.posType == PosType::food) && visitIsCompleted(v) && v.dexFileId == 0
        && v.refId.isEmpty();
}

QString visitTypeLabel(const UIVisit& v)
{
    // A visit without a point of sale, with posId unset or 0, is labelled before typeActual() is
    // looked at, so its type has no influence here.
    if (v.posId.value_or(0) == 0)
        return QStringLiteral("Inventory");
    switch (v.typeActual()) {
    case UIVisitType::collect:
        return QStringLiteral("Collect");
    case UIVisitType::pogVerify:
        return QStringLiteral("Pog Verify");
    case UIVisitType::service:
        break;
    }
    // The service case breaks out to here, so a type outside the listed ones is also shown as
    // "Service". VisitPosCardDelegate compares these label texts to pick a badge colour, so
    // rewording one means changing it there too.
    return QStringLiteral("Service");
}

} // namespace

QString visitCardName(const UIVisit& v)
{
    // The warehouse wins even when a POS title is set; with neither, the name is an empty string.
    return v.warehouse ? qs(v.warehouse->code()) : v.posTitle.value_or(QString());
}

QString visitPosCardSubtitle(const UIVisit& v)
{
    // A missing customer or location is left out, never shown as a word.
    QStringList parts;
    if (v.customer && !v.customer->title().empty())
        parts << qs(v.customer->title());
    if (v.location && !v.location->title.isEmpty())
        parts << v.location->title;
    return parts.join(QStringLiteral(" - "));
}

QString stopDurationText(std::int64_t seconds)
{
    // Minutes are not carried into hours and seconds are padded to two digits: 3725 gives 3725 /
    // 60 = 62 and 3725 % 60 = 5, so "62 min 05 sec".
    return QString::number(seconds / 60) + QStringLiteral(" min ") + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'))
        + QStringLiteral(" sec");
}

QStringList exceptionRowLabels(const UIVisit& v)
{
    QStringList labels = v.exceptionTexts;
    // The posType must be known here: an unset one gives no stockout label, even with the stockout
    // flag on. The flag decides whether the label appears and the count only its wording, so a
    // flagged visit with a count of 0 still reads "Stockouts".
    if (v.posType && *v.posType != PosType::delivery && v.stockout) {
        const int n = v.numberOfStockoutExceptions.value_or(0);
        labels << (n > 0 ? QString::number(n) + QStringLiteral(" Stockouts") : QStringLiteral("Stockouts"));
    }
    if (visitMissesDex(v))
        labels << QStringLiteral("Missing DEX");
    if ((v.posType == PosType::vending || v.posType == PosType::food) && v.dexPriceMismatch)
        labels << QStringLiteral("DEX Price Mismatch");
    return labels;
}

UIVisitList stopCardOrder(const UIVisitList& visits, bool isToday)
{
    // Works on a copy of the list, so the caller's order stays as it was. For today that incoming
    // order is returned unchanged; a missing title sorts as an empty string, ahead of the named
    // ones.
    UIVisitList out = visits;
    if (!isToday)
        mergeSort(out, [](const std::shared_ptr<UIVisit>& a, const std::shared_ptr<UIVisit>& b) {
            return a->posTitle.value_or(QString()) < b->posTitle.value_or(QString());
        });
    return out;
}

// ---- stop tile -----------------------------------------------------------------------

VisitStopTile::VisitStopTile(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visitStopTile"));
    setCursor(Qt::PointingHandCursor);
}

// Passing false for the list mode makes it sort by title even for today; only the grid keeps
// today's incoming order. The result goes to visits_, while stop_.visits keeps the order it came
// in. Painting and tapping must index visits_, or a tap would report another visit than the one
// drawn.
void VisitStopTile::setStop(const UIVisitStop& stop, Mode mode, bool isToday)
{
    stop_ = stop;
    mode_ = mode;
    visits_ = mode == Mode::grid ? stopCardOrder(stop.visits, isToday) : stopCardOrder(stop.visits, false);
    update();
}

// Must add up the same parts that paintEvent draws. A stop with a date and 3 visits in list mode
// gives 40 for the header, 40 * 4 for the rows, 26 for the footer and 4 + 8, so 238.
int VisitStopTile::heightFor(const UIVisitStop& stop, Mode mode, int width)
{
    const bool footer = stop.date.toSecsSinceEpoch() != 0;
    const int n = static_cast<int>(stop.visits.size());
    int body = 0;
    if (mode == Mode::grid) {
        // Takes the padding off both sides and stops at 0, so a width below 16 does not ask the
        // grid for a negative layout. visitRect makes the same layout call, which keeps the height
        // in step with the tiles.
        const GridLayout at = kVisitCardGrid.layout(std::max(0, width - 2 * kTilePadding));
        body = static_cast<int>(at.contentHeight(n));
    } else {
        // The extra row is the line of column titles above the visits.
        body = kRowHeight * (n + 1);
    }
    // The 4 keeps the footer clear of the last visit, and the 8 is the strip that paintEvent
    // leaves free below the card.
    return kTileHeader + body + (footer ? kTileFooter : kTilePadding) + 4 + 8;
}

// The one source of visit positions, used by both painting and mouseReleaseEvent. In list mode
// index 0 starts at 40 + 40 * 1 = 80, below the header and the column titles.
QRect VisitStopTile::visitRect(int index) const
{
    const int inner = width() - 2 * kTilePadding;
    if (mode_ == Mode::grid) {
        const GridLayout at = kVisitCardGrid.layout(std::max(0, inner));
        return at.tileRect(index, inner).toRect().translated(kTilePadding, kTileHeader);
    }
    return QRect(kTilePadding, kTileHeader + kRowHeight * (index + 1), inner, kRowHeight);
}

void VisitStopTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves the bottom 8 pixels unpainted as the gap to whatever follows; heightFor has counted
    // them in.
    const QRect card = rect().adjusted(0, 0, 0, -8);
    QPainterPath path;
    path.addRoundedRect(card, 8, 8);
    p.fillPath(path, QColor(0xFFF5F5F5));

    QFont big = font();
    big.setPixelSize(18);
    big.setBold(true);
    p.setFont(big);
    p.setPen(Qt::black);
    const QString customer = visitsTitleCase(stop_.customerTitle);
    QRect header(kTilePadding, 0, width() - 2 * kTilePadding, kTileHeader);
    p.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, customer);
    // Measured with the bold font the name was drawn in, so that the grey stop title can start 8
    // pixels after it. That title is left out when it equals the customer's, which would otherwise
    // show twice.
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
        // Entry 0 stands for the wide first column and is never drawn, as the loop starts at 1.
        // The others must stay in the order of the cells array in paintVisitRow.
        static const char* const titles[] = {"", "Date", "Cash Bag #", "Start %", "End %", "Stockouts", "Service Type",
                                             "Est. Gross Sales", "Counted"};
        const QRect r(kTilePadding, kTileHeader, width() - 2 * kTilePadding, kRowHeight);
        // The row is split into 11 units: 3 for the name column and 1 for each of the 8 value
        // columns. At a row width of 1100 a unit is 100 and the first value column starts 300
        // pixels in. paintVisitRow divides the same way, which lines up titles and values.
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
    // The same test as in heightFor: a date at second 0 means no footer, and no height was
    // reserved for one.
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

void VisitStopTile::paintVisitCard(QPainter& p, const QRect& r, const UIVisit& v) const
{
    // An unset start time and a start time of 0 both mean that the visit has not begun.
    const bool started = v.startedAt.value_or(0) != 0;
    const bool completed = visitIsCompleted(v);
    QPainterPath path;
    path.addRoundedRect(r, 6, 6);
    p.fillPath(path, started ? Qt::white : QColor(0xFFE0E0E0));
    QFont f = font();
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    // Ends short of the right edge because the status pill takes that space; longer names are cut
    // with an ellipsis.
    const QRect line1(r.left() + 8, r.top() + 6, r.width() - 90, 20);
    p.drawText(line1, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(f).elidedText(visitCardName(v), Qt::ElideRight, line1.width()));
    f.setBold(false);
    f.setPixelSize(11);
    p.setFont(f);
    const QRect status(r.right() - 80, r.top() + 6, 72, 18);
    // An unset posType also differs from delivery, so a completed visit without a type gets the
    // fill bar too. Completed deliveries and all visits not yet completed get a plain status pill
    // instead.
    if (completed && v.posType != PosType::delivery) {
        QPainterPath track;
        track.addRoundedRect(status, 7, 7);
        p.fillPath(track, QColor(0xFFBDBDBD));
        // A fill of exactly 0 still shows a stub of 5 percent, and the bar never leaves its track.
        // The text uses the raw value: at 1.2 the bar is full and the label reads 120%.
        const double share = v.filledToParEnd == 0 ? 0.05 : std::clamp(v.filledToParEnd, 0.0, 1.0);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(status.left(), status.top(), status.width() * share, status.height()), 7, 7);
        p.fillPath(bar, kVisitsGreen);
        p.setPen(Qt::white);
        p.drawText(status, Qt::AlignCenter, QStringLiteral("\u2713 ") + QString::number(qRound(v.filledToParEnd * 100)) + QStringLiteral("%"));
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
    // Clears the red brush left by the badge, since the painter goes on to other shapes and to the
    // next cards.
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
    // The third line depends on progress: an open visit shows its type, and until it is started
    // also the pick order status, with "New" for an empty one. Once completed, the vending, food
    // and micromarket types show sales here and other visits leave the line blank.
    if (!completed) {
        paintVisitsPill(p, QRect(line3.left(), line3.top(), 80, 20), visitTypeLabel(v), QColor(0xFF7172AC));
        if (!started)
            paintVisitsPill(p, QRect(line3.right() - 70, line3.top(), 70, 20),
                            v.pickOrderStatus.isEmpty() ? QStringLiteral("New") : v.pickOrderStatus, QColor(0xFF1E88E5));
    } else if (v.posType == PosType::vending || v.posType == PosType::food || v.posType == PosType::micromarket) {
        p.setPen(kVisitsGrey);
        p.drawText(line3, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Est. Gross Sales"));
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(kVisitsGreen);
        p.drawText(line3.translated(0, 18), Qt::AlignLeft | Qt::AlignTop, currencyText(visitSales(v)));
        // The bag number shares the line with the sales figure, and is shown only for collect
        // visits that have one.
        if (v.typeActual() == UIVisitType::collect && !v.cashBagNumber.isEmpty()) {
            p.setPen(Qt::black);
            p.drawText(line3.translated(0, 18), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Bag ") + v.cashBagNumber);
        }
    }
    if (v.visitNumber && started) {
        const QRect number(r.right() - 22, r.bottom() - 22, 20, 20);
        p.setBrush(QColor(0xFF424242));
        p.setPen(Qt::NoPen);
        p.drawEllipse(number);
        p.setPen(Qt::white);
        p.drawText(number, Qt::AlignCenter, QString::number(*v.visitNumber));
        p.setBrush(Qt::NoBrush);
    }
}

void VisitStopTile::paintVisitRow(QPainter& p, const QRect& r, const UIVisit& v) const
{
    // Leaving out one pixel above and below lets the card's grey show through as a line between
    // rows.
    p.fillRect(r.adjusted(0, 1, 0, -1), Qt::white);
    const int unit = r.width() / 11;
    QFont f = font();
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(r.left() + 4, r.top(), unit * 3 - 4, r.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               v.posCode.value_or(QString()) + QLatin1Char('\n') + v.posTitle.value_or(QString()));
    // Prefers the completion time and falls back to the start time; 0 counts as unset for both.
    // With neither, the date cell stays blank.
    const std::int64_t when = v.completedAt.value_or(0) != 0 ? *v.completedAt : v.startedAt.value_or(0);
    const int stockouts = v.numberOfStockoutExceptions.value_or(0);
    // One entry for each titled column after the first, in the same order. The colour rules below
    // go by position (4 is stockouts, 6 and 7 are the money cells), so inserting a cell means
    // shifting those numbers and the loop limit.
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

// Walks the same rectangles that were painted and reports the first that holds the point. A
// release on the header, the footer, the column titles or a gap between cards matches none and
// does nothing.
void VisitStopTile::mouseReleaseEvent(QMouseEvent* event)
{
    for (int i = 0; i < static_cast<int>(visits_.size()); ++i)
        if (visitRect(i).contains(event->position().toPoint())) {
            Q_EMIT visitTapped(visits_[static_cast<std::size_t>(i)]);
            return;
        }
}

// ---- exceptions row ------------------------------------------------------------------

VisitExceptionsRow::VisitExceptionsRow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visitExceptionsRow"));
    setCursor(Qt::PointingHandCursor);
}

// The labels are worked out once here and not at each repaint, so a visit altered afterwards must
// be set again to show its new labels. A null visit empties the row, which then paints nothing and
// ignores taps.
void VisitExceptionsRow::setVisit(const std::shared_ptr<UIVisit>& visit)
{
    visit_ = visit;
    labels_ = visit ? exceptionRowLabels(*visit) : QStringList();
    update();
}

void VisitExceptionsRow::paintEvent(QPaintEvent*)
{
    if (!visit_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect card = rect().adjusted(8, 2, -8, -2);
    QPainterPath path;
    path.addRoundedRect(card, 6, 6);
    p.fillPath(path, Qt::white);
    p.setPen(QColor(0xFFE0E0E0));
    p.drawPath(path);

    QFont f = font();
    f.setPixelSize(11);
    p.setFont(f);
    const bool phone = isMobile(this);
    const auto rects = labelRects(labels_, size(), phone);
    // Ends up 6 pixels left of the leftmost label. With card.right() at 800 it starts at 792;
    // labels starting at 700 and 610 bring it to 694 and then 604. The text column, when not on a
    // phone, ends short of that point.
    int right = card.right() - 8;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        paintVisitsPill(p, rects[i], QFontMetrics(f).elidedText(labels_[static_cast<int>(i)], Qt::ElideRight, rects[i].width() - 8),
                        kVisitsRed);
        right = std::min(right, rects[i].left() - 6);
    }
    // On phones the two text lines keep a column of their own; else they take the width
    // the labels leave.
    const QRect text(card.left() + 10, card.top() + 6, phone ? kPhoneTextWidth : right - card.left() - 16, 44);
    QFont bold = font();
    bold.setPixelSize(14);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::black);
    const QString name = visit_->posCode.value_or(QString()) + QLatin1Char(' ') + visit_->posTitle.value_or(QString());
    p.drawText(QRect(text.left(), text.top(), text.width(), 22), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(bold).elidedText(name, Qt::ElideRight, text.width()));
    // Capped at the column width because a long name is drawn shortened; the grey text in brackets
    // starts right after it. When the name fills the line, the width left for that text becomes 0
    // rather than negative.
    const int nameWidth = std::min(text.width(), QFontMetrics(bold).horizontalAdvance(name));
    QFont grey = font();
    grey.setPixelSize(13);
    p.setFont(grey);
    p.setPen(kVisitsGrey);
    const QString title = visit_->title.value_or(QString());
    const QString customer = visit_->customer ? qs(visit_->customer->title()) : QString();
    const QString where = customer.isEmpty() ? QStringLiteral("(") + title + QStringLiteral(")")
                                             : QStringLiteral("(") + customer + QStringLiteral(" - ") + title + QStringLiteral(")");
    const QRect whereRect(text.left() + nameWidth + 4, text.top(), std::max(0, text.width() - nameWidth - 4), 22);
    p.drawText(whereRect, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(grey).elidedText(where, Qt::ElideRight, whereRect.width()));
    // A start time other than 0 also proves that the optional holds a value, so it can be
    // dereferenced below. A visit not yet started has no second line.
    if (visit_->startedAt.value_or(0) != 0)
        p.drawText(QRect(text.left(), text.top() + 24, text.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                   formatDatePattern(localFromSeconds(*visit_->startedAt), QStringLiteral("MMMM dd, yyyy hh:mm")));
}

void VisitExceptionsRow::mouseReleaseEvent(QMouseEvent*)
{
    if (visit_)
        Q_EMIT tapped(visit_);
}

// ---- totals --------------------------------------------------------------------------

VisitsTotalsView::VisitsTotalsView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visitsTotals"));
    // Fits the two rows painted below: 10 above, 60 for a row, 20 between, 60 for the second row
    // and 10 left over.
    setFixedHeight(160);
}

void VisitsTotalsView::setTotals(const std::optional<VisitsTotal>& totals)
{
    totals_ = totals;
    update();
}

// The order is part of the layout: paintEvent puts the first 6 entries in the upper row and the
// next 5 in the lower, and picks some colours by position. Adding, removing or moving a tile means
// adjusting the counts there.
std::vector<std::pair<QString, QString>> VisitsTotalsView::tiles() const
{
    if (!totals_)
        return {};
    const VisitsTotal& t = *totals_;
    return {
        {QStringLiteral("Visit Progress"), QString::number(t.completed) + QStringLiteral(" of ") + QString::number(t.visits)},
        {QStringLiteral("Avg. Visit Time"), averageVisitTimeText(t.averageVisitTime)},
        {QStringLiteral("Total Items Placed"), QString::number(t.adds)},
        {QStringLiteral("Est. Bring Backs"), bringBacksShareText(t.estimatedBringbacks, t.adds)},
        {QStringLiteral("Total Exceptions"), QString::number(t.exceptions)},
        {QStringLiteral("Spoiled / Removed"), spoiledRemovedText(t.spoiled, t.removed, t.adds)},
        {QStringLiteral("Est. Gross Sales"), currencyText(t.totalSales)},
        {QStringLiteral("Counted Cash"), currencyText(t.countedMoney)},
        {QStringLiteral("Non-Cash Sales"), currencyText(t.cashlessSales)},
        {QStringLiteral("Collect Visits"), QString::number(t.collectVisits)},
        {QStringLiteral("Bags Collected"), QString::number(t.bagsFilled)},
    };
}

// Rebuilds the tiles and returns the first with exactly this caption. An unknown caption and
// missing totals both give an empty string.
QString VisitsTotalsView::valueOf(const QString& caption) const
{
    for (const auto& [c, v] : tiles())
        if (c == caption)
            return v;
    return QString();
}

void VisitsTotalsView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!totals_) {
        p.setPen(QPen(kVisitsGrey, 4));
        // Angles are in sixteenths of a degree, so this is three quarters of a circle. No timer
        // drives it here; it is drawn the same at each repaint.
        p.drawArc(QRect(width() / 2 - 20, height() / 2 - 20, 40, 40), 0, 270 * 16);
        return;
    }
    const auto all = tiles();
    QFont caption = font();
    caption.setPixelSize(13);
    QFont value = font();
    value.setPixelSize(16);
    value.setBold(true);
    const int rowHeight = 60;
    for (int row = 0; row < 2; ++row) {
        // Start index and length of each row in the list from tiles(), 11 entries in all. The
        // columns differ in width between the rows: with a widget 932 wide, 900 / 6 gives 150
        // above and 900 / 5 gives 180 below.
        const int first = row == 0 ? 0 : 6;
        const int count = row == 0 ? 6 : 5;
        const int w = (width() - 32) / count;
        for (int i = 0; i < count; ++i) {
            const auto& [c, v] = all[static_cast<std::size_t>(first + i)];
            const QRect r(16 + i * w, 10 + row * (rowHeight + 20), w, rowHeight);
            p.setFont(caption);
            p.setPen(kVisitsGrey);
            p.drawText(QRect(r.left(), r.top(), r.width(), 22), Qt::AlignLeft | Qt::AlignVCenter, c);
            p.setFont(value);
            QColor color(0xFF1A237E);
            // The red tile is found by its caption, so the text here must match the one in
            // tiles(). The green ones go by place: the first three of the lower row, which are the
            // sales and cash figures.
            if (c == QLatin1String("Total Exceptions"))
                color = kVisitsRed;
            else if (row == 1 && i < 3)
                color = kVisitsGreen;
            p.setPen(color);
            QRect valueRect(r.left(), r.top() + 24, r.width(), 26);
            if (i == 0 && row == 0) {
                const QRect bar(r.left(), r.top() + 26, std::min(100, r.width() - 8), 22);
                p.fillRect(bar, QColor(0xFFE0E0E0));
                // With no visits the share is 0, which avoids dividing by zero, and the cast keeps
                // the fraction: 3 of 4 gives 0.75, so 75 pixels of a 100 pixel bar.
                const double share = totals_->visits < 1 ? 0 : static_cast<double>(totals_->completed) / totals_->visits;
                p.fillRect(QRectF(bar.left(), bar.top(), bar.width() * share, bar.height()), kVisitsGreen);
                p.setPen(Qt::black);
                valueRect = bar;
                p.drawText(valueRect, Qt::AlignCenter, v);
                // The progress tile has already written its text inside the bar, so the plain
                // value below is skipped.
                continue;
            }
            p.drawText(valueRect, Qt::AlignLeft | Qt::AlignVCenter, v);
        }
    }
}

// ---- table ---------------------------------------------------------------------------

namespace {

// The point-of-sale card of a table row.
class VisitPosCardDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Reads the whole visit from the model instead of asking for roles, as data() returns nothing
    // for this column. The cast requires the view to use a VisitsTableModel directly; a proxy
    // model in between would make it invalid.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* model = static_cast<const VisitsTableModel*>(index.model());
        const auto visit = model->visitAt(index.row());
        if (!visit)
            return;
        const UIVisit& v = *visit;
        // The view shares this painter among its cells, so the font, pen and render hint set here
        // are undone by the restore at the end.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect.adjusted(2, 2, -2, -4);
        QPainterPath path;
        path.addRoundedRect(r, 4, 4);
        p->fillPath(path, Qt::white);
        const QString label = visitTypeLabel(v);
        QColor badge(0xFFB3E5FC);
        if (label == QLatin1String("Inventory"))
            badge = QColor(0xFFFFC400);
        else if (label == QLatin1String("Collect"))
            badge = QColor(160, 113, 155);
        else if (label == QLatin1String("Pog Verify"))
            badge = QColor(0xFFAED581);
        paintVisitsPill(*p, QRect(r.left() + 4, r.top() + 6, 16, 14), label.left(1), badge);
        p->setPen(QColor(0xFF7172AC));
        // This mark is the tap area for codeTapped. It lies 6 to 22 pixels from the cell's left
        // and starts 26 below its top, inside the limits tested by the click handler in
        // VisitsTableView; moving it means changing those limits as well.
        p->drawText(QRect(r.left() + 4, r.top() + 24, 16, 16), Qt::AlignCenter, QStringLiteral("\u25BC"));
        QFont f = option.font;
        f.setPixelSize(14);
        p->setFont(f);
        p->setPen(Qt::black);
        const QRect text(r.left() + 26, r.top() + 2, r.width() - 120, r.height() - 4);
        p->drawText(QRect(text.left(), text.top(), text.width(), 24), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(f).elidedText(v.posTitle.value_or(QString()), Qt::ElideRight, text.width()));
        f.setPixelSize(12);
        p->setFont(f);
        p->drawText(QRect(text.left(), text.top() + 24, text.width(), 22), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(f).elidedText(visitPosCardSubtitle(v), Qt::ElideRight, text.width()));
        const QRect side(r.right() - 92, r.top() + 2, 88, r.height() - 4);
        p->setPen(kVisitsGrey);
        if (v.posType != PosType::micromarket)
            p->drawText(QRect(side.left(), side.top(), side.width(), 22), Qt::AlignRight | Qt::AlignVCenter, v.posCode.value_or(QString()));
        f.setPixelSize(14);
        f.setBold(true);
        p->setFont(f);
        p->setPen(Qt::black);
        p->drawText(QRect(side.left(), side.top() + 22, side.width(), 24), Qt::AlignRight | Qt::AlignVCenter, v.routeTitle());
        p->restore();
    }
};

} // namespace

VisitsTableModel::VisitsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void VisitsTableModel::setVisits(UIVisitList visits)
{
    beginResetModel();
    visits_ = std::move(visits);
    endResetModel();
}

// A rule can recolour cells in every row, so the whole model is reset rather than single cells
// being reported as changed.
void VisitsTableModel::setTags(TagModels tags)
{
    beginResetModel();
    tags_ = std::move(tags);
    endResetModel();
}

// Takes a value column, not a table column. Columns 0 and 14 are never coloured, and the rules are
// looked up one lower: table column 5 is value column 3 and asks for rule column 2.
bool VisitsTableModel::isHighlighted(int row, int column) const
{
    const auto v = visitAt(row);
    if (!v || column < 1 || column > 13)
        return false;
    const auto rule = ruleForColumn(tags_, column - 1);
    return rule && tagHighlights(*rule, *v);
}

// Returns null for a row outside the list, including the -1 of an invalid index. data(),
// isHighlighted() and the view's click handler rely on this instead of checking the range
// themselves.
std::shared_ptr<UIVisit> VisitsTableModel::visitAt(int row) const
{
    return row >= 0 && row < static_cast<int>(visits_.size()) ? visits_[static_cast<std::size_t>(row)] : nullptr;
}

int VisitsTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has no children; columnCount follows the same rule.
    return parent.isValid() ? 0 : static_cast<int>(visits_.size());
}

int VisitsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFirstValueColumn + kVisitColumnCount;
}

QVariant VisitsTableModel::data(const QModelIndex& index, int role) const
{
    const auto v = visitAt(index.row());
    // The card and gap columns give no data for any role: the delegate paints the card itself and
    // the gap stays empty.
    if (!v || index.column() < kFirstValueColumn)
        return {};
    const int column = index.column() - kFirstValueColumn;
    switch (role) {
    case Qt::DisplayRole:
        return visitCellText(*v, column);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        // A highlighted cell is white on the rule colour, so this test comes before the dex
        // colours. BackgroundRole makes the same test, which keeps text and background matched.
        if (isHighlighted(index.row(), column))
            return QColor(Qt::white);
        if (column == static_cast<int>(VisitColumn::dex))
            return QColor(v->dexFileId > 0 ? kVisitsGreen : kVisitsGrey);
        return QColor(Qt::black);
    case Qt::BackgroundRole:
        if (isHighlighted(index.row(), column))
            return QColor(0xFF7172AC);
        return QColor(column % 2 == 0 ? 0xFFFAFAFA : 0xFFFFFFFF);
    default:
        return {};
    }
}

QVariant VisitsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section >= kFirstValueColumn ? visitColumnTitle(section - kFirstValueColumn) : QString();
}

// The model and the delegate are children of the view and are deleted with it;
// setItemDelegateForColumn does not take ownership by itself.
VisitsTableView::VisitsTableView(QWidget* parent) : QTableView(parent), model_(new VisitsTableModel(this))
{
    setObjectName(QStringLiteral("visitsTable"));
    // Must come before the header calls for single columns, because those sections exist only once
    // the model has supplied its columns.
    setModel(model_);
    setItemDelegateForColumn(VisitsTableModel::kPosColumn, new VisitPosCardDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(57);
    horizontalHeader()->setFixedHeight(42);
    // Applies to all sections, so it has to precede the calls that give the card and the gap their
    // own modes; placed after them it would stretch those two as well.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(VisitsTableModel::kPosColumn, QHeaderView::Interactive);
    horizontalHeader()->setSectionResizeMode(VisitsTableModel::kGapColumn, QHeaderView::Fixed);
    horizontalHeader()->resizeSection(VisitsTableModel::kGapColumn, 8);
    horizontalHeader()->resizeSection(VisitsTableModel::kPosColumn, 300);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Clicks on the card and gap headings do not sort. The others are turned into value
        // columns, which is what onSort expects.
        if (section >= VisitsTableModel::kFirstValueColumn)
            onSort(section - VisitsTableModel::kFirstValueColumn, sortAscending_);
    });
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() != VisitsTableModel::kPosColumn)
            return;
        const auto v = model_->visitAt(index.row());
        if (!v)
            return;
        const QRect r = visualRect(index);
        // The clicked signal carries only the cell, so the point is taken from the cursor and
        // mapped to the viewport, where visualRect is measured too. Less than 24 pixels from the
        // left and more than 22 from the top counts as the mark; the rest of the cell opens the
        // visit.
        const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
        if (at.x() - r.left() < 24 && at.y() - r.top() > 22)
            Q_EMIT codeTapped(v->posCode.value_or(QString()));
        else
            Q_EMIT visitTapped(v);
    });
}

// Use this rather than the model's own setVisits when the number of rows may change, since only
// this one updates the fixed height. The sort flag is left as it is and the list is shown in the
// order given.
void VisitsTableView::setVisits(UIVisitList visits)
{
    model_->setVisits(std::move(visits));
    setFixedHeight(contentHeight());
}

// Sorts in the direction passed in and stores the opposite for the next header click, whichever
// column that is. From the initial false, a click on one column sorts descending, and the next
// click, even on another column, ascending. The sort starts from the order now shown. The height
// is not refreshed, so the row count has to stay the same.
void VisitsTableView::onSort(int column, bool ascending)
{
    sortAscending_ = !ascending;
    model_->setVisits(sortVisitsByColumn(model_->visits(), column, ascending));
}

int VisitsTableView::contentHeight() const
{
    // Repeats the header height and row height set in the constructor, plus 4 spare pixels: 3 rows
    // give 42 + 171 + 4 = 217. Both scroll bars are switched off, so if these numbers drift apart
    // the last rows are cut off.
    return 42 + 57 * model_->rowCount() + 4;
}

} // namespace olp
