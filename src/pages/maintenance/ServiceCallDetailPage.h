#pragma once

// One service call full-screen, opened from the actions log: its header, the description
// and resolution fields (sent when the page is left with a change), "Close", assign and
// "View History".

#include <QWidget>

#include "models/UIServiceCall.h"
#include "pages/maintenance/MaintenanceBlocs.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace olp {

class ServiceCallDetailPage : public QWidget {
    Q_OBJECT
public:
    ServiceCallDetailPage(MaintenanceBlocs blocs, UIServiceCallPtr call, QWidget* parent = nullptr);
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

    MaintenanceBlocs blocs_;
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

} // namespace olp
