#pragma once

// The column search between the parameter bar and the result: a column chosen by its chip,
// then a search field. It only reads the reports bloc and sends it changes.

#include <memory>
#include <vector>

#include <QWidget>

#include "models/reports/ReportQuery.h"

class QLabel;
class QLineEdit;

namespace olp {

class FlowLayout;
class ReportsBloc;

class ReportColumnSearch : public QWidget {
    Q_OBJECT
public:
    explicit ReportColumnSearch(std::shared_ptr<ReportsBloc> bloc, QWidget* parent = nullptr);
    QLineEdit* field() const { return field_; }
    QLabel* heading() const { return heading_; }
    // The column chips' labels (while no column is chosen).
    QStringList chipLabels() const;
    void chooseColumn(const QString& grpcName);
    void clear();

private:
    void rebuild();

    std::shared_ptr<ReportsBloc> bloc_;
    std::vector<UIReportView> views_;
    QString title_;
    QLabel* heading_ = nullptr;
    QWidget* chips_ = nullptr;
    FlowLayout* flow_ = nullptr;
    QWidget* fieldRow_ = nullptr;
    QLineEdit* field_ = nullptr;
};

} // namespace olp
