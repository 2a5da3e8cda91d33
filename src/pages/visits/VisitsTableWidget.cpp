#include "pages/visits/VisitsTableWidget.h"

#include <algorithm>

#include <QCursor>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include "pages/visits/VisitPosCardDelegate.h"
#include "pages/visits/VisitValueCellDelegate.h"
#include "pages/visits/VisitsTableHeaderView.h"
#include "pages/visits/VisitsTableRules.h"
#include "utils/OffThread.h"

namespace olp {

VisitsTableWidget::VisitsTableWidget(QWidget* parent) : QTableView(parent), model_(new VisitsTableModel(this))
{
    setObjectName(QStringLiteral("visitsTable"));
    setHorizontalHeader(new VisitsTableHeaderView(this));
    setModel(model_);
    // A reset gives the header its default sizes back.
    connect(model_, &QAbstractItemModel::modelReset, this, [this]() { layOutColumns(); });
    setItemDelegate(new VisitValueCellDelegate(this));
    setItemDelegateForColumn(VisitsTableModel::kPosColumn, new VisitPosCardDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(57);
    horizontalHeader()->setFixedHeight(42);
    // The columns share the width by their weights (layOutColumns), not by the header.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    // The gap is narrower than the style's smallest section.
    horizontalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoScroll(false);
    // Only showRowsFrom moves the rows.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value != rowsFrom_ && value < verticalScrollBar()->maximum())
            verticalScrollBar()->setValue(rowsFrom_);
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= VisitsTableModel::kFirstValueColumn)
            onSort(section - VisitsTableModel::kFirstValueColumn, sortAscending_);
    });
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() != VisitsTableModel::kPosColumn)
            return;
        const auto v = model_->visitAt(index.row());
        if (!v)
            return;
        const QRect r = visualRect(index);
        const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
        if (at.x() - r.left() < 24 && at.y() - r.top() > 22)
            Q_EMIT codeTapped(v->posCode.value_or(QString()));
        else
            Q_EMIT visitTapped(v);
    });
}

int VisitsTableWidget::columnWeight(int section)
{
    if (section == VisitsTableModel::kPosColumn)
        return 6;
    if (section == VisitsTableModel::kGapColumn)
        return 0;
    return section - VisitsTableModel::kFirstValueColumn == static_cast<int>(VisitColumn::dex) ? 1 : 2;
}

void VisitsTableWidget::layOutColumns()
{
    auto* header = horizontalHeader();
    const int sections = model_->columnCount();
    const int dex = VisitsTableModel::kFirstValueColumn + static_cast<int>(VisitColumn::dex);
    int weights = 0;
    for (int s = 0; s < sections; ++s)
        weights += columnWeight(s);
    int free = std::max(0, viewport()->width() - kGapWidth);
    // In a narrow table the DEX column keeps room for its heading; the others share the rest.
    const bool dexFloored = weights > 0 && free * columnWeight(dex) / weights < kMinDexWidth && dex < sections;
    if (dexFloored) {
        free = std::max(0, free - kMinDexWidth);
        weights -= columnWeight(dex);
    }
    // Whole pixels by the running share, so the last column ends at the table's edge.
    int used = 0;
    int weightSoFar = 0;
    for (int s = 0; s < sections; ++s) {
        if (s == VisitsTableModel::kGapColumn) {
            header->resizeSection(s, kGapWidth);
            continue;
        }
        if (s == dex && dexFloored) {
            header->resizeSection(s, kMinDexWidth);
            continue;
        }
        weightSoFar += columnWeight(s);
        const int end = weights > 0 ? free * weightSoFar / weights : 0;
        header->resizeSection(s, end - used);
        used = end;
    }
}

bool VisitsTableWidget::viewportEvent(QEvent* event)
{
    const bool handled = QTableView::viewportEvent(event);
    // The columns follow the viewport's width, which settles after the table's own resize.
    if (event->type() == QEvent::Resize)
        layOutColumns();
    return handled;
}

void VisitsTableWidget::setVisits(UIVisitList visits)
{
    // The same rows in the same order (the table shown again, a row bound again): the
    // model, its order and a sort under way stay.
    if (visits == model_->visits())
        return;
    ++sorts_;
    sorting_ = false;
    reordered_ = false;
    model_->setVisits(std::move(visits));
    showRowsFrom(rowsFrom_);
}

void VisitsTableWidget::showRowsFrom(int pixels)
{
    rowsFrom_ = std::max(0, pixels);
    QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() < rowsFrom_)
        updateGeometries(); // the range follows the rows and the height only once laid out
    bar->setValue(rowsFrom_);
}

void VisitsTableWidget::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void VisitsTableWidget::scrollTo(const QModelIndex&, ScrollHint) {}

void VisitsTableWidget::onSort(int column, bool ascending)
{
    sortAscending_ = !ascending;
    const std::uint64_t number = ++sorts_;
    if (model_->rowCount() < sortedApartFrom_) {
        sorting_ = false;
        reordered_ = true;
        model_->reorder(sortVisitsByColumn(model_->visits(), column, ascending));
        return;
    }
    sorting_ = true;
    QPointer<VisitsTableWidget> self(this);
    offThread<std::shared_ptr<UIVisitList>>([visits = model_->visits(), column, ascending]() {
        const std::shared_lock reading(visitFiguresLock());
        return std::make_shared<UIVisitList>(sortVisitsByColumn(visits, column, ascending));
    })
        .then(
            [self, number](const std::shared_ptr<UIVisitList>& sorted) {
                if (!self || number != self->sorts_)
                    return; // a newer sort or list came meanwhile
                self->sorting_ = false;
                self->reordered_ = true;
                self->model_->reorder(std::move(*sorted));
            },
            [self, number](const rx::Error&) {
                if (self && number == self->sorts_)
                    self->sorting_ = false;
            });
}

int VisitsTableWidget::contentHeight() const
{
    return 42 + 57 * model_->rowCount() + kBottomGap;
}

} // namespace olp
