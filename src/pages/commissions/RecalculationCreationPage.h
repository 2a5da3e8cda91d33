#pragma once

#include <memory>

#include <QWidget>

#include "blocs/commissions/RecalculateRules.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class RecalculateBloc;

// The form of a new recalculation, inside the edit dialog whose Done validates and sends:
// the start date, and a customer or some points of sale.
class RecalculationCreationPage : public QWidget {
    Q_OBJECT
public:
    explicit RecalculationCreationPage(std::shared_ptr<RecalculateBloc> bloc, QWidget* parent = nullptr);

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

    std::shared_ptr<RecalculateBloc> bloc_;
    ReacalculationMode mode_ = ReacalculationMode::none;
    bool hasMode_ = false;
    RecalculateErrorList errors_;
    QVBoxLayout* rows_ = nullptr;
    QList<QLabel*> errorLabels_;
    QLabel* dateValue_ = nullptr;
    QWidget* customerRow_ = nullptr;
    QWidget* posRow_ = nullptr;
};

} // namespace olp
