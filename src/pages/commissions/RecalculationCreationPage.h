#pragma once

#include <QWidget>

#include "blocs/commissions/RecalculateRules.h"
#include "core/rx/Subscription.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

// The form of a new recalculation, inside the edit dialog whose Done validates and sends:
// the start date, and a customer or some points of sale.
class RecalculationCreationPage : public QWidget {
    Q_OBJECT
public:
    explicit RecalculationCreationPage(QWidget* parent = nullptr);

    // The field rows' value texts and the shown error lines, for tests.
    QString dateText() const;
    QStringList errorLines() const;
    bool customerShown() const;
    bool posShown() const;

    void pickDate();
    void pickCustomer();
    void pickPoses();

private:
    void rebuild();

    ReacalculationMode mode_ = ReacalculationMode::none;
    bool hasMode_ = false;
    RecalculateErrorList errors_;
    QVBoxLayout* rows_ = nullptr;
    QList<QLabel*> errorLabels_;
    QLabel* dateValue_ = nullptr;
    QWidget* customerRow_ = nullptr;
    QWidget* posRow_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
