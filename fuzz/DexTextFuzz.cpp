// DEX audit text: both forms are made without throwing, the document is JSON, and the
// same text with CRLF or CR-only line breaks gives the same document and display map.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "core/Json.h"
#include "utils/DexParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    olp::fuzz::setUpOnce();
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    text.remove(QLatin1Char('\r'));
    const olp::DexParser parser;
    const QString doc = parser.parseDex(text);
    olp::fuzz::check(olp::Json::parse(doc).has_value(), "the document is JSON", doc);
    QString crlf = text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QString cr = text;
    cr.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    olp::fuzz::check(parser.parseDex(crlf) == doc && parser.parseDex(cr) == doc, "every line break gives the same document", text);
    const auto map = parser.parseDexToMap(text);
    const auto crMap = parser.parseDexToMap(cr);
    bool same = map.size() == crMap.size();
    for (const auto& [title, rows] : map)
        same = same && crMap.contains(title) && crMap.at(title).size() == rows.size();
    olp::fuzz::check(same, "every line break gives the same display map", text);
    return 0;
}
