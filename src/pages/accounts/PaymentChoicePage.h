#pragma once

// The frame of the customer editor's choice of payment period and payment type: a back arrow
// and one row per choice, the current one checked. A tap reports the choice and closes the
// page; the back arrow only closes it.

#include <functional>

#include <QList>
#include <QWidget>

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

} // namespace olp
