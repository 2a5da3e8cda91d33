// The limits and barcode-type choice: the check read from the account and a copy saved
// with the checked value.
#include <gtest/gtest.h>

#include "blocs/settings/LimitsAndBarcodeState.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Checks how LimitsAndBarcodeState turns one account field into a check and a check back into an
// account to save. publish() puts an account into the subject handed to the state, and the save
// callback records each account and returns a ready future holding answer. selectType chooses the
// field, isSelectValue reads it into the check, setCheck sets the check by hand, and updateSelect
// saves.
struct LimitsAndBarcodeStateTest : ::testing::Test {
    rx::BehaviorSubject<Shared<accounts::Account>> account;
    std::vector<accounts::Account> saved;
    bool answer = true;
    LimitsAndBarcodeState state{LimitsAndBarcodeBackend{account, [this](const accounts::Account& a) {
                                                            saved.push_back(a);
                                                            return rx::Future<bool>::ready(answer);
                                                        }}};

    void publish(bool limitToPar, enums::AccountBarcodeField barcode)
    {
        accounts::Account a;
        a.set_title("Demo Vending");
        a.set_limit_to_par(limitToPar);
        a.set_barcode_field(barcode);
        account.add(std::make_shared<const accounts::Account>(a));
    }
};

} // namespace

TEST_F(LimitsAndBarcodeStateTest, TheCheckIsReadFromTheAccountForTheShownType)
{
    state.selectType(SelectType::limits);
    state.isSelectValue();
    EXPECT_FALSE(state.check().hasValue()) << "nothing before the account";
    // The two fields are set to give opposite checks: true for limits and, with VEQ, false for
    // barcode. The result therefore shows which field was read.
    publish(true, enums::VEQ);
    state.isSelectValue();
    EXPECT_TRUE(state.check().value());
    state.selectType(SelectType::barcode);
    state.isSelectValue();
    EXPECT_FALSE(state.check().value());
    EXPECT_EQ(state.currentSelectType().value(), SelectType::barcode);
}

TEST_F(LimitsAndBarcodeStateTest, ACopyIsSavedWithTheCheckedValue)
{
    EXPECT_FALSE(state.updateSelect().value()) << "nothing before the account";
    publish(false, enums::POS);
    state.selectType(SelectType::barcode);
    EXPECT_FALSE(state.updateSelect().value()) << "nothing before a check";
    state.setCheck(false);
    answer = false;
    EXPECT_FALSE(state.updateSelect().value());
    state.selectType(SelectType::limits);
    state.setCheck(true);
    answer = true;
    EXPECT_TRUE(state.updateSelect().value());
    // The two early refusals never reached the callback, so saved holds the refused and the
    // accepted try. The second copy starts from the account again: its barcode is POS, not the VEQ
    // of the refused try.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].barcode_field(), enums::VEQ);
    EXPECT_FALSE(saved[0].limit_to_par());
    EXPECT_TRUE(saved[1].limit_to_par());
    EXPECT_EQ(saved[1].barcode_field(), enums::POS);
    EXPECT_EQ(saved[1].title(), "Demo Vending");
    EXPECT_EQ(account.value()->barcode_field(), enums::POS) << "the account itself is never changed";
}

} // namespace OLP_TEST_FILE
