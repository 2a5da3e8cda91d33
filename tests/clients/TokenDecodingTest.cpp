// The session token comes from the backend, so its payload is outside input: numbers out
// of range make it unusable or are left out, never undefined behaviour.
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "clients/VevazizArar.h"
#include "core/Base64Url.h"
#include "support/TestPlatform.h"

namespace olp::test {
namespace OLP_TEST_FILE {

namespace {

QString tokenWithPayload(const QByteArray& json)
{
    return QStringLiteral("eyJhbGciOiJIUzI1NiJ9.") + QString::fromLatin1(base64UrlEncode(json)) + QStringLiteral(".c2ln");
}

} // namespace

TEST(TokenDecoding, AnExpiryThatIsNoIntegerMakesTheTokenUnusable)
{
    for (const char* payload : {R"({"exp":1e300,"claims":{}})", R"({"exp":-1e19,"claims":{}})", R"({"exp":1.5,"claims":{}})"}) {
        EXPECT_THROW(VevazizArar::decodeToken(std::nullopt, tokenWithPayload(payload)), std::runtime_error) << payload;
    }
    // A whole number written with an exponent is an integer.
    const auto d = VevazizArar::decodeToken(std::nullopt, tokenWithPayload(R"({"exp":1.7e9,"claims":{}})"));
    EXPECT_EQ(d.expireAt, 1700000000);
}

TEST(TokenDecoding, AUserIdOutsideTheIntRangeIsLeftOut)
{
    struct Case {
        const char* payload;
        std::optional<qint64> userId;
    } cases[] = {
        {R"({"claims":{"id":1e19}})", std::nullopt},
        {R"({"claims":{"id":4294967296}})", std::nullopt},
        {R"({"claims":{"id":2.5}})", std::nullopt},
        {R"({"claims":{"id":12}})", 12},
        {R"({"claims":{"id":12.0}})", 12},
    };
    for (const auto& c : cases) {
        const auto d = VevazizArar::decodeToken(std::nullopt, tokenWithPayload(c.payload));
        EXPECT_EQ(d.userId, c.userId) << c.payload;
        const auto user = RedizavUser::fromDecoded(d);
        EXPECT_EQ(user.userId.has_value(), c.userId.has_value()) << c.payload;
    }
}

TEST(TokenDecoding, AnExpiryAtTheBottomOfTheRangeStaysInThePast)
{
    TestPlatformScope scope;
    const auto d = VevazizArar::decodeToken(std::nullopt, tokenWithPayload(R"({"exp":-9223372036854775808,"claims":{}})"));
    ASSERT_EQ(d.expireAt, std::numeric_limits<qint64>::min());
    const auto user = RedizavUser::fromDecoded(d);
    EXPECT_EQ(user.expireAt, std::numeric_limits<qint64>::min());
    // And an ordinary one is ten seconds early.
    const auto plain = RedizavUser::fromDecoded(VevazizArar::decodeToken(std::nullopt, tokenWithPayload(R"({"exp":1000,"claims":{}})")));
    EXPECT_EQ(plain.expireAt, 990);
}

} // namespace OLP_TEST_FILE
} // namespace olp::test
