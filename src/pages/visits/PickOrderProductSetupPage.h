#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "blocs/warehouses/PickOrderEditingRules.h"
#include "models/UIEnums.h"
#include "models/UIPickOrder.h"

class QLabel;
class QToolButton;

namespace olp {

class NumberPad;
class PickOrderLineCard;
class PickOrdersBloc;
class UnderlinedInput;

// One pick-order line's count and price, typed on the number pad; for a delivery point of
// sale also its SKU changed or the line deleted; for an administrator its pick log. It
// saves nothing: the line is the bloc's edited copy, and the host puts it back.
class PickOrderProductSetupPage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::function<void()> onDelete; // after the user confirmed
        bool isNewItem = false;
        std::function<void()> onAdd;    // "Add" of a new line
        std::function<void()> onCancel; // "Cancel" of a new line
        std::optional<PosType> posType;
        // Opens the SKU picker for the line (the swap icon).
        std::function<void()> onChangeSku;
        // Whether the signed-in user is an administrator; none: asked of the session.
        std::optional<bool> isAdmin;
    };

    PickOrderProductSetupPage(const UIPickOrderItem& item, std::shared_ptr<PickOrdersBloc> bloc, Options options,
                              QWidget* parent = nullptr);

    // 0: "Count", 1: "Price".
    int selectedCounter() const { return selectedCounter_; }
    void selectCounter(int index);
    // The pad's keys go to the selected field.
    void pressKey(const QString& key);
    // What a new line's "Cancel" does (its host closes the page).
    void setOptionsCancel(std::function<void()> onCancel) { options_.onCancel = std::move(onCancel); }

    UnderlinedInput* countInput() const { return count_; }
    UnderlinedInput* priceInput() const { return price_; }
    NumberPad* numberPad() const { return pad_; }
    PickOrderLineCard* card() const { return card_; }
    QToolButton* swapButton() const { return swap_; }
    QToolButton* removeButton() const { return remove_; }
    QWidget* logArea() const { return log_; }

    // What "Count" and "Price" show for an edited line.
    static QString countText(const std::optional<int>& amount);
    static QString priceText(int cents);

private:
    void showLine(const EditedPickOrderItem& edited);
    void confirmDelete();
    QWidget* field(const QString& label, UnderlinedInput* input, int index);

    std::shared_ptr<PickOrdersBloc> bloc_;
    Options options_;
    int selectedCounter_ = 0;
    PickOrderLineCard* card_ = nullptr;
    UnderlinedInput* count_ = nullptr;
    UnderlinedInput* price_ = nullptr;
    NumberPad* pad_ = nullptr;
    QToolButton* swap_ = nullptr;
    QToolButton* remove_ = nullptr;
    QWidget* log_ = nullptr;
    QLabel* logText_ = nullptr;
    bool admin_ = false;
};

} // namespace olp
