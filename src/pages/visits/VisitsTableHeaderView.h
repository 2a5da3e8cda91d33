#pragma once

#include <QHeaderView>

namespace olp {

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
