#include "pages/visits/VisitsTableWidget.h"

#include <QCursor>
#include <QHeaderView>

#include "pages/visits/VisitPosCardDelegate.h"
#include "pages/visits/VisitsTableHeaderView.h"
#include "pages/visits/VisitsTableRules.h"

namespace olp {

VisitsTableWidget::VisitsTableWidget(QWidget* parent) : QTableView(parent), model_(new VisitsTableModel(this))
{
    setObjectName(QStringLiteral("visitsTable"));
    setHorizontalHeader(new VisitsTableHeaderView(this));
    setModel(model_);
    setItemDelegateForColumn(VisitsTableModel::kPosColumn, new VisitPosCardDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(57);
    horizontalHeader()->setFixedHeight(42);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(VisitsTableModel::kPosColumn, QHeaderView::Interactive);
    horizontalHeader()->setSectionResizeMode(VisitsTableModel::kGapColumn, QHeaderView::Fixed);
    horizontalHeader()->resizeSection(VisitsTableModel::kGapColumn, 8);
    horizontalHeader()->resizeSection(VisitsTableModel::kPosColumn, 300);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

void VisitsTableWidget::setVisits(UIVisitList visits)
{
    model_->setVisits(std::move(visits));
    setFixedHeight(contentHeight());
}

void VisitsTableWidget::onSort(int column, bool ascending)
{
    sortAscending_ = !ascending;
    model_->setVisits(sortVisitsByColumn(model_->visits(), column, ascending));
}

int VisitsTableWidget::contentHeight() const
{
    return 42 + 57 * model_->rowCount() + 4;
}

} // namespace olp
