#pragma once

#include <vector>

#include <QDateTime>

#include "core/rx/Subscription.h"
#include "pages/commissions/CommissionsBlocs.h"
#include "ui/shell/ShellPage.h"

class QAbstractScrollArea;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class ToTopButton;

// The page of the drawer entry "Commissions": the tabs "Commissions Pay-Tos", "Commission
// Rules" and "Recalculations", each built anew when selected, with the range of the
// pay-to and recalculations tabs at the right of the tabs; a tap on it picks another.
class CommisionSubsidyStatePage : public ShellPage {
    Q_OBJECT
public:
    explicit CommisionSubsidyStatePage(CommissionsBlocs blocs, QWidget* parent = nullptr);

    int selectedTab() const { return selected_; }
    void selectTab(int index);
    QPushButton* tab(int index) const { return tabs_[index]; }
    QWidget* tabPage() const { return page_; }
    QPushButton* rangeLabel() const { return range_; }
    // The range box: the picker in the edit dialog; Done publishes the range to the tab.
    void pickRange();
    QPushButton* newRecalculationButton() const { return newRecalculation_; }
    QPushButton* newRuleButton() const { return newRule_; }
    // "New Commission/Subsidy": the rule editor in the edit dialog; Done validates and
    // saves, closing when the save succeeds.
    void newRule();
    // "New Recalculation": the form in the edit dialog; Done validates and sends.
    void newRecalculation();

    // The floating to-top button: the selected tab's list back to its top in 300 ms.
    ToTopButton* toTopButton() const { return toTop_; }
    QAbstractScrollArea* tabList() const;
    void scrollTabToTop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRange();
    void placeToTop();

    CommissionsBlocs blocs_;
    int selected_ = 0;
    std::vector<QDateTime> shownRange_;
    // The range of the selected tab; another tab follows another range.
    rx::Subscription rangeSubscription_;
    QPushButton* tabs_[3] = {};
    QPushButton* range_ = nullptr;
    QPushButton* newRecalculation_ = nullptr;
    QPushButton* newRule_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* page_ = nullptr;
    ToTopButton* toTop_ = nullptr;
};

} // namespace olp
