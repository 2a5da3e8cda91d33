#pragma once

// The limits and barcode-type page of the settings bloc: the option shown (whether the par
// limits bind, or which barcode field is read), its check read from the account, and the
// save of an account copy with the checked value.

#include <functional>

#include "accounts.pb.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"

namespace olp {

// The option shown on the limits and barcode-type page.
enum class SelectType { limits, barcode };

struct LimitsAndBarcodeBackend {
    // The account as the backend holds it (AccountEditorState), and the save of a copy.
    rx::ValueStream<Shared<accounts::Account>> account;
    std::function<rx::Future<bool>(const accounts::Account&)> saveAccount;
};

class LimitsAndBarcodeState {
public:
    explicit LimitsAndBarcodeState(LimitsAndBarcodeBackend backend);
    LimitsAndBarcodeState(const LimitsAndBarcodeState&) = delete;
    LimitsAndBarcodeState& operator=(const LimitsAndBarcodeState&) = delete;

    rx::ValueStream<SelectType> currentSelectType() const { return selectType_; }
    rx::ValueStream<bool> check() const { return check_; }

    void selectType(SelectType type);
    void setCheck(bool value);
    // The stored value of the shown type into the check.
    void isSelectValue();
    // Saves a copy of the account with the checked value; true on success.
    rx::Future<bool> updateSelect();

private:
    Shared<accounts::Account> storedAccount() const;

    LimitsAndBarcodeBackend backend_;
    rx::BehaviorSubject<SelectType> selectType_;
    rx::BehaviorSubject<bool> check_;
};

} // namespace olp
