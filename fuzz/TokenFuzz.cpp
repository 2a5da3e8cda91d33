// Decoding of the session token the backend sends (outside input): any text is decoded or
// refused with an exception, never undefined behaviour, and the user made from a decoded
// token has an expiry no later than the token's.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzSupport.h"
#include "clients/VevazizArar.h"
#include "core/Base64Url.h"

namespace {

void olpFuzzDecodeToken(const QString& token)
{
    olp::DecodedToken decoded;
    try {
        decoded = olp::VevazizArar::decodeToken(QStringLiteral("refresh"), token);
    } catch (const std::runtime_error&) {
        return;
    }
    olp::fuzz::check(decoded.token == token, "the decoded token keeps its text");
    const auto user = olp::RedizavUser::fromDecoded(decoded);
    olp::fuzz::check(user.expireAt.has_value(), "a signed-in user has an expiry");
    if (decoded.expireAt)
        olp::fuzz::check(*user.expireAt <= *decoded.expireAt, "the user's expiry is not after the token's");
    if (decoded.userId)
        olp::fuzz::check(user.userId && *user.userId == *decoded.userId, "the user id is the token's");
    (void)user.hasRole(olp::UserRoles::admin);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    olp::fuzz::setUpOnce();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The input as a whole token, and as the JSON payload of one.
    olpFuzzDecodeToken(QString::fromUtf8(bytes));
    olpFuzzDecodeToken(QStringLiteral("eyJhbGciOiJIUzI1NiJ9.") + QString::fromLatin1(olp::base64UrlEncode(bytes))
        + QStringLiteral(".c2lnbmF0dXJl"));
    return 0;
}
