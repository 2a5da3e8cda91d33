#pragma once

// The text field of the editors: a labelled, filled, outlined field with an error line, an
// optional prefix and suffix text, a length limit and further input filters. One line (a line edit)
// when maxLines is 1, otherwise several (a plain-text edit that grows when maxLines is
// none). A click anywhere on the field (label, edge, suffix, error line) focuses the
// editor, and the field hands focus given to it to the editor.
//
//     AppTextFieldOptions options;
//     options.labelText = QStringLiteral("Price");
//     options.prefixText = QStringLiteral("$");
//     options.keyboardType = AppKeyboardType::number;
//     options.inputFormatters = {formatters::numberDotTwoDecimals};
//     options.onChanged = [this](const QString& text) { price_ = text; };
//     auto* price = new AppTextField(options, this);
//     price->setText(QStringLiteral("1.25"));
//     price->setErrorText(QStringLiteral("Required"));   // none clears the error line

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "utils/InputFormatters.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace olp {

// The kinds of keyboard an editor asks for (input hints on the desktop).
enum class AppKeyboardType { text, number, emailAddress, url, multiline };
// The keyboard's action key.
enum class AppTextInputAction { next, done, search, newline };

// Given the old and the new value, the value to show.
using AppInputFormatter = std::function<EditValue(const EditValue& oldValue, const EditValue& newValue)>;

// At most maxLength characters (none for -1): a longer new text is cut to the limit, or
// the old one kept when it already had the limit.
EditValue lengthLimited(int maxLength, const EditValue& oldValue, const EditValue& newValue);
// The length limit, then the formatters in order.
EditValue applyInputFormatters(int maxLength, const std::vector<AppInputFormatter>& formatters, const EditValue& oldValue,
                               const EditValue& newValue);
// The keyboard a field asks for: the given one, else plain text for one line and several
// lines otherwise (no limit counts as not one line).
AppKeyboardType effectiveKeyboardType(std::optional<AppKeyboardType> keyboardType, std::optional<int> maxLines);

struct AppTextFieldOptions {
    QString labelText;
    std::optional<QString> errorText;
    std::optional<QString> suffixText;
    // A text before the editor ("$" of a price).
    std::optional<QString> prefixText;
    std::function<void(const QString&)> onChanged;
    std::function<void(const QString&)> onSubmitted;
    std::function<void()> onTap;
    std::optional<AppTextInputAction> textInputAction;
    std::optional<AppKeyboardType> keyboardType;
    // 1, 3, or none for a field that grows with its text.
    std::optional<int> maxLines = 1;
    bool readOnly = false;
    int maxLength = -1;
    std::vector<AppInputFormatter> inputFormatters;
};

class AppTextField : public QWidget {
    Q_OBJECT
public:
    explicit AppTextField(AppTextFieldOptions options = {}, QWidget* parent = nullptr);
    ~AppTextField() override;

    QString text() const;
    // Sets the text as it is (no filters; onChanged is not called).
    void setText(const QString& text);
    void setErrorText(std::optional<QString> errorText);
    // The caption above the text, and the suffix of a field made with one.
    void setLabelText(const QString& text);
    void setSuffixText(const QString& text);
    std::optional<QString> errorText() const { return options_.errorText; }
    AppKeyboardType keyboardType() const { return effectiveKeyboardType(options_.keyboardType, options_.maxLines); }
    bool isMultiLine() const { return options_.maxLines != 1; }

    // The editor inside (a QLineEdit or a QPlainTextEdit).
    QWidget* editor() const;
    QLineEdit* lineEdit() const { return line_; }
    QPlainTextEdit* textEdit() const { return block_; }

Q_SIGNALS:
    void textChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edited(const QString& text, int cursor);
    void updateError();
    void fitHeight();

    AppTextFieldOptions options_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* block_ = nullptr;
    QLabel* label_ = nullptr;
    QLabel* suffix_ = nullptr;
    QLabel* prefix_ = nullptr;
    QLabel* error_ = nullptr;
    QWidget* box_ = nullptr;
    EditValue last_;
    bool settingText_ = false;
};

} // namespace olp
