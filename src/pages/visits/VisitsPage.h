#pragma once

#include <memory>

#include <QPointer>
#include <QPushButton>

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
    explicit VisitsPage(std::shared_ptr<VisitsBloc> bloc, QWidget* parent = nullptr);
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
};

} // namespace olp
