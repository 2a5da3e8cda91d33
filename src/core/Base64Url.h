#pragma once

#include <optional>

#include <QByteArray>

namespace olp {

// base64url (RFC 4648, section 5). Encoding leaves the padding out unless asked;
// decoding accepts text with or without padding (any number of trailing "=") and refuses
// any other character.
QByteArray base64UrlEncode(const QByteArray& bytes, bool padded = false);
std::optional<QByteArray> base64UrlDecode(const QByteArray& text);
// Decodes only the one unpadded text that base64UrlEncode gives for the bytes: no "=",
// and no stray bits in the last character. For checking signed texts, where two
// spellings of the same bytes must not both pass.
std::optional<QByteArray> base64UrlDecodeCanonical(const QByteArray& text);

} // namespace olp
