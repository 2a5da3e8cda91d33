#pragma once

#include <optional>

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace olp {

class ShrinkToFitLabel;

// A card button of the delivery pages ("+  Add", "Last Order", ...) on its background
// ("$grey200", "white").
QPushButton* planDeliveryCardButton(const QString& text, QWidget* parent, const QString& background = QStringLiteral("$grey200"));

// One section of the page: a label, the "+ Add" card or the chosen value with its red
// cancel icon, and the error line.
class PlanDeliverySectionWidget : public QWidget {
    Q_OBJECT
public:
    PlanDeliverySectionWidget(const QString& label, const QString& errorText, QWidget* parent = nullptr);

    // No value: the "Add" card; a value: its bold title and the smaller line under it.
    void showValue(const std::optional<QString>& title, const QString& subtitle = {});
    void showError(bool shown);

    QPushButton* addCard() const { return add_; }
    QFrame* valueCard() const { return value_; }
    QToolButton* cancelButton() const { return cancel_; }
    QLabel* errorLine() const { return error_; }
    QString valueTitle() const;
    QString valueSubtitle() const;

Q_SIGNALS:
    void addTapped();
    void cancelTapped();

private:
    QPushButton* add_ = nullptr;
    QFrame* value_ = nullptr;
    QLabel* title_ = nullptr;
    ShrinkToFitLabel* subtitle_ = nullptr;
    QToolButton* cancel_ = nullptr;
    QLabel* error_ = nullptr;
};

} // namespace olp
