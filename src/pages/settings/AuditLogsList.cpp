/*
 * Groups log entries by day and lays them out as headings and tiles for the lazy scroll view.
 * Entries and the indexes to show come in through setEntries(), which finds the days, groups the
 * entries and builds a flat item list, each day's heading followed by its entries. The layout
 * turns that list into rectangles for one width and is computed when first asked for. The base
 * class's overrides read those rectangles, the binder fills cards from the items, and the day
 * backgrounds are painted on the viewport beneath them.
 */
#include "pages/settings/AuditLogsList.h"

#include <algorithm>

#include <QHash>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTextLayout>

#include "models/UIAuditLog.h"
#include "pages/settings/AuditLogsCard.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/ReCase.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

constexpr int kAuditOuterMargin = 8;
constexpr int kAuditDayPadding = 12;
constexpr int kAuditTileSpacing = 8;

} // namespace

void auditFillRounded(QPainter& p, const QRectF& r, qreal radius, const QColor& color)
{
    // The strips below are two radii high each and must not overlap, so anything up to four radii
    // is drawn in one piece. With radius 10 that is a height of up to 40.
    if (r.height() <= 4 * radius) {
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        p.fillPath(path, color);
        return;
    }
    QPainterPath ends;
    ends.addRoundedRect(QRectF(r.left(), r.top(), r.width(), 2 * radius), radius, radius);
    ends.addRoundedRect(QRectF(r.left(), r.bottom() - 2 * radius, r.width(), 2 * radius), radius, radius);
    p.fillPath(ends, color);
    // The middle also covers the inner half of both strips, which shows no seam with an opaque
    // colour. At height 350 and radius 10 the strips are 0 to 20 and 330 to 350, the middle 10 to
    // 340.
    p.fillRect(QRectF(r.left(), r.top() + radius, r.width(), r.height() - 2 * radius), color);
}

AuditLogsList::AuditLogsList(QWidget* parent) : LazyScrollView(parent)
{
    setObjectName(u"auditLogsList"_s);
    setFrameShape(QFrame::NoFrame);
    setFactory([this](QWidget* parent) -> QWidget* {
        auto* card = new AuditLogsCard(parent);
        card->setOnTap([this](const UIAuditLogPtr& entry) {
            if (onTap_)
                onTap_(entry);
        });
        return card;
    });
    // Binds a card to its item through the indexes held in items_, so days_ and items_ have to
    // change together. An index beyond the items leaves the card as it is.
    setBinder([this](QWidget* widget, int index) {
        if (index < 0 || index >= static_cast<int>(items_.size()))
            return;
        const Item& item = items_[static_cast<std::size_t>(index)];
        const AuditLogsByDay& day = days_[static_cast<std::size_t>(item.day)];
        auto* card = static_cast<AuditLogsCard*>(widget);
        if (item.entry < 0)
            card->showHeading(day.day);
        else
            card->showEntry(day.entries[static_cast<std::size_t>(item.entry)]);
    });
}

void AuditLogsList::setEntries(const std::vector<UIAuditLogPtr>& entries)
{
    std::vector<int> all(entries.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    setEntries(entries, all);
}

void AuditLogsList::setEntries(const std::vector<UIAuditLogPtr>& data, const std::vector<int>& shown)
{
    // Has to run before the grouping, which reads dayOf_. New data also rules out growth, since
    // the old indexes then refer to other entries.
    const bool sameData = !learnDays(data);
    // A list that kept every entry shown before and added some at its end.
    const bool grown = sameData && shown.size() >= shown_.size() && std::equal(shown_.begin(), shown_.end(), shown.begin());
    if (grown && shown.size() == shown_.size()) {
        setItemCount(static_cast<int>(items_.size()));
        return;
    }
    // Growth keeps the groups and starts behind the indexes already handled: after {0, 2} a call
    // with {0, 2, 5} groups only 5. Anything else, such as {0, 5}, starts over.
    std::size_t from = shown_.size();
    if (!grown) {
        days_.clear();
        items_.clear();
        dayIndex_.clear();
        from = 0;
    }
    shown_ = shown;
    groupFrom(data, shown, from);
    // The rectangles belong to the old items. Resetting the width, before the base class learns
    // the new count, makes the next query lay them out again.
    laidOutWidth_ = -1;
    setItemCount(static_cast<int>(items_.size()));
    viewport()->update();
}

bool AuditLogsList::learnDays(const std::vector<UIAuditLogPtr>& data)
{
    // The same data means the same entry objects in the same order; the keys are compared by
    // address and not dereferenced.
    const bool same = dayKeys_.size() == data.size()
        && std::equal(data.begin(), data.end(), dayKeys_.begin(), [](const UIAuditLogPtr& e, const UIAuditLog* key) { return e.get() == key; });
    if (same)
        return false;
    dayKeys_.resize(data.size());
    dayOf_.resize(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        dayKeys_[i] = data[i].get();
        // A null entry keeps its slot with an invalid date, so that indexes into data and dayOf_
        // agree; groupFrom() leaves it out.
        dayOf_[i] = data[i] ? data[i]->createdAt.date() : QDate();
    }
    return true;
}

void AuditLogsList::groupFrom(const std::vector<UIAuditLogPtr>& data, const std::vector<int>& shown, std::size_t from)
{
    // Days come one after another in a list sorted by time: then each entry goes to the
    // end of the items. An entry of an earlier day makes the items be laid out again.
    bool appended = true;
    for (std::size_t k = from; k < shown.size(); ++k) {
        const auto i = static_cast<std::size_t>(shown[k]);
        if (i >= data.size() || !data[i])
            continue;
        const QDate day = dayOf_[i];
        // The index a new day will get, read before the push so that the heading item points at
        // it.
        std::size_t d = days_.size();
        // Neighbours mostly share a day in a sorted list, so the last day is tried before the hash
        // lookup.
        if (!days_.empty() && days_.back().day == day) {
            d = days_.size() - 1;
        } else {
            auto it = dayIndex_.find(day);
            if (it == dayIndex_.end()) {
                dayIndex_.insert(day, days_.size());
                days_.push_back(AuditLogsByDay{day, {}});
                items_.push_back(Item{static_cast<int>(d), -1});
            } else {
                d = *it;
                // The entry belongs in the middle of items_, so nothing more is appended for
                // entries and the list is rebuilt below. With days A, B and then A again, the last
                // entry joins the first A group and moves B's items back by one.
                appended = false;
            }
        }
        days_[d].entries.push_back(data[i]);
        if (appended)
            items_.push_back(Item{static_cast<int>(d), static_cast<int>(days_[d].entries.size() - 1)});
    }
    if (appended)
        return;
    items_.clear();
    for (std::size_t d = 0; d < days_.size(); ++d) {
        items_.push_back(Item{static_cast<int>(d), -1});
        for (std::size_t e = 0; e < days_[d].entries.size(); ++e)
            items_.push_back(Item{static_cast<int>(d), static_cast<int>(e)});
    }
}

CategorySearchBody<UIAuditLog> auditLogsSearchBody(AuditLogsList* list, std::function<void(const CategorySearch<UIAuditLog>&)> shown)
{
    CategorySearchBody<UIAuditLog> body;
    body.view = list;
    // The search may still call back after the list is gone; the guarded pointer then ends the
    // call, and shown is not told either.
    QPointer<AuditLogsList> view = list;
    body.setShown = [view, shown = std::move(shown)](const CategorySearch<UIAuditLog>& search) {
        if (!view)
            return;
        view->setEntries(search.data(), search.engine().shown());
        if (shown)
            shown(search);
    };
    return body;
}

int AuditLogsList::columnsFor(int width)
{
    // Rounds inner / 258 up, 258 being a tile and its gap. A width of 1000 leaves an inner width
    // of 960 and gives 4 columns, in which layoutFor() makes tiles of (960 - 3 * 8) / 4 = 234.
    // Very small widths still get one column.
    const int inner = width - 2 * kAuditOuterMargin - 2 * kAuditDayPadding;
    return std::max(1, (inner + kAuditTileSpacing + kTileWidth - 1) / (kTileWidth + kAuditTileSpacing));
}

// Const because the base class's const queries call it, which is why the cached places are
// mutable. Calls with the same width return at once.
void AuditLogsList::layoutFor(int width) const
{
    if (laidOutWidth_ == width)
        return;
    laidOutWidth_ = width;
    rects_.assign(items_.size(), QRect());
    dayRects_.assign(days_.size(), QRect());
    const int columns = columnsFor(width);
    const int inner = std::max(1, width - 2 * kAuditOuterMargin - 2 * kAuditDayPadding);
    const int tileWidth = std::max(1, (inner - (columns - 1) * kAuditTileSpacing) / columns);
    int y = kAuditOuterMargin;
    std::size_t i = 0;
    for (std::size_t d = 0; d < days_.size(); ++d) {
        const int dayTop = y;
        // i runs through rects_ in step with items_, so the order here must stay that of
        // groupFrom(): the heading, then the entries of the day.
        rects_[i++] = QRect(kAuditOuterMargin, y, width - 2 * kAuditOuterMargin, kHeadingHeight);
        y += kHeadingHeight;
        const int n = static_cast<int>(days_[d].entries.size());
        for (int e = 0; e < n; ++e) {
            const int row = e / columns;
            const int column = e % columns;
            rects_[i++] = QRect(kAuditOuterMargin + kAuditDayPadding + column * (tileWidth + kAuditTileSpacing), y + row * (kTileHeight + kAuditTileSpacing),
                                tileWidth, kTileHeight);
        }
        // Rounded up: 5 entries in 4 columns make 2 rows, which add 2 * 145 + 8 + 12 = 310. With
        // the heading the day card is 350 high.
        const int rows = (n + columns - 1) / columns;
        y += rows * kTileHeight + std::max(0, rows - 1) * kAuditTileSpacing + kAuditDayPadding;
        dayRects_[d] = QRect(kAuditOuterMargin, dayTop, width - 2 * kAuditOuterMargin, y - dayTop);
        y += kAuditOuterMargin;
    }
    height_ = y;
}

int AuditLogsList::itemsHeight(int width) const
{
    layoutFor(width);
    return items_.empty() ? 0 : height_;
}

QRect AuditLogsList::itemRect(int index, int width) const
{
    layoutFor(width);
    if (index < 0 || index >= static_cast<int>(rects_.size()))
        return QRect();
    return rects_[static_cast<std::size_t>(index)];
}

std::pair<int, int> AuditLogsList::itemsIn(int top, int bottom, int width) const
{
    layoutFor(width);
    // The bottoms grow with the index (a row's cells share theirs).
    const auto first = std::lower_bound(rects_.begin(), rects_.end(), top, [](const QRect& r, int y) { return r.bottom() < y; });
    auto last = first;
    while (last != rects_.end() && last->top() < bottom)
        ++last;
    return {static_cast<int>(first - rects_.begin()), static_cast<int>(last - rects_.begin())};
}

void AuditLogsList::paintEvent(QPaintEvent*)
{
    // The shift below is taken from item 0, so there has to be one.
    if (placeholder() || items_.empty())
        return;
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    const int width = viewport()->width();
    layoutFor(width);
    // The day cards lie under their headings and tiles.
    const int shift = (contentRectOf(0).top() - itemRect(0, width).top()) - verticalScrollBar()->value();
    const QRect view = viewport()->rect();
    for (const QRect& r : dayRects_) {
        const QRect shown = r.translated(0, shift);
        if (!shown.intersects(view))
            continue;
        auditFillRounded(p, QRectF(shown), 10, QColor(ZizidTheme::kGrey200));
    }
}

void AuditLogsList::scrollContentsBy(int dx, int dy)
{
    LazyScrollView::scrollContentsBy(dx, dy);
    // The day cards are painted at places derived from the scroll value and are no widgets that
    // move along, so a scroll has to repaint the viewport.
    viewport()->update();
}

} // namespace olp
