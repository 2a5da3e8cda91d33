/*
 * Checks the parsing of typed money and quantities, and the texts made from large figures. Typed
 * text becomes a TypedNumber that holds either a value, in cents for money and in pieces for
 * quantities, or the reason why it was refused. Two tables drive the parameterised tests with the
 * default field limits, and separate tests use the signed fields. The later tests cover the looser
 * check made while a text is still being typed, the range check on an amount in dollars, and the
 * formatting of 64-bit cents and percentages.
 */
#include <gtest/gtest.h>

#include <limits>

#include "models/Money.h"
#include "models/TypedNumbers.h"

namespace OLP_TEST_FILE {

using namespace olp;
using E = TypedNumberError;

// Each row sets either value or error and leaves the other empty. The tests compare both, so a
// refused text that still yields a value fails.
struct Case {
    const char* text;
    std::optional<std::int64_t> value;
    std::optional<E> error;
};

// GoogleTest finds this overload through the namespace of Case and uses it to print a parameter.
// Without it, a failing row would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class TypedMoneyTest : public ::testing::TestWithParam<Case> {};

TEST_P(TypedMoneyTest, readsTypedDollarsAsCentsOrSaysWhyNot)
{
    const Case c = GetParam();
    const TypedNumber n = parseTypedMoney(QString::fromUtf8(c.text));
    EXPECT_EQ(n.error, c.error);
    EXPECT_EQ(n.valueIfOk(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, TypedMoneyTest,
                         ::testing::Values(Case{"", std::nullopt, E::empty}, Case{"   ", std::nullopt, E::empty},
                                           Case{"0", 0, std::nullopt}, Case{"-0", 0, std::nullopt},
                                           Case{" 12.5 ", 1250, std::nullopt}, Case{".5", 50, std::nullopt},
                                           Case{"5.", 500, std::nullopt}, Case{"1,25", 125, std::nullopt},
                                           Case{"2,50", 250, std::nullopt}, Case{"1,000", std::nullopt, E::tooManyDecimals},
                                           Case{"1.005", std::nullopt, E::tooManyDecimals},
                                           Case{"12.345", std::nullopt, E::tooManyDecimals},
                                           Case{"1.250", std::nullopt, E::tooManyDecimals}, Case{"1e5", std::nullopt, E::notANumber},
                                           Case{"0x10", std::nullopt, E::notANumber}, Case{"1 000", std::nullopt, E::notANumber},
                                           Case{"1.2.3", std::nullopt, E::notANumber}, Case{"1,000.50", std::nullopt, E::notANumber},
                                           Case{".", std::nullopt, E::notANumber}, Case{"-", std::nullopt, E::notANumber},
                                           Case{"$5", std::nullopt, E::notANumber}, Case{"inf", std::nullopt, E::notANumber},
                                           Case{"nan", std::nullopt, E::notANumber},
                                           Case{"\xd9\xa3", std::nullopt, E::notANumber}, // an Arabic-Indic three
                                           Case{"99999999999", std::nullopt, E::aboveMaximum},
                                           Case{"99999999999999999999999", std::nullopt, E::aboveMaximum},
                                           Case{"21474836.47", 2147483647, std::nullopt},
                                           Case{"21474836.48", std::nullopt, E::aboveMaximum},
                                           Case{"-1", std::nullopt, E::belowMinimum}, Case{"-0.01", std::nullopt, E::belowMinimum},
                                           Case{"+3", 300, std::nullopt}));

// The signed range reaches one cent further below zero than above it: -2147483648 is allowed,
// -2147483649 is not. For a text far too long for any integer, the sign decides that the error is
// belowMinimum.
TEST(TypedMoneyTest, aSignedFieldTakesNegativesToItsLeastValue)
{
    const auto field = MoneyField::signedInt32();
    EXPECT_EQ(parseTypedMoney(QStringLiteral("-1,25"), field).valueIfOk(), -125);
    EXPECT_EQ(parseTypedMoney(QStringLiteral("-21474836.48"), field).valueIfOk(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(parseTypedMoney(QStringLiteral("-21474836.49"), field).error, E::belowMinimum);
    EXPECT_EQ(parseTypedMoney(QStringLiteral("-99999999999999999999999"), field).error, E::belowMinimum);
}

class TypedQuantityTest : public ::testing::TestWithParam<Case> {};

TEST_P(TypedQuantityTest, readsTypedPiecesOrSaysWhyNot)
{
    const Case c = GetParam();
    const TypedNumber n = parseTypedQuantity(QString::fromUtf8(c.text));
    EXPECT_EQ(n.error, c.error);
    EXPECT_EQ(n.valueIfOk(), c.value);
}

// Pieces are whole, so a decimal separator is already too much: "5." is refused here although the
// money field reads it as 500 cents. A space inside the digits is malformed, while spaces around
// them are dropped.
INSTANTIATE_TEST_SUITE_P(Table, TypedQuantityTest,
                         ::testing::Values(Case{"", std::nullopt, E::empty}, Case{" ", std::nullopt, E::empty},
                                           Case{"0", 0, std::nullopt}, Case{"-0", 0, std::nullopt}, Case{" 12 ", 12, std::nullopt},
                                           Case{"1,25", std::nullopt, E::tooManyDecimals},
                                           Case{"1.005", std::nullopt, E::tooManyDecimals},
                                           Case{"12.345", std::nullopt, E::tooManyDecimals},
                                           Case{"5.", std::nullopt, E::tooManyDecimals}, Case{"1e5", std::nullopt, E::notANumber},
                                           Case{"0x10", std::nullopt, E::notANumber}, Case{"1 2", std::nullopt, E::notANumber},
                                           Case{"99999999999", std::nullopt, E::aboveMaximum},
                                           Case{"2147483647", 2147483647, std::nullopt},
                                           Case{"2147483648", std::nullopt, E::aboveMaximum},
                                           Case{"-1", std::nullopt, E::belowMinimum}));

TEST(TypedQuantityTest, aSignedFieldTakesNegatives)
{
    EXPECT_EQ(parseTypedQuantity(QStringLiteral("-7"), QuantityField::signedInt32()).valueIfOk(), -7);
    // One below the least 32-bit integer, so the value has to be held in a wider type before it is
    // compared with the limit.
    EXPECT_EQ(parseTypedQuantity(QStringLiteral("-2147483649"), QuantityField::signedInt32()).error, E::belowMinimum);
}

// Answers whether a text may stay in the field while typing goes on, which is looser than parsing:
// "." and the empty text pass here although parseTypedMoney refuses them. What no further key
// could repair, such as a third decimal or a number past the maximum, is refused at once.
TEST(TypedNumbersTest, aFieldMayShowTheStartOfANumberButNothingThatCannotBeStored)
{
    EXPECT_TRUE(typedMoneyMayGrow(QString()));
    EXPECT_TRUE(typedMoneyMayGrow(QStringLiteral(".")));
    EXPECT_TRUE(typedMoneyMayGrow(QStringLiteral("1,")));
    EXPECT_TRUE(typedMoneyMayGrow(QStringLiteral("1,2")));
    EXPECT_FALSE(typedMoneyMayGrow(QStringLiteral("1.234")));
    // A lone minus can only grow into a negative number, so it depends on whether the field takes
    // negatives.
    EXPECT_FALSE(typedMoneyMayGrow(QStringLiteral("-")));
    EXPECT_TRUE(typedMoneyMayGrow(QStringLiteral("-"), MoneyField::signedInt32()));
    EXPECT_TRUE(typedMoneyMayGrow(QStringLiteral("-."), MoneyField::signedInt32()));
    EXPECT_FALSE(typedMoneyMayGrow(QStringLiteral("1e")));
    EXPECT_FALSE(typedMoneyMayGrow(QStringLiteral("99999999999")));

    EXPECT_TRUE(typedQuantityMayGrow(QStringLiteral("214748364")));
    EXPECT_TRUE(typedQuantityMayGrow(QStringLiteral("2147483647")));
    // One digit more than the largest value. The number above it passes because it can be stored
    // as it stands, even though no digit can follow.
    EXPECT_FALSE(typedQuantityMayGrow(QStringLiteral("21474836470")));
    EXPECT_FALSE(typedQuantityMayGrow(QStringLiteral("-")));
    EXPECT_FALSE(typedQuantityMayGrow(QStringLiteral("-5")));
    EXPECT_FALSE(typedQuantityMayGrow(QStringLiteral(".")));
    EXPECT_TRUE(typedQuantityMayGrow(QStringLiteral("-"), QuantityField::signedInt32()));
}

TEST(TypedNumbersTest, anAmountFitsItsFieldInCents)
{
    // The amounts are dollars, but the limit applies in cents: 21474836.47 is 2147483647 cents and
    // just fits.
    EXPECT_TRUE(moneyFitsField(21474836.47));
    EXPECT_FALSE(moneyFitsField(21474836.48));
    EXPECT_FALSE(moneyFitsField(99999999999.0));
    EXPECT_FALSE(moneyFitsField(-0.01));
    EXPECT_FALSE(moneyFitsField(std::numeric_limits<double>::infinity()));
    // NaN compares false with every bound, so a check that only asks whether the amount is too
    // small or too large would let it through.
    EXPECT_FALSE(moneyFitsField(std::numeric_limits<double>::quiet_NaN()));
}

TEST(MoneyFiguresTest, LargeFiguresFromTheBackendAreExactOrAnError)
{
    // A line's amount of a price times a quantity as large as the wire holds, to the cent.
    EXPECT_EQ(currencyTextFromCents64(std::int64_t{2147483647} * 2147483647), QStringLiteral("$46,116,860,141,324,206.09"));
    // The minus goes before the dollar sign, and the cents are padded to two digits.
    EXPECT_EQ(currencyTextFromCents64(-5), QStringLiteral("-$0.05"));
    // The least 64-bit value has no positive counterpart, so its digits cannot be had by simply
    // negating it as a signed number.
    EXPECT_EQ(currencyTextFromCents64(std::numeric_limits<std::int64_t>::min()), QStringLiteral("-$92,233,720,368,547,758.08"));
    // A fill level past what a percentage holds is an error, never "-2147483648 %".
    EXPECT_EQ(wholePercentText(0.875), QStringLiteral("88 %"));
    // Finite values that are too large, negative shares and NaN all end in the same text.
    // Converting such a double to an integer first would be undefined when the value does not fit.
    EXPECT_EQ(wholePercentText(1e300), QStringLiteral("Out of range"));
    EXPECT_EQ(wholePercentText(-0.5), QStringLiteral("Out of range"));
    EXPECT_EQ(wholePercentText(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("Out of range"));
}

} // namespace OLP_TEST_FILE
