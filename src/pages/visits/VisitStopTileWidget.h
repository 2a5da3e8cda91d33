#pragma once

#include <map>
#include <memory>

#include <QString>
#include <QWidget>

#include "models/UIRoute.h"
#include "models/UIVisit.h"

namespace olp {

class ShapedTexts;

// The texts of a list's stop tiles, shaped once per font: the same names, statuses and
// figures are drawn again on every paint, scroll and change of view.
class VisitTileTexts {
public:
    VisitTileTexts();
    ~VisitTileTexts();
    const ShapedTexts& of(const QFont& font) const;

private:
    mutable std::map<QString, std::unique_ptr<ShapedTexts>> fonts_;
};

// One stop: a card of visit cards (grid) or of visit rows (list). Painted; a tap on a
// visit reports it.
class VisitStopTileWidget : public QWidget {
    Q_OBJECT
public:
    enum class Mode { grid, list };
    explicit VisitStopTileWidget(QWidget* parent = nullptr);

    void setStop(const UIVisitStop& stop, Mode mode, bool isToday);
    // The shaped texts the tile draws with, shared with the other tiles of its list (a tile
    // given none keeps its own).
    void setTexts(std::shared_ptr<const VisitTileTexts> texts);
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
    const VisitTileTexts& texts() const;

    UIVisitStop stop_;
    UIVisitList visits_;
    Mode mode_ = Mode::grid;
    bool footer_ = false;
    mutable std::shared_ptr<const VisitTileTexts> texts_;
};

} // namespace olp
