#pragma once

#include <QFont>
#include <QHeaderView>
#include <QStringList>

namespace olp {

// How a heading of the visits table stands in its cell: the title shrinks from 14 down to
// 12 pixels until it fits on at most two lines (broken between words); what still does not
// fit ends with an ellipsis. Never cut at its start.
struct VisitHeading {
    QFont font;
    QStringList lines;
};
VisitHeading fitVisitHeading(const QString& title, const QFont& font, const QSize& cell);
// Draws the heading centred in the cell, black.
void paintVisitHeading(QPainter& painter, const QRect& cell, const QString& title, const QFont& font);

// The visits table's own header row: the flat cells of alternating light greys with the
// fitted headings; each heading's tooltip is its whole title (the model's tooltip role).
class VisitsTableHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit VisitsTableHeaderView(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

} // namespace olp
