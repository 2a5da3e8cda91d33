#pragma once

#include <optional>

#include <QByteArray>

namespace olp {

// base64url (RFC 4648, section 5). Encoding leaves the padding out unless asked;
// decoding accepts text with or without padding and refuses any other character.
QByteArray base64UrlEncode(const QByteArray& bytes, bool padded = false);
std::optional<QByteArray> base64UrlDecode(const QByteArray& text);

} // namespace olp
