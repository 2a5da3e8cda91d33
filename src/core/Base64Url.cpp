/*
 * Converts between bytes and URL-safe base64 text; the lenient decoder accepts missing or surplus
 * padding, the canonical one only the exact unpadded text the encoder gives.
 */
#include "core/Base64Url.h"

namespace olp {

QByteArray base64UrlEncode(const QByteArray& bytes, bool padded)
{
    QByteArray::Base64Options options = QByteArray::Base64UrlEncoding;
    if (!padded)
        options |= QByteArray::OmitTrailingEquals;
    return bytes.toBase64(options);
}

std::optional<QByteArray> base64UrlDecode(const QByteArray& text)
{
    QByteArray body = text;
    while (body.endsWith('='))
        body.chop(1);
    // One leftover character carries 6 bits, too few for a byte, so a length such as 5 is refused.
    if (body.size() % 4 == 1)
        return std::nullopt;
    for (char c : body) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok)
            return std::nullopt;
    }
    auto result = QByteArray::fromBase64Encoding(body, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

std::optional<QByteArray> base64UrlDecodeCanonical(const QByteArray& text)
{
    if (text.contains('='))
        return std::nullopt;
    auto bytes = base64UrlDecode(text);
    // Encoding again exposes stray trailing bits: "QR" decodes to "A", which encodes to "QQ".
    if (!bytes || base64UrlEncode(*bytes) != text)
        return std::nullopt;
    return bytes;
}

} // namespace olp
