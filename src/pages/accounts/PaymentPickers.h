#pragma once

// The customer editor's choice of payment period ("Monthly", "Quarterly") and payment type:
// a back arrow and one row per choice, the current one checked. A tap reports the choice
// and closes the page; the back arrow only closes it.

#include <functional>
#include <optional>

#include <QList>
#include <QWidget>

#include "zizid/protobuf/enums.pb.h"

class QPushButton;

namespace olp {

class PaymentChoicePage : public QWidget {
    Q_OBJECT
public:
    QList<QPushButton*> rows() const { return rows_; }
    QPushButton* backButton() const { return back_; }

protected:
    explicit PaymentChoicePage(QWidget* parent);
    void addRow(const QString& text, bool current, std::function<void()> report);
    void close();

private:
    QList<QPushButton*> rows_;
    QPushButton* back_ = nullptr;
};

class PaymentPeriodPicker : public PaymentChoicePage {
    Q_OBJECT
public:
    PaymentPeriodPicker(std::optional<QString> current, std::function<void(const QString&)> onPicked, QWidget* parent = nullptr);
};

class PaymentTypePicker : public PaymentChoicePage {
    Q_OBJECT
public:
    PaymentTypePicker(std::optional<enums::PaymentType> current, std::function<void(enums::PaymentType)> onPicked,
                      QWidget* parent = nullptr);
};

} // namespace olp
