#pragma once

#include <memory>

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include "core/rx/Subscription.h"
#include "models/DriverDayMap.h"
#include "ui/shell/ShellPage.h"

namespace olp {

class VisitsBloc;
class VisitsViewWidget;

// The operations page: in the shell's frame, the title and four actions, the visits view
// and the to-top button. Opening it switches "Show Skipped" off and loads the chosen days
// again.
class VisitsPage : public ShellPage {
    Q_OBJECT
public:
    explicit VisitsPage(QWidget* parent = nullptr);
    ~VisitsPage() override;

    VisitsViewWidget* view() const { return view_; }
    QPushButton* action(const QString& text) const;
    // "Driver Check In": inert (grey) while there is nothing to check in.
    QPushButton* driverCheckInButton() const { return driverCheckIn_; }
    void openDriverCheckIn();

private:
    std::shared_ptr<VisitsBloc> bloc_;
    VisitsViewWidget* view_ = nullptr;
    QPointer<QPushButton> driverCheckIn_;
    QList<QPushButton*> actions_;
    rx::SubscriptionBag subscriptions_;
};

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
