#pragma once

#include <optional>

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include "models/UIVisit.h"

namespace olp {

// The totals band: a spinner until there are totals, then two rows of tiles.
class VisitsTotalsWidget : public QWidget {
    Q_OBJECT
public:
    explicit VisitsTotalsWidget(QWidget* parent = nullptr);
    void setTotals(const std::optional<VisitsTotal>& totals);
    // The value text of a tile ("Visit Progress", "Avg. Visit Time", ...), for checks.
    QString valueOf(const QString& caption) const;
    bool hasTotals() const { return totals_.has_value(); }
    // Where the progress bar stands and the font its "n of m" is drawn at, at this width.
    QRect progressBarRect() const;
    QFont progressFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<VisitsTotal> totals_;
};

} // namespace olp
