#pragma once

// The saved tables of the current report, for showing one again: a search field over one
// card per snapshot ("Report " and its local creation time), or "No Data".

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UIReportSnapshot.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace olp {

class ReportCard;
class ReportsBloc;

class EditedReportsPicker : public QWidget {
    Q_OBJECT
public:
    EditedReportsPicker(std::shared_ptr<ReportsBloc> bloc, std::function<void(const UIReportSnapshot&)> onSelect, QWidget* parent = nullptr);
    QLineEdit* searchField() const { return search_; }
    std::vector<ReportCard*> cards() const;
    QLabel* noData() const { return noData_; }

private:
    void rebuild();

    std::function<void(const UIReportSnapshot&)> onSelect_;
    std::optional<std::vector<UIReportSnapshot>> snapshots_;
    QLineEdit* search_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    QLabel* noData_ = nullptr;
};

} // namespace olp
