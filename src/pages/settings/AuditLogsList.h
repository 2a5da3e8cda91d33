#pragma once

// The entries of the actions log grouped by their local day, newest day first: each day a
// light grey card with its date ("May 7, 2024") over a grid of entry cards at most 250 wide
// and 145 high. Only the cards in view exist (a month may hold tens of thousands of entries).

#include <functional>
#include <memory>
#include <vector>

#include <QDate>
#include <QHash>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include "pages/settings/AuditLogsRules.h"
#include "ui/LazyScrollView.h"
#include "ui/search/CategorySearchBuilder.h"

class QPainter;

namespace olp {

// A rounded rectangle of one colour. A tall one is drawn as a plain middle and two rounded
// strips: the pixels of the whole outline, without rasterising all of it (which the painter
// spreads over threads once it is tall).
void auditFillRounded(QPainter& p, const QRectF& r, qreal radius, const QColor& color);

class AuditLogsList : public LazyScrollView {
    Q_OBJECT
public:
    static constexpr int kTileWidth = 250;
    static constexpr int kTileHeight = 145;
    static constexpr int kHeadingHeight = 40;

    explicit AuditLogsList(QWidget* parent = nullptr);

    // The entries shown now (after the search), newest first.
    void setEntries(const std::vector<UIAuditLogPtr>& entries);
    // The same for the entries of `data` at the `shown` indexes. The local day of each entry
    // is found once per data; a list that only grew at its end (a search still going on)
    // is grouped only for its new entries.
    void setEntries(const std::vector<UIAuditLogPtr>& data, const std::vector<int>& shown);
    const std::vector<AuditLogsByDay>& days() const { return days_; }
    void setOnTap(std::function<void(const UIAuditLogPtr&)> onTap) { onTap_ = std::move(onTap); }
    // The columns of each day's grid at a width.
    static int columnsFor(int width);

protected:
    int itemsHeight(int width) const override;
    QRect itemRect(int index, int width) const override;
    std::pair<int, int> itemsIn(int top, int bottom, int width) const override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Item {
        int day = 0;
        // -1 for the day's heading.
        int entry = -1;
    };
    void layoutFor(int width) const;
    // Makes dayOf_ hold the local days of the data's entries; false when it held them already.
    bool learnDays(const std::vector<UIAuditLogPtr>& data);
    // Adds the entries of data at shown[from...] to their days.
    void groupFrom(const std::vector<UIAuditLogPtr>& data, const std::vector<int>& shown, std::size_t from);

    std::vector<AuditLogsByDay> days_;
    std::vector<Item> items_;
    // The data the days were found for, their days, and the indexes shown now.
    std::vector<const UIAuditLog*> dayKeys_;
    std::vector<QDate> dayOf_;
    std::vector<int> shown_;
    QHash<QDate, std::size_t> dayIndex_;
    std::function<void(const UIAuditLogPtr&)> onTap_;
    // The places of the items and the days' cards at the width they were made for.
    mutable int laidOutWidth_ = -1;
    mutable std::vector<QRect> rects_;
    mutable std::vector<QRect> dayRects_;
    mutable int height_ = 0;
};

// The search body of the actions log: the list shows the search's entries as they come (a
// search still looking through a long log hands over a growing list), and `shown` is told
// after each list.
CategorySearchBody<UIAuditLog> auditLogsSearchBody(AuditLogsList* list,
                                                   std::function<void(const CategorySearch<UIAuditLog>&)> shown = {});

} // namespace olp
