#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include "core/rx/Future.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace olp {

// One loaded image: the bytes as the server sent them (the caller decodes them), or the
// bytes of the placeholder picture when the image could not be had. Never empty.
struct LoadedImage {
    QUrl url;
    QByteArray bytes;
    bool isPlaceholder = false;
};

// Loads pictures from the image storage (product thumbnails, visit photos) over HTTPS,
// with the deployment's TLS settings, and keeps the latest ones in memory. Usage:
//
//     imageLoader().load(address).then([label = QPointer<QLabel>(label)](const LoadedImage& image) {
//         if (label)
//             label->setPixmap(QPixmap::fromImage(QImage::fromData(image.bytes)));
//     });
//
// The future never fails: an address that is not https, a network or certificate error, a
// status other than 2xx, a body that is empty, too large or not an image type all give the
// placeholder "assets/product_placeholder.png" (with isPlaceholder set). An image already
// in the cache completes at once, inside load(); one being loaded is fetched only once for
// every caller. A failed address is not asked again for a minute. A caller whose decoding
// of the bytes fails shows placeholderBytes() as well.
//
// Runs on the user-interface thread.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    static ImageLoader& instance();
    ~ImageLoader() override;

    // The placeholder as a resource path, and its bytes.
    static QString placeholderPath() { return QStringLiteral(":/assets/product_placeholder.png"); }
    static QByteArray placeholderBytes();

    rx::Future<LoadedImage> load(const QUrl& url);
    rx::Future<LoadedImage> load(const QString& address) { return load(QUrl(address)); }
    // The cached image of the address, without loading it.
    std::optional<LoadedImage> cached(const QUrl& url) const;

    // The memory that the cached bytes may take (64 MB unless set); older images go first.
    void setCacheLimit(qint64 bytes);
    qint64 cachedBytes() const { return cachedBytes_; }
    // How many requests went to the network so far.
    int networkRequests() const { return networkRequests_; }

    // The largest picture accepted.
    static constexpr qint64 kMaxImageBytes = 20 * 1024 * 1024;
    // A failed address is retried after this long.
    static constexpr int kFailureMemorySeconds = 60;

    // Tests only: forget the cache, the failures, the count and the open connections (loads
    // under way still end).
    void resetForTests();
    // The end of a process: the network access and its thread go before the process does
    // (a load after this makes them again).
    void closeNetwork();

private:
    ImageLoader();
    void start(const QUrl& url, const QString& key);
    void finish(QNetworkReply* reply, const QString& key);
    void fail(const QUrl& url, const QString& key, const QString& why);
    void store(const QString& key, const QByteArray& bytes);
    void evict();

    struct CacheEntry {
        QByteArray bytes;
        std::list<QString>::iterator use;
    };
    std::unique_ptr<QNetworkAccessManager> network_;
    std::map<QString, CacheEntry> cache_;
    std::list<QString> uses_; // least recently used first
    std::map<QString, rx::Promise<LoadedImage>> pending_;
    std::map<QString, QDateTime> failures_;
    qint64 cacheLimit_ = 64 * 1024 * 1024;
    qint64 cachedBytes_ = 0;
    int networkRequests_ = 0;
};

inline ImageLoader& imageLoader()
{
    return ImageLoader::instance();
}

} // namespace olp
