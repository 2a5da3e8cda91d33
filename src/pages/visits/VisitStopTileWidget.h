#pragma once

#include <memory>

#include <QWidget>

#include "models/UIRoute.h"
#include "models/UIVisit.h"

namespace olp {

// One stop: a card of visit cards (grid) or of visit rows (list). Painted; a tap on a
// visit reports it.
class VisitStopTileWidget : public QWidget {
    Q_OBJECT
public:
    enum class Mode { grid, list };
    explicit VisitStopTileWidget(QWidget* parent = nullptr);

    void setStop(const UIVisitStop& stop, Mode mode, bool isToday);
    static int heightFor(const UIVisitStop& stop, Mode mode, int width);
    // The same for a stop of that many visits, with or without the footer.
    static int heightFor(int visits, bool footer, Mode mode, int width);
    // Whether the stop's tile ends with its time and sales (it has a time).
    static bool hasFooter(const UIVisitStop& stop);
    // Where the visit at that place of the card is drawn.
    QRect visitRect(int index) const;
    const UIVisitList& shownVisits() const { return visits_; }

Q_SIGNALS:
    void visitTapped(const std::shared_ptr<UIVisit>& visit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintVisitCard(QPainter& p, const QRect& r, const UIVisit& v) const;
    void paintVisitRow(QPainter& p, const QRect& r, const UIVisit& v) const;

    UIVisitStop stop_;
    UIVisitList visits_;
    Mode mode_ = Mode::grid;
    bool footer_ = false;
};

} // namespace olp
