/*
 * Listens to the bloc's current visits and rebuilds the whole calendar on each new list.
 * accomplishedVisitMonths supplies the months, and each one becomes a centred title followed by a
 * grid of tiles eight to a row. Nothing is updated in place: the old titles and grids are removed
 * first. A tile carries its own copy of the visit handler, so a choice goes straight from the tile
 * to the caller.
 */
#include "pages/visits/AccomplishedVisitsWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "models/UIVisit.h"
#include "pages/visits/AccomplishedVisitsRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// One day tile; a release over it chooses its visit.
class AccomplishedVisitTile : public QWidget {
public:
    // The visit must not be null, since its status and texts are read here;
    // accomplishedVisitMonths has already dropped null entries.
    AccomplishedVisitTile(std::shared_ptr<UIVisit> visit, std::function<void(const std::shared_ptr<UIVisit>&)> onVisit,
                          QWidget* parent)
        : QWidget(parent), visit_(std::move(visit)), onVisit_(std::move(onVisit))
    {
        setObjectName(QStringLiteral("accomplishedVisitTile"));
        setFixedSize(46, 46);
        setAttribute(Qt::WA_StyledBackground);
        // Compared in lower case, so "Completed" and "completed" both give the green tile.
        const bool completed = visit_->status.toLower() == QLatin1String("completed");
        setStyleSheet(QStringLiteral("AccomplishedVisitTile, QWidget#accomplishedVisitTile { background:%1; border-radius:6px; }")
                          .arg(QColor(completed ? ZizidTheme::kGreen : ZizidTheme::kOrangeBright).name()));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 2, 0, 2);
        column->setSpacing(0);
        auto text = [this, column](const QString& t, int size, bool bold) {
            auto* label = new QLabel(t, this);
            QFont font = label->font();
            font.setPixelSize(size);
            font.setWeight(bold ? QFont::DemiBold : QFont::Normal);
            label->setFont(font);
            label->setAlignment(Qt::AlignCenter);
            label->setStyleSheet(QStringLiteral("color:white; background:transparent;"));
            column->addWidget(label);
            return label;
        };
        text(accomplishedVisitDayText(*visit_), 15, true);
        const QString letter = accomplishedVisitTypeLetter(*visit_);
        // Without a type letter no second label is added, and the day number has the tile to
        // itself.
        if (!letter.isEmpty())
            text(letter, 11, false);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release can arrive after the pointer was dragged off the tile; such a release chooses
        // nothing.
        if (rect().contains(event->position().toPoint()) && onVisit_)
            onVisit_(visit_);
    }

private:
    std::shared_ptr<UIVisit> visit_;
    std::function<void(const std::shared_ptr<UIVisit>&)> onVisit_;
};

} // namespace

AccomplishedVisitsWidget::AccomplishedVisitsWidget(VisitsBloc& visits, std::function<void(const std::shared_ptr<UIVisit>&)> onVisit,
                                       QWidget* parent)
    : QWidget(parent), onVisit_(std::move(onVisit))
{
    new QVBoxLayout(this);
    // The weak pointer keeps a delivery from touching the widget after it is gone.
    QPointer<AccomplishedVisitsWidget> self(this);
    visits.details().currentUiVisitsBySkuId().listen(this, [self](const SharedUIVisits& list) {
        if (self)
            self->rebuild(list ? *list : std::vector<std::shared_ptr<UIVisit>>{});
    });
}

void AccomplishedVisitsWidget::rebuild(const std::vector<std::shared_ptr<UIVisit>>& visits)
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Emptying the layout also takes out the trailing stretch, which is an item without a widget.
    // The item returned by takeAt belongs to the caller, so it is deleted separately from the
    // widget.
    while (auto* item = column->takeAt(0)) {
        if (auto* w = item->widget()) {
            // deleteLater leaves the widget a child until the event loop gets to it, so it is
            // hidden now to keep it from showing among the new months. Deferring also matters if a
            // tile's own release handler leads to this rebuild.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (const auto& month : accomplishedVisitMonths(visits)) {
        auto* title = new QLabel(month.title, this);
        title->setAlignment(Qt::AlignCenter);
        QFont font = title->font();
        font.setPixelSize(16);
        font.setBold(true);
        title->setFont(font);
        column->addWidget(title);
        auto* grid = new QWidget(this);
        auto* cells = new QGridLayout(grid);
        cells->setVerticalSpacing(20);
        cells->setHorizontalSpacing(5);
        // Tiles fill by position in the month, not by weekday: the eleventh visit (i = 10) goes to
        // row 1, column 2.
        for (std::size_t i = 0; i < month.visits.size(); ++i)
            cells->addWidget(new AccomplishedVisitTile(month.visits[i], onVisit_, grid), static_cast<int>(i / 8), static_cast<int>(i % 8));
        // All eight columns get equal stretch, also the empty ones of a short month, so a few
        // tiles don't spread over the full width.
        for (int c = 0; c < 8; ++c)
            cells->setColumnStretch(c, 1);
        column->addWidget(grid);
    }
    // Takes up the spare height below the last month, so the months stay together at the top.
    column->addStretch();
}

} // namespace olp
