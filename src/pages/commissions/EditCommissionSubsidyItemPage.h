#pragma once

#include <memory>
#include <optional>

#include <QWidget>

#include "models/UICommissionSubsidy.h"

class QLabel;

namespace olp {

class AppTextField;
class CommissionSubsidyBloc;

// The editor of one line: how its rate applies and the rate; Done saves it into the rule.
class EditCommissionSubsidyItemPage : public QWidget {
    Q_OBJECT
public:
    // The line edited, or none for a new line (already in the rule).
    EditCommissionSubsidyItemPage(std::shared_ptr<CommissionSubsidyBloc> bloc, const QString& title, UICommissionSubsidyItemPtr item,
                                  QWidget* parent = nullptr);

    AppTextField* rateField() const { return rate_; }
    QLabel* rateTypeText() const { return rateType_; }
    void done();
    void openRateTypes();

private:
    std::shared_ptr<CommissionSubsidyBloc> bloc_;
    AppTextField* rate_ = nullptr;
    QLabel* rateType_ = nullptr;
    std::optional<CommissionSubsidyItemRateType> current_;
};

} // namespace olp
