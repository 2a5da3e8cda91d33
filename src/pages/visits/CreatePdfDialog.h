#pragma once

#include <memory>

#include <QDialog>
#include <QPointer>

#include "models/DriverDayMap.h"

namespace olp {

class VisitsBloc;

// The driver check-in documents: "All Visits", "Collect Visits" and "Bring Backs". Each
// button closes the dialog first; its alerts appear over the page.
class CreatePdfDialog : public QDialog {
    Q_OBJECT
public:
    CreatePdfDialog(DriverDayMap checkInVisits, QWidget* hostContext, std::shared_ptr<VisitsBloc> bloc);
    void allVisits();
    void collectVisits();
    void bringBacks();

private:
    DriverDayMap checkInVisits_;
    QPointer<QWidget> host_;
    std::shared_ptr<VisitsBloc> bloc_;
};

} // namespace olp
