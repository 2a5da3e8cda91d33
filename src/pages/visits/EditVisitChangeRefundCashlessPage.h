#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>


namespace olp {

class AppTextField;

// Refunds, change and cashless. An emptied field counts as 0; a text that is no amount is
// marked and makes the page invalid, so that the opener's Done does nothing until it is
// mended.
class EditVisitChangeRefundCashlessPage : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(int cents)> refunds;
        std::function<void(int cents)> change;
        std::function<void(int cents)> cashless;
    };
    EditVisitChangeRefundCashlessPage(std::optional<double> refunds, std::optional<double> change, double cashless,
                                      Callbacks callbacks, QWidget* parent = nullptr);

    // Every field holds an amount (or nothing).
    bool isValid() const;
    AppTextField* refundsField() const { return refunds_; }
    AppTextField* changeField() const { return change_; }
    AppTextField* cashlessField() const { return cashless_; }

private:
    AppTextField* amountField(const QString& label, std::optional<double> value, std::function<void(int)> report);

    AppTextField* refunds_ = nullptr;
    AppTextField* change_ = nullptr;
    AppTextField* cashless_ = nullptr;
};

} // namespace olp
