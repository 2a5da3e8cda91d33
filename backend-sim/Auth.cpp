/*
 * Hashes and checks passwords, and issues and verifies session tokens and refresh tokens.
 * issueToken and verify both go through sign, so a session token holds as long as the secret that
 * signed it is in place. Refresh tokens carry no signature: they are random keys into a map kept
 * in memory. mutex_ guards the secret and that map, while the password functions are static and
 * use neither.
 */
#include "Auth.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "core/Base64Url.h"

namespace olp::sim {

namespace {

std::string randomBytes(int n)
{
    std::string out(static_cast<size_t>(n), '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), n);
    return out;
}

// The size is passed along because signatures and random bytes may contain zero bytes.
std::string b64url(const std::string& bytes)
{
    QByteArray b = olp::base64UrlEncode(QByteArray(bytes.data(), static_cast<int>(bytes.size())));
    return b.toStdString();
}

// Derives 32 bytes, the length readStoredHash asks for. The same password, salt and count give the
// same bytes, which is what verifyPassword rests on.
std::string pbkdf2(const std::string& password, const std::string& salt, int iterations)
{
    std::string out(32, '\0');
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations, EVP_sha256(),
        32, reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

// Sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both sides. Its running
// time does not tell where the first difference lies.
bool sameBytes(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

Auth::Auth() : secret_(randomBytes(32)) {}

std::string Auth::hashPassword(const std::string& password, int iterations)
{
    // A new salt each time makes two hashes of one password differ, so stored hashes can't be
    // matched as text.
    const std::string salt = randomBytes(16);
    const std::string hash = pbkdf2(password, salt, iterations);
    // Plain base64 contains no '$', so the result splits back into exactly four parts.
    auto b64 = [](const std::string& s) { return QByteArray(s.data(), static_cast<int>(s.size())).toBase64().toStdString(); };
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + b64(salt) + "$" + b64(hash);
}

namespace {
struct StoredHash {
    int iterations = 0;
    std::string salt;
    std::string hash;
};

std::optional<StoredHash> readStoredHash(const std::string& stored)
{
    const QList<QByteArray> parts = QByteArray::fromStdString(stored).split('$');
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256")
        return std::nullopt;
    bool ok = false;
    StoredHash h;
    h.iterations = parts[1].toInt(&ok);
    // The count comes from stored text and decides how long pbkdf2 runs, hence the upper bound.
    // 20000 passes; 0 and "abc" do not.
    if (!ok || h.iterations < 1 || h.iterations > 10'000'000)
        return std::nullopt;
    h.salt = QByteArray::fromBase64(parts[2]).toStdString();
    h.hash = QByteArray::fromBase64(parts[3]).toStdString();
    // QByteArray::fromBase64 skips characters it does not know instead of failing, so damage is
    // caught by the decoded sizes.
    if (h.salt.empty() || h.hash.size() != 32)
        return std::nullopt;
    return h;
}
} // namespace

bool Auth::isPasswordHash(const std::string& stored)
{
    return readStoredHash(stored).has_value();
}

bool Auth::verifyPassword(const std::string& password, const std::string& stored)
{
    const auto h = readStoredHash(stored);
    // Text that is not a stored hash gives false without any hashing.
    return h && sameBytes(pbkdf2(password, h->salt, h->iterations), h->hash);
}

std::string Auth::sign(const std::string& data) const
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    std::string secret;
    {
        // The secret is copied under the lock and the HMAC runs on the copy, so rotate can't
        // change the bytes halfway. The mutex is not recursive: a caller must not hold it when
        // calling sign.
        std::lock_guard lock(mutex_);
        secret = secret_;
    }
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
        reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac, &len);
    return std::string(reinterpret_cast<const char*>(mac), len);
}

std::string Auth::issueToken(const Claims& c) const
{
    QJsonObject header{{"alg", "HS256"}, {"typ", "JWT"}};
    QJsonArray roles;
    for (const auto& r : c.roles)
        roles.append(QString::fromStdString(r));
    QJsonObject claims{{"roles", roles}, {"account_id", c.accountId}, {"id", c.userId}};
    QJsonObject payload{{"uid", QString::fromStdString(c.userName)}, {"exp", static_cast<qint64>(c.expiresAt)},
        {"claims", claims}};
    const std::string head = b64url(QJsonDocument(header).toJson(QJsonDocument::Compact).toStdString());
    const std::string body = b64url(QJsonDocument(payload).toJson(QJsonDocument::Compact).toStdString());
    // The signature covers the encoded text, not the JSON, so verify can check it before it
    // decodes the payload.
    const std::string signingInput = head + "." + body;
    return signingInput + "." + b64url(sign(signingInput));
}

// The order matters: shape, signature, payload, then expiry, so claims are read from bytes whose
// signature has matched. why may be null.
std::optional<Auth::Claims> Auth::verify(const std::string& token, std::int64_t now, std::string* why) const
{
    auto fail = [why](const char* text) {
        if (why)
            *why = text;
        return std::nullopt;
    };
    if (token.empty())
        return fail("missing session token");
    // Bounds the decoding and hashing that a long text could cause.
    if (token.size() > 8192)
        return fail("invalid session token");
    const auto first = token.find('.');
    const auto second = first == std::string::npos ? std::string::npos : token.find('.', first + 1);
    // Exactly two dots are accepted: "a.b.c" passes, "a.b" and "a.b.c.d" do not.
    if (second == std::string::npos || token.find('.', second + 1) != std::string::npos)
        return fail("invalid session token");
    const std::string signingInput = token.substr(0, second);
    // Only the one spelling this server writes: "=" after a valid signature, or other bits
    // in its last character, make another text for the same bytes.
    const auto signature = olp::base64UrlDecodeCanonical(QByteArray::fromStdString(token.substr(second + 1)));
    if (!signature || !sameBytes(signature->toStdString(), sign(signingInput)))
        return fail("invalid session token");
    const auto payload = olp::base64UrlDecodeCanonical(QByteArray::fromStdString(token.substr(first + 1, second - first - 1)));
    if (!payload)
        return fail("invalid session token");
    // A payload that is not a JSON object gives an empty one, so exp reads as 0 and the expiry
    // check below refuses the token for a now of 0 or later.
    const QJsonObject obj = QJsonDocument::fromJson(*payload).object();
    Claims c;
    c.userName = obj.value("uid").toString().toStdString();
    c.expiresAt = obj.value("exp").toInteger();
    const QJsonObject claims = obj.value("claims").toObject();
    for (const auto& r : claims.value("roles").toArray())
        c.roles.push_back(r.toString().toStdString());
    c.accountId = claims.value("account_id").toInt();
    c.userId = claims.value("id").toInt();
    // The expiry second itself is already too late: with exp 1000 a token passes at 999 and fails
    // at 1000.
    if (now >= c.expiresAt)
        return fail("session token expired");
    return c;
}

std::string Auth::issueRefreshToken(int userId)
{
    const std::string token = b64url(randomBytes(32));
    std::lock_guard lock(mutex_);
    refreshTokens_[token] = userId;
    return token;
}

void Auth::rotate()
{
    std::string secret = randomBytes(32);
    // Both changes happen under one lock, so no refresh token of before can be looked up once the
    // new secret is in place.
    std::lock_guard lock(mutex_);
    secret_ = std::move(secret);
    refreshTokens_.clear();
}

std::string Auth::signingSecret() const
{
    std::lock_guard lock(mutex_);
    return secret_;
}

// Brings back the signed sessions of that secret; refresh tokens that rotate dropped stay gone.
void Auth::restoreSigningSecret(std::string secret)
{
    std::lock_guard lock(mutex_);
    secret_ = std::move(secret);
}

std::optional<int> Auth::refreshTokenUser(const std::string& refreshToken) const
{
    std::lock_guard lock(mutex_);
    auto it = refreshTokens_.find(refreshToken);
    if (it == refreshTokens_.end())
        return std::nullopt;
    // The token stays in the map, so it can be used again until rotate clears it.
    return it->second;
}

} // namespace olp::sim
