#pragma once

#include <memory>

#include <QWidget>

#include "models/ModelLists.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class CommissionSubsidyBloc;
class UICommissionSubsidy;

// One commission and subsidy rule: its name and back-out flags, its rates of the chosen
// kind (families sorted by a column, then products), its points of sale; "Assign POS" and
// the archive button. The caller has selected the rule and emptied the items search.
class CommissionSubsidyDetailsPage : public QWidget {
    Q_OBJECT
public:
    CommissionSubsidyDetailsPage(std::shared_ptr<CommissionSubsidyBloc> bloc, std::shared_ptr<UICommissionSubsidy> rule, QWidget* parent = nullptr);

    QPushButton* assignButton() const { return assign_; }
    QWidget* archiveButton() const { return archive_; }
    QGridLayout* rates() const { return rates_; }
    void selectKind(int kind);
    void sortBy(int column);
    void openAssign();
    // "Edit": the rule editor in the edit dialog; a successful save goes back to the first
    // page.
    void openEdit();
    QPushButton* editButton() const { return edit_; }
    // Takes the rule off its points of sale, then archives it.
    void archive();

    // The archive question's text for a rule with that many points of sale.
    static QString archiveText(const QString& name, int posCount);

private:
    void refresh();

    std::shared_ptr<CommissionSubsidyBloc> bloc_;
    std::shared_ptr<UICommissionSubsidy> rule_;
    std::shared_ptr<UICommissionSubsidy> shown_;
    UIPosList poses_;
    UIPosList picked_;
    UIPosList takeOff_;
    int kind_ = 0;
    int sortColumn_ = 0;
    bool ascending_ = false;
    QString search_;
    QPushButton* assign_ = nullptr;
    QPushButton* edit_ = nullptr;
    QWidget* archive_ = nullptr;
    // Name, Backout Tax, Backout Cost.
    QLabel* facts_[3] = {};
    QPushButton* kinds_[2] = {};
    QGridLayout* rates_ = nullptr;
    QVBoxLayout* posList_ = nullptr;
};

} // namespace olp
