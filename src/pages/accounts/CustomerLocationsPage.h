#pragma once

// "Edit Account Locations": the locations of the account being edited, one cell each; a
// cell opens the location editor, "Add Location" opens it on a new location. Both save
// into the edited account only; the dialog's Done uploads the account.

#include <memory>

#include <QWidget>

class QVBoxLayout;

namespace olp {

class CustomersBloc;
class LocationGroup;

class CustomerLocationsPage : public QWidget {
    Q_OBJECT
public:
    explicit CustomerLocationsPage(std::shared_ptr<CustomersBloc> bloc, QWidget* parent = nullptr);
    int cellCount() const;
    void openLocation(int groupIndex);
    void addLocation();

private:
    void showGroups(const std::vector<LocationGroup>& groups);
    void pushEditor(bool isNew);

    std::shared_ptr<CustomersBloc> bloc_;
    QVBoxLayout* cells_ = nullptr;
};

} // namespace olp
