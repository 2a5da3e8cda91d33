/*
 * Fetches pictures over HTTPS and answers each request from the first source that has it: the
 * memory cache, a recent failure, a download already under way, or a new request. The full encoded
 * address is the key shared by the cache, the failures and the waiting promises. A new request
 * passes from start() to finish(), which either stores and delivers the bytes or hands over to
 * fail(), which delivers the placeholder. None of these maps is locked, so everything must run on
 * one thread.
 */
#include "clients/ImageLoader.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include "clients/HttpsSettings.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// A picture that moves no byte for this long is given up.
constexpr int kImageStallTimeoutMs = 30'000;

// The address without its query and user part, for console lines.
QString imageAddressForLog(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

// Whether a Content-Type header allows the body to be a picture. Storage services send
// "image/..." or a generic binary type; a missing header is accepted.
bool isImageContentType(const QVariant& header)
{
    if (!header.isValid())
        return true;
    // Parameters and case are dropped before comparing: "Image/PNG; q=1" becomes "image/png".
    const QString type = header.toString().section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return type.isEmpty() || type.startsWith(QStringLiteral("image/")) || type == QStringLiteral("application/octet-stream")
        || type == QStringLiteral("binary/octet-stream");
}

} // namespace

ImageLoader& ImageLoader::instance()
{
    static ImageLoader* loader = new ImageLoader(); // lives for the process
    return *loader;
}

ImageLoader::ImageLoader() = default;
ImageLoader::~ImageLoader() = default;

QByteArray ImageLoader::placeholderBytes()
{
    // Read once and kept, even when the file could not be opened and the result is empty.
    static const QByteArray bytes = []() {
        QFile file(placeholderPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

rx::Future<LoadedImage> ImageLoader::load(const QUrl& url)
{
    const QString key = url.toString(QUrl::FullyEncoded);
    if (auto hit = cache_.find(key); hit != cache_.end()) {
        // Splicing moves the list node to the most recently used end without invalidating the
        // iterator the cache entry holds.
        uses_.splice(uses_.end(), uses_, hit->second.use);
        return rx::Future<LoadedImage>::ready(LoadedImage{url, hit->second.bytes, false});
    }
    if (auto failed = failures_.find(key); failed != failures_.end()) {
        // With a memory of 60 seconds, a failure 59 seconds old still gives the placeholder; at 60
        // the entry is dropped and the address is tried again.
        if (failed->second.secsTo(platform().clock().nowUtc()) < kFailureMemorySeconds)
            return rx::Future<LoadedImage>::ready(LoadedImage{url, placeholderBytes(), true});
        failures_.erase(failed);
    }
    if (auto waiting = pending_.find(key); waiting != pending_.end())
        return waiting->second.future();

    rx::Promise<LoadedImage> promise;
    // Registered before the checks below, because fail() and finish() find the promise to resolve
    // through this map.
    pending_.emplace(key, promise);
    // Taken from the local promise: a refused address makes fail() erase the map entry before this
    // method returns.
    const auto future = promise.future();
    if (!url.isValid() || url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        fail(url, key, QStringLiteral("only https addresses are loaded"));
    else
        start(url, key);
    return future;
}

void ImageLoader::start(const QUrl& url, const QString& key)
{
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setSslConfiguration(deploymentSslConfiguration());
    // Redirects are followed only to https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kImageStallTimeoutMs);
    ++networkRequests_;
    QNetworkReply* reply = network_->get(request);
    // The total is -1 while the server has not announced a length, so the received count is
    // checked too. Aborting still emits finished, so the load ends through finish() as a failure.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxImageBytes || total > kMaxImageBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, key]() { finish(reply, key); });
}

void ImageLoader::finish(QNetworkReply* reply, const QString& key)
{
    reply->deleteLater();
    // The address asked for, which after a redirect differs from reply->url().
    const QUrl url = reply->request().url();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status no HTTP answer arrived, so the network's error text is the reason. An error
    // that has a status goes on, so that a 404 is reported as "status 404".
    if (reply->error() != QNetworkReply::NoError && !status.isValid()) {
        fail(url, key, reply->errorString());
        return;
    }
    const int code = status.toInt();
    if (code < 200 || code > 299) {
        fail(url, key, QStringLiteral("status ") + QString::number(code));
        return;
    }
    if (reply->url().scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0) {
        fail(url, key, QStringLiteral("redirected away from https"));
        return;
    }
    if (!isImageContentType(reply->header(QNetworkRequest::ContentTypeHeader))) {
        fail(url, key, QStringLiteral("not an image: ") + reply->header(QNetworkRequest::ContentTypeHeader).toString());
        return;
    }
    const QByteArray bytes = reply->readAll();
    // A 2xx answer can still break off in its body, by a lost connection, the stall timeout or the
    // size abort; part of a picture must not reach the cache.
    if (reply->error() != QNetworkReply::NoError) {
        fail(url, key, reply->errorString());
        return;
    }
    if (bytes.isEmpty() || bytes.size() > kMaxImageBytes) {
        fail(url, key, bytes.isEmpty() ? QStringLiteral("empty answer") : QStringLiteral("the picture is too large"));
        return;
    }
    // Stored before the promise resolves, so that a callback asking for the same address finds it
    // in the cache.
    store(key, bytes);
    auto waiting = pending_.find(key);
    if (waiting == pending_.end())
        return;
    // Copied out and erased first: a callback may call load() again and change the map while the
    // promise is resolving.
    const auto promise = waiting->second;
    pending_.erase(waiting);
    promise.resolve(LoadedImage{url, bytes, false});
}

void ImageLoader::fail(const QUrl& url, const QString& key, const QString& why)
{
    consolePrint(QStringLiteral("Image load failed ") + imageAddressForLog(url) + QStringLiteral(": ") + why);
    // Noted before the promise resolves, so a callback that retries at once gets the placeholder
    // and not another request.
    failures_[key] = platform().clock().nowUtc();
    auto waiting = pending_.find(key);
    if (waiting == pending_.end())
        return;
    const auto promise = waiting->second;
    pending_.erase(waiting);
    promise.resolve(LoadedImage{url, placeholderBytes(), true});
}

// Leaves the order of use alone, so looking here does not keep a picture from being evicted.
std::optional<LoadedImage> ImageLoader::cached(const QUrl& url) const
{
    const auto hit = cache_.find(url.toString(QUrl::FullyEncoded));
    if (hit == cache_.end())
        return std::nullopt;
    return LoadedImage{url, hit->second.bytes, false};
}

void ImageLoader::store(const QString& key, const QByteArray& bytes)
{
    // An entry being replaced gives back its size and its place in the list, or its bytes would be
    // counted twice.
    if (auto old = cache_.find(key); old != cache_.end()) {
        cachedBytes_ -= old->second.bytes.size();
        uses_.erase(old->second.use);
        cache_.erase(old);
    }
    // A picture larger than the whole limit would push out every other one and then itself; it is
    // delivered but not kept.
    if (bytes.size() > cacheLimit_)
        return;
    uses_.push_back(key);
    cache_[key] = CacheEntry{bytes, std::prev(uses_.end())};
    cachedBytes_ += bytes.size();
    evict();
}

void ImageLoader::evict()
{
    // With a limit of 64 MB, a 10 MB picture added to 60 MB makes 70, and the least recently used
    // go until 64 or less remains.
    while (cachedBytes_ > cacheLimit_ && !uses_.empty()) {
        const auto oldest = cache_.find(uses_.front());
        uses_.pop_front();
        if (oldest == cache_.end())
            continue;
        cachedBytes_ -= oldest->second.bytes.size();
        cache_.erase(oldest);
    }
}

void ImageLoader::setCacheLimit(qint64 bytes)
{
    // A negative limit counts as 0, which empties the cache and keeps later pictures out of it.
    cacheLimit_ = std::max<qint64>(0, bytes);
    evict();
}

// The waiting promises are left in place, because replies still under way look them up when they
// finish.
void ImageLoader::resetForTests()
{
    cache_.clear();
    uses_.clear();
    failures_.clear();
    cachedBytes_ = 0;
    networkRequests_ = 0;
    cacheLimit_ = 64 * 1024 * 1024;
    if (network_)
        network_->clearConnectionCache();
}

void ImageLoader::closeNetwork()
{
    network_.reset();
}

} // namespace olp
