/*
 * Paints a whole stop as one widget: a header, the visits as a grid of cards or as rows under
 * column titles, and an optional footer. The visits are not child widgets; setStop stores them in
 * display order, and one rectangle function places them both for painting and for finding the
 * tapped one. The static height functions let a caller size a tile without creating it, and have
 * to agree with that placement. Shaped texts come from a cache that several tiles can share.
 * Texts, tones and order are decided by the tile rules, so the code here deals with geometry and
 * drawing.
 */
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
#include "ui/table/ShapedTexts.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "utils/DateText.h"

namespace olp {

namespace {

constexpr int kTileHeader = 40;
constexpr int kTileFooter = 26;
constexpr int kTilePadding = 8;
constexpr int kRowHeight = 40;
const FixedHeightGrid kVisitCardGrid{275, 4, 4, 112};
// The list view's columns: the point of sale's three units, then one per figure.
constexpr int kRowFigureUnits = 12;
// A row is split into 15 equal units by integer division. In a tile 1000 px wide the row has 984
// px, so a unit is 65 px and 9 px stay unused at the right.
constexpr int kRowUnits = 3 + kRowFigureUnits;

QColor toneColor(VisitFigureTone tone)
{
    switch (tone) {
    case VisitFigureTone::green:
        return kVisitsGreen;
    case VisitFigureTone::red:
        return kVisitsRed;
    case VisitFigureTone::overShort:
        return QColor::fromRgba(0xFF5577AA);
    case VisitFigureTone::plain:
        break;
    }
    // Reached by the plain tone, which leaves the switch through its break.
    return Qt::black;
}

} // namespace

VisitTileTexts::VisitTileTexts() = default;
VisitTileTexts::~VisitTileTexts() = default;

// Finds the shaped texts for a font by its key, creating them on first use, even though the method
// is const. Fonts that differ in size or weight have different keys and so get separate entries.
// The entry is allocated on its own, so the returned reference does not depend on where the
// container keeps its pointer.
const ShapedTexts& VisitTileTexts::of(const QFont& font) const
{
    auto& texts = fonts_[font.key()];
    if (!texts)
        texts = std::make_unique<ShapedTexts>(font);
    return *texts;
}

VisitStopTileWidget::VisitStopTileWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visitStopTile"));
    setCursor(Qt::PointingHandCursor);
}

// Stores the stop for the header and footer, and a separately ordered list of its visits for the
// body. From then on a visit is known by its index in that list. The widget only asks for a
// repaint; its height is not adjusted, so the caller has to apply heightFor when the number of
// visits, the footer or the mode changes.
void VisitStopTileWidget::setStop(const UIVisitStop& stop, Mode mode, bool isToday)
{
    stop_ = stop;
    mode_ = mode;
    footer_ = hasFooter(stop);
    // The list mode ignores isToday and sorts by title every day; only the grid keeps the given
    // order for today.
    visits_ = mode == Mode::grid ? stopCardOrder(stop.visits, isToday) : stopCardOrder(stop.visits, false);
    update();
}

void VisitStopTileWidget::setTexts(std::shared_ptr<const VisitTileTexts> texts)
{
    // Shares ownership of the cache, so it lives as long as any tile still uses it. No repaint is
    // requested.
    texts_ = std::move(texts);
}

const VisitTileTexts& VisitStopTileWidget::texts() const
{
    // A tile that was given no shared cache makes its own the first time it paints.
    if (!texts_)
        texts_ = std::make_shared<VisitTileTexts>();
    return *texts_;
}

bool VisitStopTileWidget::hasFooter(const UIVisitStop& stop)
{
    // A date at second 0 stands for no date, and the tile then has no footer.
    return stop.date.toSecsSinceEpoch() != 0;
}

int VisitStopTileWidget::heightFor(const UIVisitStop& stop, Mode mode, int width)
{
    return heightFor(static_cast<int>(stop.visits.size()), hasFooter(stop), mode, width);
}

// Adds up the same bands that visitRect and paintEvent lay out, so a change to one must be made in
// the others. In list mode, 3 visits with a footer need 40 + 4 * 40 + 26 + 4 + 8 = 238 px; without
// the footer, the padding of 8 replaces the 26, which gives 220.
int VisitStopTileWidget::heightFor(int n, bool footer, Mode mode, int width)
{
    int body = 0;
    if (mode == Mode::grid) {
        // Clamped at zero because a tile narrower than its two paddings would give the grid a
        // negative width.
        const GridLayout at = kVisitCardGrid.layout(std::max(0, width - 2 * kTilePadding));
        body = static_cast<int>(at.contentHeight(n));
    } else {
        // One row more than there are visits, for the column titles.
        body = kRowHeight * (n + 1);
    }
    return kTileHeader + body + (footer ? kTileFooter : kTilePadding) + 4 + 8;
}

// Gives the place of a visit in widget coordinates. The grid computes its tiles from its own
// origin, so they are moved past the padding and the header. In a list the title row comes first,
// so index 0 starts at y = 80. Painting and tapping both rely on this one function, which keeps
// the tapped visit the one seen there.
QRect VisitStopTileWidget::visitRect(int index) const
{
    const int inner = width() - 2 * kTilePadding;
    if (mode_ == Mode::grid) {
        const GridLayout at = kVisitCardGrid.layout(std::max(0, inner));
        return at.tileRect(index, inner).toRect().translated(kTilePadding, kTileHeader);
    }
    return QRect(kTilePadding, kTileHeader + kRowHeight * (index + 1), inner, kRowHeight);
}

void VisitStopTileWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The lowest 8 px stay unpainted as a gap to what follows; heightFor includes them.
    const QRect card = rect().adjusted(0, 0, 0, -8);
    QPainterPath path;
    path.addRoundedRect(card, 8, 8);
    p.fillPath(path, QColor(ZizidTheme::kGrey100));

    QFont big = font();
    big.setPixelSize(18);
    big.setBold(true);
    p.setFont(big);
    p.setPen(Qt::black);
    const StopTitleTexts names = stopTitleTexts(stop_, mode_ == Mode::list);
    const QString& customer = names.customer;
    QRect header(kTilePadding, 0, width() - 2 * kTilePadding, kTileHeader);
    const VisitTileTexts& shaped = texts();
    shaped.of(big).drawLine(&p, header, customer);
    // The measured width of the customer's name decides where the location starts, so both must
    // use the same bold font.
    const int used = shaped.of(big).width(customer);
    if (!names.location.isEmpty()) {
        QFont grey = big;
        grey.setBold(false);
        p.setFont(grey);
        p.setPen(kVisitsGrey);
        shaped.of(grey).drawLine(&p, header.adjusted(used + 8, 0, 0, 0), names.location);
    }
    QFont normal = font();
    normal.setPixelSize(14);
    p.setFont(normal);
    p.setPen(Qt::black);
    shaped.of(normal).drawLine(&p, header, names.route, Qt::AlignRight | Qt::AlignVCenter);

    if (mode_ == Mode::list) {
        const QStringList titles = visitRowTitles();
        const QRect r(kTilePadding, kTileHeader, width() - 2 * kTilePadding, kRowHeight);
        const int unit = r.width() / kRowUnits;
        QFont small = normal;
        small.setPixelSize(12);
        p.setFont(small);
        p.setPen(kVisitsGrey);
        // Skips the three units of the point-of-sale column, which has no title; paintVisitRow
        // starts its cells at the same x.
        int x = r.left() + unit * 3;
        for (int i = 0; i < titles.size(); ++i, x += unit)
            p.drawText(QRect(x, r.top(), unit, r.height()), Qt::AlignCenter | Qt::TextWordWrap, titles[i]);
    }
    // Only the cards in the part being painted: a tall tile is mostly out of view.
    const QRect exposed = event->rect();
    for (int i = 0; i < static_cast<int>(visits_.size()); ++i) {
        const QRect r = visitRect(i);
        // Skips, rather than ends the loop, because the visits before the exposed part are outside
        // it too.
        if (!r.intersects(exposed))
            continue;
        if (mode_ == Mode::grid)
            paintVisitCard(p, r, *visits_[static_cast<std::size_t>(i)]);
        else
            paintVisitRow(p, r, *visits_[static_cast<std::size_t>(i)]);
    }
    if (footer_) {
        p.setFont(normal);
        p.setPen(kVisitsGrey);
        // Placed from the bottom of the card, not below the last visit, so it stays at the lower
        // edge even if the widget is taller than needed.
        const QRect footer(kTilePadding, card.bottom() - kTileFooter, width() - 2 * kTilePadding, kTileFooter);
        shaped.of(normal).drawLine(&p, footer,
                                   formatDatePattern(stop_.date, QStringLiteral("HH:mm")) + QStringLiteral("   ")
                                       + stopDurationText(stop_.duration));
        p.setPen(Qt::black);
        shaped.of(normal).drawLine(&p, footer, QStringLiteral("Est. Gross Sales: ") + currencyText(stop_.amount),
                                   Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Draws one card from top to bottom: name and status, code and type, then a line that depends on
// progress. An open visit shows its type of work and, before it starts, the state of its pick
// order; a completed one shows its figures. The card has a fixed layout, so a part that does not
// apply leaves its place empty.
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
    const VisitTileTexts& shaped = texts();
    shaped.of(f).drawLine(&p, line1, QFontMetrics(f).elidedText(visitCardName(v), Qt::ElideRight, line1.width()));
    f.setBold(false);
    f.setPixelSize(11);
    p.setFont(f);
    const QRect status(r.right() - 80, r.top() + 6, 72, 18);
    // A completed delivery has no fill level to show and takes the pill in the other branch.
    if (completed && v.posType != PosType::delivery) {
        QPainterPath track;
        track.addRoundedRect(status, 7, 7);
        p.fillPath(track, QColor(ZizidTheme::kGrey400));
        // An exact zero still gets a sliver, and values outside 0 to 1 are kept inside the track.
        // On the 72 px track 0.5 fills 36 px, 0 fills 3.6 px and 1.2 fills all 72, while the text
        // is made from the unclamped value.
        const double share = v.filledToParEnd == 0 ? 0.05 : std::clamp(v.filledToParEnd, 0.0, 1.0);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(status.left(), status.top(), status.width() * share, status.height()), 7, 7);
        p.fillPath(bar, kVisitsGreen);
        p.setPen(Qt::white);
        shaped.of(f).drawLine(&p, status, QStringLiteral("\u2713 ") + wholePercentText(v.filledToParEnd, QStringLiteral("%")),
                              Qt::AlignCenter);
    } else {
        const bool skipped = v.status.compare(QLatin1String("skipped"), Qt::CaseInsensitive) == 0;
        // Green is reached only by completed deliveries here; a skipped visit is red and any other
        // state is orange.
        paintVisitsPill(p, status, v.uiStatus(), completed ? kVisitsGreen : (skipped ? kVisitsRed : kVisitsOrange));
    }
    if (visitMissesDex(v)) {
        const QRect badge(status.left() - 20, r.top() + 8, 14, 14);
        p.setBrush(kVisitsRed);
        p.setPen(Qt::NoPen);
        p.drawEllipse(badge);
        p.setPen(Qt::white);
        shaped.of(p.font()).drawLine(&p, badge, QStringLiteral("!"), Qt::AlignCenter);
    }
    // Drops the red brush the badge may have set, so that shapes drawn later are not filled with
    // it.
    p.setBrush(Qt::NoBrush);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(kVisitsGrey);
    const QRect line2(r.left() + 8, r.top() + 28, r.width() - 16, 18);
    shaped.of(f).drawLine(&p, line2, v.warehouse ? qs(v.warehouse->description()) : v.posCode.value_or(QString()));
    p.setPen(v.warehouse ? kVisitsRed : kVisitsGrey);
    shaped.of(f).drawLine(&p, line2,
                          v.warehouse ? QStringLiteral("Warehouse") : (v.posType ? posTypesChipText({*v.posType}) : QString()),
                          Qt::AlignRight | Qt::AlignVCenter);
    const QRect line3(r.left() + 8, r.top() + 52, r.width() - 16, 22);
    if (!completed) {
        paintVisitsPill(p, QRect(line3.left(), line3.top(), 80, 20), visitTypeLabel(v), QColor(ZizidTheme::kLavender));
        if (!started)
            paintVisitsPill(p, QRect(line3.right() - 70, line3.top(), 70, 20),
                            v.pickOrderStatus.isEmpty() ? QStringLiteral("New") : v.pickOrderStatus, QColor(ZizidTheme::kLinkBlue));
    } else {
        // Gross sales at the left, the bag in the middle, the over/short at the right.
        const std::vector<VisitCardFigure> figures = visitCardFigures(v);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const VisitCardFigure& figure = figures[i];
            const bool last = i + 1 == figures.size();
            // The first figure goes left, a closing over/short goes right and anything else goes
            // in the middle. Sales and a bag therefore use left and middle, while sales and an
            // over/short use left and right, with the middle left free.
            const Qt::Alignment side =
                i == 0 ? Qt::AlignLeft : (last && figure.tone == VisitFigureTone::overShort ? Qt::AlignRight : Qt::AlignHCenter);
            const int third = line3.width() / 3;
            const QRect cell = side == Qt::AlignLeft ? QRect(line3.left(), line3.top(), third + 20, 40)
                : side == Qt::AlignRight            ? QRect(line3.right() - third, line3.top(), third, 40)
                                                    : QRect(line3.left() + third, line3.top(), third, 40);
            QFont titleFont = font();
            titleFont.setPixelSize(11);
            p.setFont(titleFont);
            p.setPen(kVisitsGrey);
            shaped.of(titleFont).drawLine(&p, cell, figure.title, side | Qt::AlignTop);
            QFont value = font();
            value.setPixelSize(14);
            p.setPen(toneColor(figure.tone));
            // A long amount gets a smaller font to fit the cell's width; it is drawn 18 px below
            // the top, under its title.
            shaped.of(ShrinkToFitLabel::fittedFont(figure.text, value, QSizeF(cell.width(), 20), 1, 10))
                .drawLine(&p, cell.adjusted(0, 18, 0, 0), figure.text, side | Qt::AlignTop);
        }
    }
    if (v.visitNumber && started) {
        const QRect number(r.right() - 22, r.bottom() - 22, 20, 20);
        p.setBrush(QColor(ZizidTheme::kGrey800));
        p.setPen(Qt::NoPen);
        p.drawEllipse(number);
        p.setPen(Qt::white);
        shaped.of(p.font()).drawLine(&p, number, QString::number(*v.visitNumber), Qt::AlignCenter);
        p.setBrush(Qt::NoBrush);
    }
}

// Draws one list row: code and title in the first three units, then one unit for each cell of
// visitRowCells, in the order of the column titles. Labels, outlined counts and one-line amounts
// have their own drawing; the remaining cells are wrapped in their box.
void VisitStopTileWidget::paintVisitRow(QPainter& p, const QRect& r, const UIVisit& v) const
{
    // The inset of 1 px at the top and bottom lets the tile's grey show as a line between rows.
    p.fillRect(r.adjusted(0, 1, 0, -1), Qt::white);
    const int unit = r.width() / kRowUnits;
    QFont f = font();
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(r.left() + 4, r.top(), unit * 3 - 4, r.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               v.posCode.value_or(QString()) + QLatin1Char('\n') + v.posTitle.value_or(QString()));
    const VisitTileTexts& shaped = texts();
    const std::vector<VisitRowCell> cells = visitRowCells(v);
    int x = r.left() + unit * 3;
    for (const VisitRowCell& cell : cells) {
        const QRect box(x, r.top(), unit, r.height());
        // Moves on before any of the skips below, so an empty cell still takes up its column.
        x += unit;
        if (cell.text.isEmpty())
            continue;
        if (cell.typeLabel) {
            // With units of 65 px the label is 61 px wide; wide columns stop it at 80.
            const int w = std::min(80, unit - 4);
            paintVisitsPill(p, QRect(box.center().x() - w / 2, box.center().y() - 10, w, 20), cell.text,
                            QColor(ZizidTheme::kLavender));
            // Cells drawn later with drawText use the painter's current font, so the row's font is
            // set again after the label.
            p.setFont(f);
            continue;
        }
        p.setPen(toneColor(cell.tone));
        if (cell.outlined) {
            // The outline leaves 12 px around the text but never gets narrower than 24: a text of
            // 8 px gives 24, one of 20 px gives 32.
            const int w = std::max(24, shaped.of(f).width(cell.text) + 12);
            const QRect outline(box.center().x() - w / 2, box.center().y() - 10, w, 20);
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(outline, 6, 6);
            shaped.of(f).drawLine(&p, outline, cell.text, Qt::AlignCenter);
            continue;
        }
        if (cell.oneLine) {
            shaped.of(ShrinkToFitLabel::fittedFont(cell.text, f, QSizeF(unit - 4, r.height()), 1, 8))
                .drawLine(&p, box, cell.text, Qt::AlignCenter);
            p.setFont(f);
            continue;
        }
        p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, cell.text);
    }
}

// Looks for the visit under the pointer with the rectangles used for painting and reports the
// first match. A release on the header, the column titles, the footer or a gap between cards
// matches none, so no signal is sent.
void VisitStopTileWidget::mouseReleaseEvent(QMouseEvent* event)
{
    for (int i = 0; i < static_cast<int>(visits_.size()); ++i)
        if (visitRect(i).contains(event->position().toPoint())) {
            Q_EMIT visitTapped(visits_[static_cast<std::size_t>(i)]);
            return;
        }
}

} // namespace olp
