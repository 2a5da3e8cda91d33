/*
 * Serves and accepts JPEG images over TLS on the loopback address. start() launches a Worker
 * thread and waits until it is listening or has failed; the worker gives each accepted socket a
 * Connection, which feeds an HttpRequestReader and answers each request that comes out of it.
 * Image bytes live in env.images under env.imagesMutex, and a product upload also adds a record to
 * the store under the store's own mutex. stop() ends the worker's event loop and joins the thread.
 */
#include "ImageServer.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include "Handlers.h"
#include "HttpRequestReader.h"
#include "products.pb.h"

namespace olp::sim {

namespace {

// 10,485,760 bytes; the reader refuses a longer body with status 413.
constexpr qint64 kMaxBody = 10 * 1024 * 1024;

QByteArray drawJpeg(const QString& color, int size)
{
    QImage img(size, size, QImage::Format_RGB32);
    const QColor c(color.isEmpty() ? QStringLiteral("#8899aa") : color);
    img.fill(QColor(250, 248, 244));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(size * 0.18, size * 0.12, size * 0.64, size * 0.76), size * 0.08, size * 0.08);
    p.setBrush(c.lighter(160));
    p.drawEllipse(QPointF(size * 0.5, size * 0.42), size * 0.16, size * 0.16);
    // The painter has to let go of the image before it is encoded.
    p.end();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 85);
    return bytes;
}

// One HTTP/1.1 connection: its requests in turn.
struct Connection : QObject {
    QSslSocket* socket;
    Env& env;
    // One reader for each connection, so a request received in part waits here for the next
    // readyRead.
    HttpRequestReader reader{kMaxBody};
    Connection(QSslSocket* s, Env& e) : socket(s), env(e)
    {
        connect(socket, &QSslSocket::readyRead, this, &Connection::onData);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, &QObject::deleteLater);
    }

    void respond(int code, const QByteArray& reason, const QByteArray& body = {}, const QByteArray& type = "text/plain")
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(code) + " " + reason + "\r\n";
        // In HTTP a 204 answer has no body, so it carries no type or length. For the others
        // Content-Length is what tells the client where the answer ends on a connection that stays
        // open.
        if (code != 204) {
            head += "Content-Type: " + type + "\r\n";
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        }
        head += "Connection: keep-alive\r\n\r\n";
        socket->write(head);
        if (code != 204)
            socket->write(body);
    }

    void onData()
    {
        reader.append(socket->readAll());
        // One read may bring part of a request or several of them; whatever is whole is answered
        // now, in the order received.
        while (true) {
            HttpTake take = reader.next();
            if (take.kind == HttpTake::NeedMore)
                return;
            if (take.kind == HttpTake::Refused) {
                respond(take.status, take.reason, take.message);
                // Qt closes the socket only after the waiting bytes are written, so the client
                // still gets the answer.
                socket->disconnectFromHost();
                return;
            }
            handle(take.request.method, take.request.target, take.request.headers, take.request.body);
        }
    }

    bool signedIn(const QMap<QByteArray, QByteArray>& headers)
    {
        const QByteArray auth = headers.value("authorization");
        if (!auth.startsWith("Bearer "))
            return false;
        // verify() wants a place for its reason; the client is told only that a valid token is
        // required.
        std::string why;
        return env.auth.verify(auth.mid(7).toStdString(), env.now(), &why).has_value();
    }

    // The order of the checks decides the answer: images are read without a token, then come the
    // endpoint, the token, the forced status, the content type and the body's first bytes. Nothing
    // is stored before all of them have passed.
    void handle(const QByteArray& method, const QByteArray& target, const QMap<QByteArray, QByteArray>& headers,
        const QByteArray& body)
    {
        const QUrl url(QString::fromUtf8(target));
        const QString path = url.path();
        const QUrlQuery query(url);
        if (method == "GET" && path.startsWith("/static/")) {
            // Without the leading slash the path has the form of the keys in env.images,
            // "static/<name>.jpeg".
            serveImage(path.mid(1));
            return;
        }
        if (method != "POST" || (path != "/upload/product_images" && path != "/upload/visit_images")) {
            respond(404, "Not Found", "no such endpoint");
            return;
        }
        // Sign-in first: nothing of a request without a valid token is kept.
        if (!signedIn(headers)) {
            respond(401, "Unauthorized", "a valid bearer token is required");
            return;
        }
        {
            // This block ends before the upload branches, which lock the same mutex again. Uploads
            // are recorded ahead of the content checks, so one that is rejected below is on record
            // too.
            std::lock_guard lock(env.imagesMutex);
            if (env.recordUploads) {
                Env::UploadRecord record{method.toStdString(), target.toStdString(), {}, body.toStdString()};
                for (auto it = headers.cbegin(); it != headers.cend(); ++it)
                    record.headers[it.key().toStdString()] = it.value().toStdString();
                env.recordUpload(std::move(record));
            }
            // Comes after the recording: an upload with a forced answer can still be inspected,
            // but its image is not stored.
            if (auto forced = env.uploadStatus.find(path.toStdString()); forced != env.uploadStatus.end()) {
                respond(forced->second, "Set By The Test");
                return;
            }
        }
        // Parameters are cut off, so "image/jpeg; q=1" passes as well.
        if (headers.value("content-type").split(';').first().trimmed().toLower() != "image/jpeg") {
            respond(415, "Unsupported Media Type", "send image/jpeg");
            return;
        }
        // A JPEG begins with the bytes FF D8. Where char is signed, 0xFF would read as -1 and
        // never compare equal without the cast.
        if (body.size() < 4 || static_cast<unsigned char>(body[0]) != 0xFF || static_cast<unsigned char>(body[1]) != 0xD8) {
            respond(400, "Bad Request", "the body is not a JPEG image");
            return;
        }
        if (path == "/upload/product_images") {
            const QString title = query.queryItemValue(QStringLiteral("title"), QUrl::FullyDecoded);
            if (title.trimmed().isEmpty()) {
                respond(400, "Bad Request", "give the image's title");
                return;
            }
            const std::string name = newUuid();
            {
                // The bytes go in before the record, so whoever finds the record can fetch the
                // image. This lock is released before the store is locked, so the two are not held
                // together here.
                std::lock_guard lock(env.imagesMutex);
                env.images["static/" + name + ".jpeg"] = body.toStdString();
            }
            std::lock_guard lock(env.store.mutex());
            env.store.begin();
            auto img = std::make_unique<products::ProductImage>();
            Table& t = env.store.table("product_images");
            img->set_id(static_cast<int>(t.allocateId()));
            img->set_name(title.toStdString());
            img->set_ext("jpeg");
            // "static/" and this path together make the key used in env.images above; url ends in
            // the same "/static".
            img->set_path(name + ".jpeg");
            img->set_url(env.imageBaseUrl + "/static");
            img->mutable_created_at()->set_seconds(env.now());
            img->mutable_updated_at()->set_seconds(env.now());
            t.put(std::move(img));
            env.store.commit();
            respond(200, "OK", "{}", "application/json");
            return;
        }
        const QString name = query.queryItemValue(QStringLiteral("uuid"), QUrl::FullyDecoded);
        if (!isUuidText(name.toLower().toStdString())) {
            respond(400, "Bad Request", "give the image's uuid");
            return;
        }
        // The client chooses the name here, so a second upload with the same uuid replaces the
        // first. Lower case gives one key however the uuid was written.
        std::lock_guard lock(env.imagesMutex);
        env.images["static/" + name.toLower().toStdString() + ".jpeg"] = body.toStdString();
        respond(204, "No Content");
    }

    // Looks for the exact name first, then for the upload without its size prefix, and last draws
    // a picture from the name's colour. An upload found by its base name is sent as it is, not
    // scaled; size matters to drawn pictures only.
    void serveImage(const QString& rel)
    {
        // "static/<name>.jpeg", "static/small-<name>.jpeg", "static/medium-<name>.jpeg"
        if (!rel.endsWith(QStringLiteral(".jpeg")) || rel.contains(QStringLiteral("..")) || rel.count('/') != 1) {
            respond(404, "Not Found");
            return;
        }
        // Cuts "static/" and then ".jpeg": "static/small-ab.jpeg" leaves "small-ab", which gives
        // size 96 and base "ab".
        QString file = rel.mid(7);
        file.chop(5);
        int size = 480;
        QString base = file;
        if (file.startsWith(QStringLiteral("small-"))) {
            size = 96;
            base = file.mid(6);
        } else if (file.startsWith(QStringLiteral("medium-"))) {
            size = 240;
            base = file.mid(7);
        }
        QByteArray bytes;
        {
            std::lock_guard lock(env.imagesMutex);
            auto it = env.images.find(rel.toStdString());
            if (it == env.images.end())
                it = env.images.find("static/" + base.toStdString() + ".jpeg");
            if (it != env.images.end()) {
                bytes = QByteArray::fromStdString(it->second);
            } else if (auto c = env.imageColors.find(base.toStdString()); c != env.imageColors.end()) {
                bytes = drawJpeg(QString::fromStdString(c->second), size);
                // Kept under the name asked for, so the next request for it finds the bytes
                // without drawing again.
                env.images[rel.toStdString()] = bytes.toStdString();
            }
        }
        if (bytes.isEmpty()) {
            respond(404, "Not Found");
            return;
        }
        respond(200, "OK", bytes, "image/jpeg");
    }
};

// The thread that runs the server. boundPort and error are written before ready is released and
// may be read only after it is acquired; the semaphore is what orders the two threads.
class Worker : public QThread {
public:
    Worker(Env& env, QSslConfiguration config, int port) : env_(env), config_(std::move(config)), port_(port) {}
    QSemaphore ready;
    int boundPort = 0;
    QString error;

protected:
    void run() override
    {
        // Created here and not in the constructor, so that the server and its sockets belong to
        // this thread and their signals run in its event loop.
        QSslServer server;
        server.setSslConfiguration(config_);
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&] {
            while (QTcpSocket* s = server.nextPendingConnection())
                new Connection(static_cast<QSslSocket*>(s), env_);
        });
        // Port 0 lets the system choose a free port, which is why the real one is read back below.
        if (!server.listen(QHostAddress::LocalHost, static_cast<quint16>(port_))) {
            error = server.errorString();
            ready.release();
            return;
        }
        boundPort = server.serverPort();
        ready.release();
        exec();
    }

private:
    Env& env_;
    QSslConfiguration config_;
    int port_;
};

} // namespace

struct ImageServer::Impl {
    Env& env;
    std::string certPem;
    std::string keyPem;
    std::unique_ptr<Worker> worker;
    int port = 0;
};

ImageServer::ImageServer(Env& env, std::string certPem, std::string keyPem)
    : d(std::make_unique<Impl>(Impl{env, std::move(certPem), std::move(keyPem), nullptr, 0}))
{
}

ImageServer::~ImageServer()
{
    stop();
}

bool ImageServer::start(int port, std::string* error)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(d->certPem), QSsl::Pem));
    // The key is read as an elliptic-curve key in PEM form; a key of another kind does not load.
    config.setPrivateKey(QSslKey(QByteArray::fromStdString(d->keyPem), QSsl::Ec, QSsl::Pem));
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    d->worker = std::make_unique<Worker>(d->env, config, port);
    d->worker->start();
    // Blocks until the worker is listening or has failed, so port() is right as soon as start()
    // returns true.
    d->worker->ready.acquire();
    if (!d->worker->error.isEmpty()) {
        *error = "cannot serve images on port " + std::to_string(port) + ": " + d->worker->error.toStdString();
        // Destroying a QThread that still runs is fatal, so the thread is joined before it is
        // released.
        d->worker->wait();
        d->worker.reset();
        return false;
    }
    d->port = d->worker->boundPort;
    return true;
}

void ImageServer::stop()
{
    if (!d->worker)
        return;
    // quit() makes exec() return, and run() then destroys the server on its own thread. A second
    // stop(), or one without a start(), has no worker and does nothing.
    d->worker->quit();
    d->worker->wait();
    d->worker.reset();
}

int ImageServer::port() const
{
    return d->port;
}

} // namespace olp::sim
