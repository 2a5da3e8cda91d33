#pragma once

// ReportCard: one saved table of the report in the saved reports picker: "Report " and its
// local creation time; a tap reports the snapshot.

#include <functional>

#include <QWidget>

#include "models/UIReportSnapshot.h"

class QLabel;

namespace olp {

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

} // namespace olp
