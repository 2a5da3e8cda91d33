#pragma once

// The service-call pages opened from other families: the service history of a point of
// sale's equipment, and one call full-screen (from the actions log).

#include <vector>

#include <QWidget>

#include "models/UIServiceCall.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

// "POS Service Call's History": the service calls bloc's calls of the published equipment
// ids, newest first.
class ServiceCallsHistoryPage : public QWidget {
    Q_OBJECT
public:
    explicit ServiceCallsHistoryPage(QWidget* parent = nullptr);
    // One line per card ("Service Call #3|Created  Mar 05, 2024 by Ann|...|Closed"), or the
    // empty text when the list is empty.
    QStringList cardTexts() const;
    QString emptyText() const;

private:
    void show(const std::vector<EquipmentServiceCall>& calls);
    QVBoxLayout* list_ = nullptr;
};

// One call: its header, the description and resolution fields (sent when the page is left
// with a change), "Close", assign and "View History".
class ServiceCallDetailPage : public QWidget {
    Q_OBJECT
public:
    explicit ServiceCallDetailPage(UIServiceCallPtr call, QWidget* parent = nullptr);
    ~ServiceCallDetailPage() override;

    QPlainTextEdit* descriptionField() const { return description_; }
    QPlainTextEdit* resolutionField() const { return resolution_; }
    QPushButton* assignButton() const { return assign_; }
    QPushButton* historyButton() const { return history_; }
    QLabel* statusLabel() const { return status_; }
    void leave();
    void viewHistory();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showCall(const UIServiceCallPtr& call);

    UIServiceCallPtr given_;
    UIServiceCallPtr shown_;
    QLabel* notice_ = nullptr;
    QLabel* header_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* assignee_ = nullptr;
    QLabel* closed_ = nullptr;
    QLabel* created_ = nullptr;
    QPushButton* assign_ = nullptr;
    QPushButton* history_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QPlainTextEdit* resolution_ = nullptr;
    bool left_ = false;
    bool watchingNavigator_ = false;
};

// The ids "View History" publishes: the equipment at the call's point of sale, else the
// call's own equipment, else none.
std::vector<int> historyEquipmentIds(const UIServiceCall& call);

} // namespace olp
