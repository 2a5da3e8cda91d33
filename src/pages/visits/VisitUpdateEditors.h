#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "blocs/visits/VisitUpdateRules.h"

class QCheckBox;
class QRadioButton;

// The three small editors of a visit's own figures. They report what the user enters
// through their callbacks; the opener gives the title, Done and Cancel, and sends.

namespace olp {

class AppTextField;

// The type editor's state: the chosen type ("service" or "collect") and whether the bag
// number may be sent.
struct VisitTypeEditorState {
    QString chosen;
    bool bagValid = true;

    static VisitTypeEditorState start(const QString& typeOfWork, const std::optional<QString>& cashBagNumber);
    void chooseService() { chosen = QStringLiteral("service"), bagValid = true; }
    void chooseCollect() { chosen = QStringLiteral("collect"), bagValid = false; }
    void bagTyped(const QString& text);
    bool isCollect() const { return chosen == QLatin1String("collect"); }
};

// The meter editor's state: the reset and flip boxes and whether a value is required.
struct VisitMeterEditorState {
    bool reset = false;
    bool flip = false;
    bool valueRequired = false;

    // A typed text: its whole number (none when it is none); both boxes clear.
    std::optional<int> typed(const QString& text);
    // The flip box toggled with the field's text: the new value, 10,000,000 more or less.
    int flipToggled(const QString& text);
    // The reset box toggled: true when the field is to be emptied.
    bool resetToggled();
};

class EditVisitTypePage : public QWidget {
    Q_OBJECT
public:
    EditVisitTypePage(const QString& typeOfWork, const std::optional<QString>& cashBagNumber,
                      std::function<void(const QString&)> onType, std::function<void(const QString&)> onCashBag,
                      QWidget* parent = nullptr);

    const VisitTypeEditorState& state() const { return state_; }
    QRadioButton* serviceButton() const { return service_; }
    QRadioButton* collectButton() const { return collect_; }
    AppTextField* bagField() const { return bag_; }

private:
    void refresh();

    VisitTypeEditorState state_;
    std::function<void(const QString&)> onType_;
    std::function<void(const QString&)> onCashBag_;
    QRadioButton* service_ = nullptr;
    QRadioButton* collect_ = nullptr;
    AppTextField* bag_ = nullptr;
};

class EditVisitMeterReadingPage : public QWidget {
    Q_OBJECT
public:
    EditVisitMeterReadingPage(std::optional<int> value, std::function<void(std::optional<int>)> onValue,
                              QWidget* parent = nullptr);

    const VisitMeterEditorState& state() const { return state_; }
    AppTextField* meterField() const { return meter_; }
    QCheckBox* resetBox() const { return reset_; }
    QCheckBox* flipBox() const { return flip_; }

private:
    void refresh();

    VisitMeterEditorState state_;
    std::function<void(std::optional<int>)> onValue_;
    AppTextField* meter_ = nullptr;
    QCheckBox* reset_ = nullptr;
    QCheckBox* flip_ = nullptr;
};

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
