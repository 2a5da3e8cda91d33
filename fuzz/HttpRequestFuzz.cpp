// The image endpoints' request reader: the bytes of a connection give the same requests and
// refusals whether they arrive at once or in pieces, each body within its limit, and the
// reader never holds more than one request and its limits.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "HttpRequestReader.h"

namespace {

constexpr qsizetype kOlpFuzzMaxBody = 2000;
constexpr qsizetype kOlpFuzzMaxHead = 600;

struct OlpFuzzTake {
    int kind;
    int status;
    QByteArray method, target, body, headers;
    bool operator==(const OlpFuzzTake&) const = default;
};

// Feeds the bytes in pieces of the given size (0: at once) and gives what the reader took.
std::vector<OlpFuzzTake> olpFuzzRead(const QByteArray& bytes, qsizetype piece)
{
    olp::sim::HttpRequestReader reader(kOlpFuzzMaxBody, kOlpFuzzMaxHead);
    std::vector<OlpFuzzTake> out;
    const qsizetype step = piece > 0 ? piece : std::max<qsizetype>(1, bytes.size());
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        reader.append(bytes.mid(at, step));
        for (;;) {
            const olp::sim::HttpTake take = reader.next();
            olp::fuzz::check(reader.buffered() <= kOlpFuzzMaxBody + kOlpFuzzMaxHead + 4096 + step + 2,
                "the reader keeps one request and its limits");
            if (take.kind == olp::sim::HttpTake::NeedMore)
                break;
            OlpFuzzTake t{take.kind, take.status, take.request.method, take.request.target, take.request.body, {}};
            for (auto it = take.request.headers.cbegin(); it != take.request.headers.cend(); ++it)
                t.headers += it.key() + ':' + it.value() + '\n';
            olp::fuzz::check(t.body.size() <= kOlpFuzzMaxBody, "a body stays within its limit");
            out.push_back(t);
            if (take.kind == olp::sim::HttpTake::Refused) {
                olp::fuzz::check(reader.next().kind == olp::sim::HttpTake::NeedMore, "nothing is taken after a refusal");
                return out;
            }
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    olp::fuzz::setUpOnce();
    if (size < 1)
        return 0;
    const qsizetype piece = 1 + data[0] % 97;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const auto whole = olpFuzzRead(bytes, 0);
    const auto pieces = olpFuzzRead(bytes, piece);
    olp::fuzz::check(whole == pieces, "pieces give the same requests and refusals as the whole",
        QString::number(whole.size()) + QStringLiteral(" vs ") + QString::number(pieces.size()));
    return 0;
}
