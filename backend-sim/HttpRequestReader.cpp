/*
 * Cuts HTTP requests out of a byte stream that arrives in pieces of any size. The caller adds
 * bytes with append() and then calls next() until it gives NeedMore or Refused. next() reads a
 * head first, then a body of known length or a run of chunks, and complete() hands the request out
 * and clears the state for the one after it. These steps share buffer_ and the read position pos_,
 * which moves only past whole pieces, so a step that lacks bytes can be run again later. A refusal
 * is final: the buffer is emptied and later bytes are dropped.
 */
#include "HttpRequestReader.h"

#include <algorithm>

#include <QList>

namespace olp::sim {

namespace {

// Longest chunk-size line (with extensions) taken.
constexpr qsizetype kMaxChunkLine = 4096;

// The value of a chunk size: hexadecimal digits, leading zeros allowed. -1 for another
// text; kTooLarge for a value past 15 significant digits (never a size we take).
constexpr qint64 kTooLarge = -2;
qint64 httpChunkSize(const QByteArray& text)
{
    if (text.isEmpty())
        return -1;
    qint64 value = 0;
    int significant = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return -1;
        // Leading zeros do not count towards the limit: "000A" gives 10 with one significant
        // digit.
        if (significant == 0 && digit == 0)
            continue;
        // Fifteen hexadecimal digits stay below 2^60, so the multiplication below cannot overflow
        // a qint64.
        if (++significant > 15)
            return kTooLarge;
        value = value * 16 + digit;
    }
    return value;
}

// A Content-Length value: decimal digits only; -1 for another text, kTooLarge past 18 digits.
qint64 httpContentLength(const QByteArray& text)
{
    if (text.isEmpty())
        return -1;
    qint64 value = 0;
    int digits = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        if (digits == 0 && c == '0')
            continue;
        // Eighteen decimal digits stay below 10^18, well inside a qint64, so the sum below cannot
        // overflow.
        if (++digits > 18)
            return kTooLarge;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

HttpRequestReader::HttpRequestReader(qsizetype maxBody, qsizetype maxHead) : maxBody_(maxBody), maxHead_(maxHead) {}

void HttpRequestReader::append(const QByteArray& bytes)
{
    if (!refused_)
        buffer_ += bytes;
}

HttpTake HttpRequestReader::refuse(int status, const char* reason, const char* message)
{
    refused_ = true;
    buffer_.clear();
    pos_ = 0;
    current_ = HttpRequest();
    HttpTake out;
    out.kind = HttpTake::Refused;
    out.status = status;
    out.reason = reason;
    out.message = message;
    return out;
}

HttpTake HttpRequestReader::next()
{
    // The refusal itself is given once, by the call that found it; from then on the answer is
    // NeedMore.
    if (refused_)
        return HttpTake();
    HttpTake out;
    if (!haveHead_) {
        out = readHead();
        if (out.kind == HttpTake::Refused)
            return out;
    }
    // Not an else: a head completed just now goes on to its body in the same call. readHead()
    // gives NeedMore with or without a whole head, so haveHead_ tells the two apart.
    if (haveHead_) {
        if (chunked_) {
            out = readChunks();
        } else if (buffer_.size() - pos_ >= length_) {
            current_.body = buffer_.mid(pos_, static_cast<qsizetype>(length_));
            pos_ += static_cast<qsizetype>(length_);
            out = complete();
        } else {
            out = HttpTake();
        }
    }
    // While whole requests come out, only pos_ moves. The bytes are shifted once, when no further
    // request can be cut, and not once for each request.
    if (out.kind == HttpTake::NeedMore && pos_ > 0) {
        // Drop what has been taken; whatever is kept is part of the request being read.
        buffer_.remove(0, pos_);
        // An index into buffer_, so it moves with the removed bytes. Chunks may have carried pos_
        // past it, hence the floor at 0.
        headScanned_ = std::max<qsizetype>(0, headScanned_ - pos_);
        pos_ = 0;
    }
    return out;
}

HttpTake HttpRequestReader::readHead()
{
    // The last three bytes searched are looked at again, since the blank line may be split between
    // two appends, as "\r\n\r" and then "\n". The search still starts no earlier than the current
    // request.
    const qsizetype from = std::max(pos_, headScanned_ - 3);
    const qsizetype end = buffer_.indexOf("\r\n\r\n", from);
    if (end < 0) {
        // The next call then searches the new bytes only, not the whole head again.
        headScanned_ = buffer_.size();
        // Refused once no head of maxHead bytes can end here any more, as when it is whole.
        if (buffer_.size() - pos_ >= maxHead_ + 4)
            return refuse(431, "Request Header Fields Too Large", "");
        return HttpTake();
    }
    // A head that arrives whole in one append never meets the check above, so its length is tested
    // here too.
    if (end - pos_ > maxHead_)
        return refuse(431, "Request Header Fields Too Large", "");
    // Splitting at '\n' leaves a '\r' at the end of each line but the last; the trimming below
    // removes it.
    const QList<QByteArray> lines = buffer_.mid(pos_, end - pos_).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    if (start.size() != 3)
        return refuse(400, "Bad Request", "malformed request line");
    current_ = HttpRequest();
    current_.method = start[0];
    current_.target = start[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A line with no colon, or with nothing before it, is passed over. A repeated name keeps
        // its last value.
        if (colon > 0)
            current_.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    pos_ = end + 4;
    headScanned_ = pos_;
    chunked_ = false;
    length_ = 0;
    // Transfer-Encoding goes before Content-Length when both are sent. With neither, length_ stays
    // 0 and the request is complete with an empty body.
    if (current_.headers.contains("transfer-encoding")) {
        if (current_.headers.value("transfer-encoding").toLower() != "chunked")
            return refuse(501, "Not Implemented", "only the chunked transfer coding is taken");
        chunked_ = true;
    } else if (current_.headers.contains("content-length")) {
        const qint64 length = httpContentLength(current_.headers.value("content-length"));
        if (length == -1)
            return refuse(400, "Bad Request", "bad content length");
        if (length == kTooLarge || length > maxBody_)
            return refuse(413, "Payload Too Large", "");
        length_ = length;
    }
    haveHead_ = true;
    inTrailers_ = false;
    trailerBytes_ = 0;
    return HttpTake();
}

HttpTake HttpRequestReader::readChunks()
{
    // Each pass takes one chunk, the size line of the last chunk or one trailer line.
    for (;;) {
        const qsizetype lineEnd = buffer_.indexOf("\r\n", pos_);
        if (inTrailers_) {
            // Trailer lines up to an empty one; read over and dropped.
            const qsizetype lineBytes = lineEnd < 0 ? buffer_.size() - pos_ : lineEnd - pos_ + 2;
            // The limit is on all trailer lines together. An unfinished line is counted here but
            // added to trailerBytes_ only once it is whole, so it is not counted twice.
            if (trailerBytes_ + lineBytes > maxHead_)
                return refuse(431, "Request Header Fields Too Large", "");
            if (lineEnd < 0)
                return HttpTake();
            trailerBytes_ += lineBytes;
            const bool last = lineEnd == pos_;
            pos_ = lineEnd + 2;
            if (last)
                return complete();
            continue;
        }
        if (lineEnd < 0) {
            // A line of 4096 bytes may still lack its "\n" at 4097 bytes; at 4098 without a line
            // end it must be too long.
            if (buffer_.size() - pos_ >= kMaxChunkLine + 2)
                return refuse(400, "Bad Request", "bad chunk");
            return HttpTake();
        }
        if (lineEnd - pos_ > kMaxChunkLine)
            return refuse(400, "Bad Request", "bad chunk");
        // Extensions after ';' are cut off: "1a;name=value" gives 26.
        const qint64 size = httpChunkSize(buffer_.mid(pos_, lineEnd - pos_).split(';').first().trimmed());
        if (size == -1)
            return refuse(400, "Bad Request", "bad chunk");
        // Compared before any sum: a size near the top of the range cannot overflow it.
        if (size == kTooLarge || size > maxBody_ - current_.body.size())
            return refuse(413, "Payload Too Large", "");
        const qsizetype dataStart = lineEnd + 2;
        if (size == 0) {
            pos_ = dataStart;
            inTrailers_ = true;
            trailerBytes_ = 0;
            continue;
        }
        // The two extra bytes are the "\r\n" that closes the chunk's data.
        if (buffer_.size() - dataStart < size + 2)
            return HttpTake(); // the chunk line is read again with the rest of the chunk
        if (buffer_.at(dataStart + size) != '\r' || buffer_.at(dataStart + size + 1) != '\n')
            return refuse(400, "Bad Request", "bad chunk");
        current_.body += buffer_.mid(dataStart, static_cast<qsizetype>(size));
        pos_ = dataStart + static_cast<qsizetype>(size) + 2;
    }
}

HttpTake HttpRequestReader::complete()
{
    HttpTake out;
    out.kind = HttpTake::Request;
    out.request = std::move(current_);
    // A moved-from request has no defined content, so the next one starts from a fresh object.
    current_ = HttpRequest();
    haveHead_ = false;
    chunked_ = false;
    inTrailers_ = false;
    trailerBytes_ = 0;
    length_ = 0;
    // The search for the next head starts right after this request, where pipelined bytes may
    // already be waiting.
    headScanned_ = pos_;
    return out;
}

} // namespace olp::sim
