#pragma once

#include <memory>
#include <optional>

#include <QTimer>
#include <QWidget>

#include "blocs/reports/ReportsBloc.h"
#include "pages/reports/ReportTableRules.h"

class QVBoxLayout;

namespace olp {

class PaginatedZizidDataTable;
class VisitsBloc;

// The result table of the reports page: the bloc's grouped result laid out by the table
// rules, rebuilt when the result, the columns or the table settings change and 500 ms
// after the last resize. In result-edit mode a tap on a data cell opens its editor; an
// entity cell opens its record where its family has registered an opener.
class ReportTableViewWidget : public QWidget {
    Q_OBJECT
public:
    // A visit's link cell loads the visit through the visits bloc (none: the cell opens nothing).
    ReportTableViewWidget(std::shared_ptr<ReportsBloc> bloc, std::shared_ptr<VisitsBloc> visits, QWidget* parent = nullptr);

    // The table built last (none before the first build).
    const std::optional<reporttable::Table>& table() const { return table_; }
    PaginatedZizidDataTable* tableWidget() const { return widget_; }
    int builds() const { return builds_; }
    // Opens the editor of the cell (the cell of a data row).
    void editCell(int row, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scheduleBuild();
    void build();
    void openLink(const QString& column, const QString& text);
    void editSource(int resultRow, const QString& columnAddress);

    std::shared_ptr<ReportsBloc> bloc_;
    std::shared_ptr<VisitsBloc> visits_;
    reporttable::Input input_;
    bool editMode_ = false;
    bool hasGrouped_ = false;
    std::optional<reporttable::Table> table_;
    PaginatedZizidDataTable* widget_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QTimer rebuild_;
    QTimer resized_;
    int builds_ = 0;
};

} // namespace olp
