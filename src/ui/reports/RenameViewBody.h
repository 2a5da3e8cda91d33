#pragma once

// The body of a chip's rename editor: a filled text field with a hint and, when a totals
// value is given, a "Totals" check box whose every change is reported at once.

#include <functional>
#include <optional>

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace olp {

class RenameViewBody : public QWidget {
    Q_OBJECT
public:
    RenameViewBody(std::optional<bool> totals, std::function<void(bool)> onTotalsChanged, const QString& hint,
                   const QString& text, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    // Null without a totals value.
    QCheckBox* totalsBox() const { return totals_; }

Q_SIGNALS:
    void textChanged(const QString& text);

private:
    QLineEdit* field_ = nullptr;
    QCheckBox* totals_ = nullptr;
};

} // namespace olp
