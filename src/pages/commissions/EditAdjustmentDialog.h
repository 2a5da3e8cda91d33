#pragma once

#include <memory>

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace olp {

struct AggregatedCommissions;
class CommissionSubsidyBloc;

// The adjustment of the open statement and its note; a parenthesised amount deducts.
class EditAdjustmentDialog : public QWidget {
    Q_OBJECT
public:
    EditAdjustmentDialog(std::shared_ptr<CommissionSubsidyBloc> bloc, const AggregatedCommissions& statement, QWidget* parent = nullptr);

    QLineEdit* amount() const { return amount_; }
    QPlainTextEdit* note() const { return note_; }
    QLabel* error() const { return error_; }

private:
    QLineEdit* amount_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
    QLabel* error_ = nullptr;
};

} // namespace olp
