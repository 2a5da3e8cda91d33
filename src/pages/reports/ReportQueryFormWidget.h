#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "blocs/ReportsBloc.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace olp {

// The query of a report as a form: the data source, the columns with their aggregation,
// the filters, the groupings of the result with its sub-total, the order and the row
// limit. Every change goes to the bloc at once; the bloc's errors show under their box.
class ReportQueryFormWidget : public QWidget {
    Q_OBJECT
public:
    explicit ReportQueryFormWidget(std::shared_ptr<ReportsBloc> bloc, QWidget* parent = nullptr);

    QComboBox* sourceBox() const { return source_; }
    QComboBox* fieldBox() const { return field_; }
    QComboBox* operatorBox() const { return operator_; }
    QListWidget* columnList() const { return columns_; }
    QListWidget* filterList() const { return filters_; }
    QListWidget* groupList() const { return groups_; }
    QLabel* columnsError() const { return columnsError_; }
    void addSelectedColumn();
    void addSelectedFilter();
    void addSelectedGroup();

private:
    void fillFields();
    void fillOperators();
    const UIReportTableField* selectedField() const;

    std::shared_ptr<ReportsBloc> bloc_;
    std::vector<UIReportModel> models_;
    ReportData data_;
    std::vector<UIReportTableField> fields_;
    std::vector<UIReportView> view_;
    QComboBox* source_ = nullptr;
    QComboBox* field_ = nullptr;
    QComboBox* operator_ = nullptr;
    QListWidget* columns_ = nullptr;
    QLabel* columnsError_ = nullptr;
    QComboBox* filterOperator_ = nullptr;
    QLineEdit* filterValue_ = nullptr;
    QListWidget* filters_ = nullptr;
    QComboBox* groupColumn_ = nullptr;
    QListWidget* groups_ = nullptr;
    QComboBox* subtotal_ = nullptr;
    QComboBox* orderColumn_ = nullptr;
    QListWidget* orders_ = nullptr;
    QSpinBox* limit_ = nullptr;
};

} // namespace olp
