#pragma once

#include "ui/shell/ShellPage.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

// The page of the drawer entry "Commissions": the tabs "Commissions Pay-Tos", "Commission
// Rules" and "Recalculations", each built anew when selected, with the range of the
// recalculations tab at the right of the tabs.
class CommisionSubsidyStatePage : public ShellPage {
    Q_OBJECT
public:
    explicit CommisionSubsidyStatePage(QWidget* parent = nullptr);

    int selectedTab() const { return selected_; }
    void selectTab(int index);
    QPushButton* tab(int index) const { return tabs_[index]; }
    QWidget* tabPage() const { return page_; }
    QLabel* rangeLabel() const { return range_; }
    QPushButton* newRecalculationButton() const { return newRecalculation_; }
    // "New Recalculation": the form in the edit dialog; Done validates and sends.
    void newRecalculation();

    // "Jan 05, 2024-Apr 05, 2024".
    static QString rangeText(const QDate& from, const QDate& to);

private:
    int selected_ = 0;
    QPushButton* tabs_[3] = {};
    QLabel* range_ = nullptr;
    QPushButton* newRecalculation_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QWidget* page_ = nullptr;
};

} // namespace olp
