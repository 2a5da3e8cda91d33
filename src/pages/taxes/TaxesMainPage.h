#pragma once

#include <memory>

#include "ui/shell/ShellPage.h"

class QPushButton;
class QStackedWidget;

namespace olp {

class PointOfSalesBloc;
class TaxAreasGrid;
class TaxesBloc;
class UnassignedTaxesPage;

// The page of the drawer entry "Taxes": the tabs "Tax Areas" and "Unassigned Taxes" (both
// kept alive) and "Add Tax Area".
class TaxesMainPage : public ShellPage {
    Q_OBJECT
public:
    TaxesMainPage(std::shared_ptr<TaxesBloc> bloc, std::shared_ptr<PointOfSalesBloc> poses, QWidget* parent = nullptr);

    int selectedTab() const { return selected_; }
    void selectTab(int index);
    QPushButton* tab(int index) const { return tabs_[index]; }
    TaxAreasGrid* areas() const { return areas_; }
    UnassignedTaxesPage* unassigned() const { return unassigned_; }
    void addTaxArea();

private:
    std::shared_ptr<TaxesBloc> bloc_;
    int selected_ = 0;
    QPushButton* tabs_[2] = {};
    QStackedWidget* stack_ = nullptr;
    TaxAreasGrid* areas_ = nullptr;
    UnassignedTaxesPage* unassigned_ = nullptr;
};

} // namespace olp
