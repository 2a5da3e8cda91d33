/*
 * Builds a read-only table of the places where the equipment bloc's current piece has stood. The
 * constructor does all the work: it reads the current piece once, sets up bar and table, then
 * fills the rows in the order placementsNewestFirst gives. It does not listen to the bloc, so the
 * page shows the piece as it was on opening, and the caller has to make the piece current first.
 */
#include "pages/maintenance/PlacementHistoryPage.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include "blocs/maintenance/EquipmentBloc.h"
#include "pages/maintenance/PlacementHistoryRules.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/LocationPicker.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

PlacementHistoryPage::PlacementHistoryPage(std::shared_ptr<EquipmentBloc> equipment, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("placementHistoryPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#placementHistoryPage { background: white; }"));
    // A bloc without a value yet counts as having no piece.
    const auto piece = equipment->currentUiEquipment().valueOr(nullptr);
    title_ = (piece ? piece->keyCode : QString()) + QStringLiteral(" Placement History");
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(title_, ZizidTheme::bodyText(20, 500, Qt::black));
    col->addWidget(new ZizidAppBar(options, this));
    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("placementTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Located")});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setColumnWidth(0, 200);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    body->addWidget(table_);
    col->addLayout(body, 1);
    // Without a piece the page still stands, with its headers, no rows and a title that lacks the
    // key code.
    if (!piece)
        return;
    const auto rows = placementsNewestFirst(piece->placementHistory);
    // The rows must exist before setItem, which needs a valid row; the table then owns the items.
    table_->setRowCount(static_cast<int>(rows.size()));
    QFont bold = table_->font();
    bold.setWeight(QFont::DemiBold);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto& p = rows[static_cast<std::size_t>(i)];
        auto* date = new QTableWidgetItem(QLocale::c().toString(p.date.toLocalTime(), QStringLiteral("MMMM dd, yyyy")));
        date->setFont(bold);
        table_->setItem(i, 0, date);
        // A placement without a location keeps its dated row with an empty second cell.
        table_->setItem(i, 1, new QTableWidgetItem(p.location ? locationTitle(*p.location) : QString()));
    }
}

} // namespace olp
