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

class ReportsBloc;

// "MM-dd-yyyy HH:mm" of the creation time in local time; empty without one.
QString reportCardTime(const UIReportSnapshot& snapshot);

class ReportCard : public QWidget {
    Q_OBJECT
public:
    ReportCard(const UIReportSnapshot& snapshot, std::function<void(const UIReportSnapshot&)> onTap, QWidget* parent = nullptr);
    QString text() const;
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    UIReportSnapshot snapshot_;
    std::function<void(const UIReportSnapshot&)> onTap_;
    QLabel* time_ = nullptr;
};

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
