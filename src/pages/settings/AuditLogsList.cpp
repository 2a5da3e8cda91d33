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
#include "ui/theme/ZizidTheme.h"
#include "utils/ReCase.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

constexpr int kAuditOuterMargin = 8;
constexpr int kAuditDayPadding = 12;
constexpr int kAuditTileSpacing = 8;
constexpr QRgb kAuditOrange500 = 0xFFFF9800;

// The text of at most `lines` lines of the width, the last one elided.
QString auditElidedLines(const QString& text, const QFont& font, int width, int lines)
{
    const QFontMetrics fm(font);
    QString out;
    QString rest = text;
    rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (int line = 0; line < lines && !rest.isEmpty(); ++line) {
        if (line == lines - 1 || fm.horizontalAdvance(rest) <= width) {
            out += (line ? u"\n"_s : QString()) + fm.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        // The longest head of whole words that fits, measured word by word; a word wider
        // than the line is cut where its letters stop fitting.
        qsizetype cut = 0;
        for (qsizetype i = 1; i <= rest.size(); ++i) {
            if (i < rest.size() && rest.at(i) != QLatin1Char(' '))
                continue;
            if (fm.horizontalAdvance(rest.left(i)) > width)
                break;
            cut = i;
        }
        if (cut == 0) {
            cut = 1;
            for (qsizetype i = 2; i <= rest.size() && fm.horizontalAdvance(rest.left(i)) <= width; ++i)
                cut = i;
        }
        out += (line ? u"\n"_s : QString()) + rest.left(cut);
        rest = rest.mid(cut).trimmed();
    }
    return out;
}

// The shadow and the near-white body of an entry card of that size.
const QPixmap& auditCardBackground(const QSize& size, qreal ratio)
{
    static QPixmap made;
    if (!made.isNull() && made.deviceIndependentSize() == QSizeF(size) && made.devicePixelRatio() == ratio)
        return made;
    made = QPixmap((QSizeF(size) * ratio).toSize());
    made.setDevicePixelRatio(ratio);
    made.fill(Qt::transparent);
    QPainter p(&made);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(QRect(QPoint(0, 0), size)).adjusted(2, 2, -2, -3);
    QPainterPath shadow;
    shadow.addRoundedRect(card.translated(0, 1.5), 8, 8);
    p.fillPath(shadow, QColor(0, 0, 0, 30));
    QPainterPath body;
    body.addRoundedRect(card, 8, 8);
    p.fillPath(body, QColor(ZizidTheme::kGrey50));
    return made;
}

} // namespace

std::vector<AuditLogsByDay> groupAuditLogsByDay(const std::vector<UIAuditLogPtr>& entries)
{
    std::vector<AuditLogsByDay> days;
    QHash<QDate, std::size_t> index;
    for (const auto& e : entries) {
        if (!e)
            continue;
        const QDate day = e->createdAt.date();
        auto it = index.find(day);
        if (it == index.end()) {
            it = index.insert(day, days.size());
            days.push_back(AuditLogsByDay{day, {}});
        }
        days[*it].entries.push_back(e);
    }
    return days;
}

void auditFillRounded(QPainter& p, const QRectF& r, qreal radius, const QColor& color)
{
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
    p.fillRect(QRectF(r.left(), r.top() + radius, r.width(), r.height() - 2 * radius), color);
}

QColor auditEventColor(accounts::AuditLogEvent event)
{
    switch (event) {
    case accounts::UPDATE:
    case accounts::NOTICE:
        return QColor(ZizidTheme::kBlue500);
    case accounts::CREATE:
        return QColor(kAuditOrange500);
    case accounts::DELETE:
        return QColor(ZizidTheme::kBrand);
    case accounts::ARCHIVE:
        return QColor(ZizidTheme::kGreen);
    default:
        return QColor(Qt::black);
    }
}

AuditLogsCard::AuditLogsCard(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"auditLogsCard"_s);
    setCursor(Qt::PointingHandCursor);
}

void AuditLogsCard::showHeading(const QDate& day)
{
    if (entry_ || day != day_)
        drawn_ = QPixmap();
    entry_.reset();
    fittedFor_ = nullptr;
    day_ = day;
    setToolTip(QString());
    setCursor(Qt::ArrowCursor);
    update();
}

void AuditLogsCard::showEntry(const UIAuditLogPtr& entry)
{
    if (entry != entry_) {
        fittedFor_ = nullptr;
        drawn_ = QPixmap();
    }
    entry_ = entry;
    setToolTip(entry ? entry->description : QString());
    setCursor(Qt::PointingHandCursor);
    update();
}

void AuditLogsCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && entry_ && rect().contains(event->position().toPoint()) && onTap_)
        onTap_(entry_);
}

void AuditLogsCard::paintEvent(QPaintEvent*)
{
    // The card as drawn last, while it shows the same at the same size: a repaint (the
    // window's, or a search that kept this entry in view) only copies it.
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.deviceIndependentSize() != QSizeF(size()) || drawn_.devicePixelRatio() != ratio) {
        drawn_ = QPixmap((QSizeF(size()) * ratio).toSize());
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::transparent);
        QPainter p(&drawn_);
        drawCard(p);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, drawn_);
}

void AuditLogsCard::drawCard(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    if (!entry_) {
        p.setFont(ZizidTheme::font(18, 600));
        p.setPen(Qt::black);
        p.drawText(rect().adjusted(kAuditDayPadding, 0, -kAuditDayPadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QLocale(QLocale::English, QLocale::UnitedStates).toString(day_, u"MMMM d, yyyy"_s));
        return;
    }
    const QRectF card = QRectF(rect()).adjusted(2, 2, -2, -3);
    // A soft shadow below a near-white card, drawn once for every card of that size.
    p.drawPixmap(0, 0, auditCardBackground(size(), p.device()->devicePixelRatioF()));
    const QRect inner = card.toRect().adjusted(10, 8, -10, -8);

    // Row 1: the title and the time label.
    const QFont timeFont = ZizidTheme::font(12, 500);
    const QString time = entry_->createdAt.toString(u"HH:mm"_s);
    const int timeWidth = QFontMetrics(timeFont).horizontalAdvance(time) + 12;
    const QRect timeRect(inner.right() - timeWidth + 1, inner.top(), timeWidth, 20);
    QPainterPath timePath;
    timePath.addRoundedRect(QRectF(timeRect), 6, 6);
    p.fillPath(timePath, QColor(ZizidTheme::kGrey300));
    p.setFont(timeFont);
    p.setPen(QColor(ZizidTheme::kGrey800));
    p.drawText(timeRect, Qt::AlignCenter, time);
    const QFont titleFont = ZizidTheme::font(14, 600);
    p.setFont(titleFont);
    p.setPen(Qt::black);
    const QRect titleRect(inner.left(), inner.top(), inner.width() - timeWidth - 6, 38);
    const QFont textFont = ZizidTheme::font(13, 400);
    const QRect textRect(inner.left(), inner.top() + 40, inner.width(), 36);
    const QFont chipFont = ZizidTheme::font(12, 500);
    const QString event = sentenceCase(QString::fromStdString(accounts::AuditLogEvent_Name(entry_->event)));
    const int chipWidth = QFontMetrics(chipFont).horizontalAdvance(event) + 16;
    const QFont userFont = ZizidTheme::font(12, 400);
    const QRect userRect(inner.left(), inner.bottom() - 32, inner.width() - chipWidth - 6, 33);
    if (fittedFor_ != entry_.get() || fittedWidth_ != width()) {
        fittedFor_ = entry_.get();
        fittedWidth_ = width();
        fittedTitle_ = auditElidedLines(entry_->entityTitle, titleFont, titleRect.width(), 2);
        fittedText_ = auditElidedLines(entry_->description, textFont, textRect.width(), 2);
        fittedUser_ = auditElidedLines(entry_->userName, userFont, userRect.width(), 2);
    }
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop, fittedTitle_);

    // Row 2: the line.
    p.setFont(textFont);
    p.setPen(QColor(ZizidTheme::kGrey800));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, fittedText_);

    // Row 3: the user and the event's chip.
    const QRect chipRect(inner.right() - chipWidth + 1, inner.bottom() - 22, chipWidth, 22);
    QPainterPath chip;
    chip.addRoundedRect(QRectF(chipRect), 11, 11);
    p.fillPath(chip, auditEventColor(entry_->event));
    p.setFont(chipFont);
    p.setPen(Qt::white);
    p.drawText(chipRect, Qt::AlignCenter, event);
    p.setFont(userFont);
    p.setPen(QColor(ZizidTheme::kGrey));
    p.drawText(userRect, Qt::AlignLeft | Qt::AlignBottom, fittedUser_);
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
    const bool sameData = !learnDays(data);
    // A list that kept every entry shown before and added some at its end.
    const bool grown = sameData && shown.size() >= shown_.size() && std::equal(shown_.begin(), shown_.end(), shown.begin());
    if (grown && shown.size() == shown_.size()) {
        setItemCount(static_cast<int>(items_.size()));
        return;
    }
    std::size_t from = shown_.size();
    if (!grown) {
        days_.clear();
        items_.clear();
        dayIndex_.clear();
        from = 0;
    }
    shown_ = shown;
    groupFrom(data, shown, from);
    laidOutWidth_ = -1;
    setItemCount(static_cast<int>(items_.size()));
    viewport()->update();
}

bool AuditLogsList::learnDays(const std::vector<UIAuditLogPtr>& data)
{
    const bool same = dayKeys_.size() == data.size()
        && std::equal(data.begin(), data.end(), dayKeys_.begin(), [](const UIAuditLogPtr& e, const UIAuditLog* key) { return e.get() == key; });
    if (same)
        return false;
    dayKeys_.resize(data.size());
    dayOf_.resize(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        dayKeys_[i] = data[i].get();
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
        std::size_t d = days_.size();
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
    const int inner = width - 2 * kAuditOuterMargin - 2 * kAuditDayPadding;
    return std::max(1, (inner + kAuditTileSpacing + kTileWidth - 1) / (kTileWidth + kAuditTileSpacing));
}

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
        rects_[i++] = QRect(kAuditOuterMargin, y, width - 2 * kAuditOuterMargin, kHeadingHeight);
        y += kHeadingHeight;
        const int n = static_cast<int>(days_[d].entries.size());
        for (int e = 0; e < n; ++e) {
            const int row = e / columns;
            const int column = e % columns;
            rects_[i++] = QRect(kAuditOuterMargin + kAuditDayPadding + column * (tileWidth + kAuditTileSpacing), y + row * (kTileHeight + kAuditTileSpacing),
                                tileWidth, kTileHeight);
        }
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
    viewport()->update();
}

} // namespace olp
