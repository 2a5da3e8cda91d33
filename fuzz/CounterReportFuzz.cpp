// The counter's report text: whatever arrives, the parser never throws, and the same text
// cut into two chunks anywhere gives the same records as in one piece.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "blocs/money_room/DiruvurParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    olp::fuzz::setUpOnce();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    olp::DiruvurParser whole;
    auto expected = whole.addChunk(text);
    for (auto& r : whole.finish())
        expected.push_back(r);
    const qsizetype cut = text.isEmpty() ? 0 : static_cast<qsizetype>(size % static_cast<std::size_t>(text.size() + 1));
    olp::DiruvurParser split;
    auto got = split.addChunk(text.left(cut));
    for (auto& r : split.addChunk(text.mid(cut)))
        got.push_back(r);
    for (auto& r : split.finish())
        got.push_back(r);
    olp::fuzz::check(got == expected, "a report cut into chunks reads as in one piece", text);
    return 0;
}
