// The ordered JSON reader: whatever it reads, it writes as text that reads back to the
// same value and is written again byte for byte.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "core/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    olp::fuzz::setUpOnce();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto value = olp::Json::parse(bytes, &error);
    if (!value) {
        olp::fuzz::check(!error.isEmpty(), "a refused text gives a reason");
        return 0;
    }
    const QString text = value->dump();
    const auto again = olp::Json::parse(text, &error);
    olp::fuzz::check(again.has_value(), "the written text reads back", text + QStringLiteral("\n") + error);
    olp::fuzz::check(*again == *value, "the written text reads back to the same value", text);
    olp::fuzz::check(again->dump() == text, "the text is written the same way again", text);
    // Through UTF-8, as files hold it.
    const auto fromFile = olp::Json::parse(text.toUtf8());
    olp::fuzz::check(fromFile && fromFile->dump() == text, "the UTF-8 text reads back", text);
    return 0;
}
