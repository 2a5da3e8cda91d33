/*
 * Shows one account option as a check and writes it back. selectType picks the option,
 * isSelectValue then loads its stored value into check_, and updateSelect sends a changed account
 * copy through the backend. selectType leaves check_ as it was, so isSelectValue has to follow it.
 */
#include "blocs/settings/LimitsAndBarcodeState.h"

#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

LimitsAndBarcodeState::LimitsAndBarcodeState(LimitsAndBarcodeBackend backend) : backend_(std::move(backend)) {}

Shared<accounts::Account> LimitsAndBarcodeState::storedAccount() const
{
    return backend_.account.valueOr(nullptr);
}

void LimitsAndBarcodeState::selectType(SelectType type)
{
    selectType_.add(type);
}

void LimitsAndBarcodeState::setCheck(bool value)
{
    check_.add(value);
}

void LimitsAndBarcodeState::isSelectValue()
{
    const auto account = storedAccount();
    if (!account || !selectType_.hasValue())
        return;
    check_.add(selectType_.value() == SelectType::barcode ? account->barcode_field() == enums::POS : account->limit_to_par());
}

rx::Future<bool> LimitsAndBarcodeState::updateSelect()
{
    const auto account = storedAccount();
    if (!account || !selectType_.hasValue() || !check_.hasValue() || !backend_.saveAccount)
        return rx::Future<bool>::ready(false);
    accounts::Account copy = *account;
    // The reverse of the mapping in isSelectValue: a stored POS shows as checked, and checked is
    // saved as POS.
    if (selectType_.value() == SelectType::barcode)
        copy.set_barcode_field(check_.value() ? enums::POS : enums::VEQ);
    else
        copy.set_limit_to_par(check_.value());
    return backend_.saveAccount(copy).map([](bool ok) {
        consolePrint(ok ? u"par linits upload"_s : u"error par limits : the account was not saved"_s);
        return ok;
    });
}

} // namespace olp
