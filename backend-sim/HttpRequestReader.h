#pragma once

#include <QByteArray>
#include <QMap>

namespace olp::sim {

// One HTTP/1.1 request as received.
struct HttpRequest {
    QByteArray method;
    QByteArray target;                   // path and query as sent
    QMap<QByteArray, QByteArray> headers; // names in lower case, values trimmed
    QByteArray body;                     // de-chunked
};

// What the reader has for the connection next.
struct HttpTake {
    enum Kind { NeedMore, Request, Refused };
    Kind kind = NeedMore;
    HttpRequest request; // Request
    int status = 0;      // Refused: the status to answer before closing the connection
    QByteArray reason;   // Refused: "Payload Too Large"
    QByteArray message;  // Refused: the body text
};

// Cuts the requests of one connection out of the bytes received, with a body of at most
// maxBody bytes (by Content-Length or chunked) and a head of at most maxHead bytes. Work
// and memory stay in proportion to the bytes received: a chunk is taken once, and nothing
// beyond one request and its limits is kept. After a refusal the reader takes nothing more.
class HttpRequestReader {
public:
    explicit HttpRequestReader(qsizetype maxBody, qsizetype maxHead = 64 * 1024);

    void append(const QByteArray& bytes);
    // The next complete request, NeedMore, or a refusal.
    HttpTake next();
    qsizetype buffered() const { return buffer_.size(); }

private:
    HttpTake refuse(int status, const char* reason, const char* message);
    HttpTake readHead();
    HttpTake readChunks();
    HttpTake complete();

    qsizetype maxBody_;
    qsizetype maxHead_;
    QByteArray buffer_;
    qsizetype pos_ = 0;           // read position in buffer_
    qsizetype headScanned_ = 0;   // bytes of buffer_ searched for the end of the head
    bool haveHead_ = false;
    bool chunked_ = false;
    bool inTrailers_ = false;     // after the last chunk
    qsizetype trailerBytes_ = 0;
    qint64 length_ = 0;           // Content-Length
    bool refused_ = false;
    HttpRequest current_;
};

} // namespace olp::sim
