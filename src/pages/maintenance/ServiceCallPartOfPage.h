#pragma once

// The service-call part of a maintenance entry's page: header, status, photos, the problem
// and resolution fields, the assign button and "Close" or "Update". The fields keep what is
// typed while the call is republished.

#include <memory>

#include <QWidget>

#include "models/UIServiceCall.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace olp {

class ServiceCallDetailsBloc;

class ServiceCallPartOfPage : public QWidget {
    Q_OBJECT
public:
    ServiceCallPartOfPage(std::shared_ptr<ServiceCallDetailsBloc> details, UIServiceCallPtr call, QWidget* parent = nullptr);

    const UIServiceCallPtr& serviceCall() const { return call_; }
    // The call as republished (the same call, changed).
    void showCall(const UIServiceCallPtr& call);
    QPlainTextEdit* problemField() const { return problem_; }
    QPlainTextEdit* resolutionField() const { return resolution_; }
    QPushButton* assignButton() const { return assign_; }
    QPushButton* closeButton() const { return close_; }
    QLabel* statusLabel() const { return status_; }
    // Sends both texts when either differs from the stored one (absent counts as empty);
    // once only.
    void leave();

    void assignOrUnassign();
    void closeOrUpdate();

private:
    void showFacts();

    std::shared_ptr<ServiceCallDetailsBloc> details_;
    UIServiceCallPtr call_;
    QLabel* header_ = nullptr;
    QLabel* priority_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* closedAt_ = nullptr;
    QLabel* created_ = nullptr;
    QLabel* assignee_ = nullptr;
    QWidget* photos_ = nullptr;
    QPlainTextEdit* problem_ = nullptr;
    QPlainTextEdit* resolution_ = nullptr;
    QPushButton* assign_ = nullptr;
    QPushButton* close_ = nullptr;
    bool left_ = false;
};

} // namespace olp
