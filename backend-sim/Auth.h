#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace olp::sim {

// Passwords as salted PBKDF2 hashes, and the session tokens: three base64url parts
// (header, JSON payload, HMAC-SHA256 signature under a secret made for each run).
class Auth {
public:
    struct Claims {
        std::string userName;
        std::int64_t expiresAt = 0;
        std::vector<std::string> roles;
        int accountId = 0;
        int userId = 0;
    };

    Auth();

    // "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in base64.
    static std::string hashPassword(const std::string& password, int iterations = 20000);
    static bool verifyPassword(const std::string& password, const std::string& stored);
    // Whether the text is a hash of that form (that verifyPassword can check against).
    static bool isPasswordHash(const std::string& stored);

    std::string issueToken(const Claims& claims) const;
    // The claims of a token signed by this run that has not expired at now; why
    // says what is wrong with any other.
    std::optional<Claims> verify(const std::string& token, std::int64_t now, std::string* why) const;

    std::string issueRefreshToken(int userId);
    std::optional<int> refreshTokenUser(const std::string& refreshToken) const;

    // A new signing secret, and no refresh token of before: every session signed so far is
    // refused, as by a backend that restarted with a new key or revoked its sessions.
    void rotate();
    // The signing secret, and a way back to one taken before (a test server's fresh start
    // accepts the sessions it signed before a rotation again).
    std::string signingSecret() const;
    void restoreSigningSecret(std::string secret);

private:
    std::string sign(const std::string& data) const;

    std::string secret_;
    mutable std::mutex mutex_;
    std::map<std::string, int> refreshTokens_;
};

} // namespace olp::sim
