/*
 * Edits a statement's adjustment and note by writing each change straight to the bloc's payTo
 * part. The dialog has no save step of its own: it first fills the fields, sends those same values
 * to the bloc, and then forwards what is typed. The bloc judges the amount and reports back
 * through wrongAdjustment, which shows or hides the error label.
 */
#include "pages/commissions/EditAdjustmentDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "core/NumberText.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

EditAdjustmentDialog::EditAdjustmentDialog(std::shared_ptr<CommissionSubsidyBloc> bloc, const AggregatedCommissions& statement, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("editAdjustmentDialog"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->addWidget(ZizidTheme::label(QStringLiteral("Adjustment"), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kGrey))));
    amount_ = new QLineEdit();
    amount_->setObjectName(QStringLiteral("adjustmentAmount"));
    // This is a hint for on-screen keyboards and does not filter the text, so the bloc can still
    // receive an amount it finds wrong.
    amount_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    col->addWidget(amount_);
    error_ = ZizidTheme::label(QStringLiteral("Wrong Adjustment"), ZizidTheme::bodyText(12, 400, QColor(0xFFD32F2F)));
    error_->setObjectName(QStringLiteral("adjustmentError"));
    error_->setVisible(false);
    col->addWidget(error_);
    col->addWidget(ZizidTheme::label(QStringLiteral("Adjustment Note"), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kGrey))));
    note_ = new QPlainTextEdit();
    note_->setObjectName(QStringLiteral("adjustmentNote"));
    // Room for three lines of text plus 16 pixels: a line spacing of 17 gives 67.
    note_->setFixedHeight(note_->fontMetrics().lineSpacing() * 3 + 16);
    col->addWidget(note_);
    col->addStretch(1);

    // What the fields show is what Done applies, also when nothing is typed.
    const QString amountText = shortestDoubleText(statement.statement.adjustment);
    amount_->setText(amountText);
    note_->setPlainText(statement.statement.adjustmentNote);
    bloc->payTo().updateAdjustment(amountText);
    bloc->payTo().updateAdjustmentNote(statement.statement.adjustmentNote);
    // The connections are made after the fields are filled, so the filling does not trigger them;
    // that is why the opening values are sent by hand above. They hold the bloc weakly, so an open
    // dialog does not keep it alive.
    std::weak_ptr<CommissionSubsidyBloc> weak = bloc;
    connect(amount_, &QLineEdit::textChanged, this, [weak](const QString& text) {
        if (auto b = weak.lock())
            b->payTo().updateAdjustment(text);
    });
    // This signal carries no text, unlike the one of QLineEdit, so the note is read from the
    // field.
    connect(note_, &QPlainTextEdit::textChanged, this, [this, weak]() {
        if (auto b = weak.lock())
            b->payTo().updateAdjustmentNote(note_->toPlainText());
    });
    bloc->payTo().wrongAdjustment().listen(this, [this](bool wrong) { error_->setVisible(wrong); });
}

} // namespace olp
