#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "models/DriverDayMap.h"

namespace olp {

class BarrierDialog;
class VisitsBloc;

// The driver check-in documents: "All Visits", "Collect Visits" and "Bring Backs", in a
// white box over the window's dimmed barrier. Each button closes the dialog first; its
// alerts appear over the page.
class CreatePdfDialog : public QWidget {
    Q_OBJECT
public:
    CreatePdfDialog(DriverDayMap checkInVisits, QWidget* hostContext, std::shared_ptr<VisitsBloc> bloc);

    // Shows the dialog over the window of `hostContext`; it is deleted once closed.
    static BarrierDialog* open(DriverDayMap checkInVisits, QWidget* hostContext, std::shared_ptr<VisitsBloc> bloc);

    void allVisits();
    void collectVisits();
    void bringBacks();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void closeDialog();

    DriverDayMap checkInVisits_;
    QPointer<QWidget> host_;
    std::shared_ptr<VisitsBloc> bloc_;
};

} // namespace olp
