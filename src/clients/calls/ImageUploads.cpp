#include "clients/calls/ImageUploads.h"

#include <stdexcept>

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include "clients/DeploymentSettings.h"
#include "clients/HttpsSettings.h"
#include "clients/VevazizArar.h"
#include "clients/calls/ClientCaches.h"
#include "clients/calls/FailureSteps.h"
#include "clients/calls/WriteSteps.h"
#include "models/UIAccountImage.h"
#include "models/UIProductImage.h"
#include "products.grpc.pb.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// An upload that moves no byte for this long is given up.
constexpr int kUploadStallTimeoutMs = 60'000;

// How one HTTPS upload ended.
struct UploadOutcome {
    enum class Kind { answered, streamFailed, requestFailed };
    Kind kind = Kind::requestFailed;
    int status = 0;
    QString error;
};

// POSTs the bytes of the local file, unchanged, as an "image/jpeg" body with the bearer
// token. Only the answer's status is read.
rx::Future<UploadOutcome> postJpeg(const QUrl& url, const QString& token, const std::optional<QString>& file)
{
    rx::Promise<UploadOutcome> done;
    if (!file || file->isEmpty()) {
        done.resolve({UploadOutcome::Kind::streamFailed, 0, u"no image file was chosen"_s});
        return done.future();
    }
    auto* client = new QNetworkAccessManager();
    auto* body = new QFile(*file, client);
    if (!body->open(QIODevice::ReadOnly)) {
        const QString why = body->errorString();
        client->deleteLater();
        done.resolve({UploadOutcome::Kind::streamFailed, 0, why});
        return done.future();
    }
    QNetworkRequest request(url);
    request.setSslConfiguration(deploymentSslConfiguration());
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("image/jpeg"));
    request.setTransferTimeout(kUploadStallTimeoutMs);
    QNetworkReply* reply = client->post(request, body);
    QObject::connect(reply, &QNetworkReply::finished, client, [done, client, body, reply]() {
        UploadOutcome outcome;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (body->error() != QFileDevice::NoError)
            outcome = {UploadOutcome::Kind::streamFailed, 0, body->errorString()};
        else if (status.isValid())
            outcome = {UploadOutcome::Kind::answered, status.toInt(), QString()};
        else
            outcome = {UploadOutcome::Kind::requestFailed, 0, reply->errorString()};
        client->deleteLater();
        done.resolve(outcome);
    });
    return done.future();
}

void logHttpFailure(const QString& why)
{
    logger().addToLog(u"Uploading video preview http exception: "_s + why);
}

// Reports how an upload ended; true for a successful status. badStatusHead names the
// console line of a status other than 200 and 204.
bool reportOutcome(const UploadOutcome& outcome, const QString& badStatusHead)
{
    switch (outcome.kind) {
    case UploadOutcome::Kind::answered:
        if (ImageUploads::isUploadSuccess(outcome.status)) {
            consolePrint(u"Uploaded image preview Code "_s + QString::number(outcome.status));
            return true;
        }
        consolePrint(badStatusHead + QString::number(outcome.status));
        return false;
    case UploadOutcome::Kind::streamFailed:
        consolePrint(u"Uploading image stream exception: "_s + outcome.error);
        return false;
    case UploadOutcome::Kind::requestFailed:
        logHttpFailure(outcome.error);
        return false;
    }
    return false;
}

} // namespace

QUrl ImageUploads::uploadUrl(const QString& path, const QString& key, const QString& value)
{
    QString base = DeploymentSettings::current().effectiveUploadBaseUrl();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url(base + path);
    // Every character outside the unreserved set is percent-encoded, so that blanks, "&",
    // "#", "+" and "=" stay inside the value.
    url.setQuery(key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value)), QUrl::StrictMode);
    return url;
}

rx::Future<bool> ImageUploads::uploadImage(const UIProductImage& image)
{
    const QUrl url = uploadUrl(u"/upload/product_images"_s, u"title"_s, image.title.value_or(QString()));
    const auto file = image.file;
    rx::Promise<bool> result;
    VevazizArar::instance().user().getIdToken().then(
        [result, url, file](const QString& token) {
            auto flag = std::make_shared<UploadFlag>();
            postJpeg(url, token, file)
                .then(
                    [result, flag](const UploadOutcome& outcome) {
                        const bool uploaded = reportOutcome(outcome, u"Uploading image response exception Code "_s);
                        if (uploaded)
                            ridozudo().loadProductsImages(); // not waited for
                        flag->lower();
                        result.resolve(uploaded);
                    },
                    [result, flag](const rx::Error& e) {
                        flag->lower();
                        logHttpFailure(rx::errorMessage(e));
                        result.resolve(false);
                    });
        },
        [result](const rx::Error& e) {
            logHttpFailure(rx::errorMessage(e));
            result.resolve(false);
        });
    return result.future();
}

rx::Future<bool> ImageUploads::uploadAccountImage(const UIAccountImage& image)
{
    const QUrl url = uploadUrl(u"/upload/visit_images"_s, u"uuid"_s, image.name);
    const auto file = image.file;
    const QString logoUrl = image.urlS3(DeploymentSettings::current().imageStorageBaseUrl);
    rx::Promise<bool> result;
    auto fail = [result](const rx::Error& e) {
        logHttpFailure(rx::errorMessage(e));
        result.resolve(false);
    };
    VevazizArar::instance().user().getIdToken().then(
        [result, url, file, logoUrl, fail](const QString& token) {
            postJpeg(url, token, file)
                .then(
                    [result, logoUrl](const UploadOutcome& outcome) {
                        if (!reportOutcome(outcome, u"Uploading image  response exception Code "_s)) {
                            result.resolve(false);
                            return;
                        }
                        auto& cache = clientCaches().account;
                        if (!cache.hasValue() || !cache.value()) {
                            logHttpFailure(u"no account is loaded to store the logo in"_s);
                            result.resolve(false);
                            return;
                        }
                        // The cached account takes the logo before the save, whatever the
                        // save's outcome.
                        auto account = std::make_shared<accounts::Account>(*cache.value());
                        account->mutable_contacts()->set_logo(logoUrl.toStdString());
                        cache.add(account);
                        ridozudo().upsertAccount(*account).then(
                            [result](const UpsertResponse<NoData>& saved) { result.resolve(saved.success); },
                            [result](const rx::Error& e) { result.reject(e); });
                    },
                    fail);
        },
        fail);
    return result.future();
}

rx::Future<UpsertResponse<NoData>> ImageUploads::assignImageForProduct(const OrderedMap<QString, int>& ids)
{
    using Result = UpsertResponse<NoData>;
    static const auto failure = frame::FailureSteps{.prefix = u"Error uploading image: "_s,
                                                    .logHead = u"[Network] Loaded Image Assing ("_s,
                                                    .logText = frame::FailureSteps::LogText::error};
    return frame::write<Result>(
        OLP_RPC(products::ProductsService, AssignProductImage),
        [&ids]() {
            for (const char* key : {"product_id", "image_id"})
                if (!ids.contains(QString::fromLatin1(key)))
                    throw std::invalid_argument(std::string("The image assignment has no ") + key);
            QStringList entries;
            for (const auto& [key, value] : ids)
                entries << key + u": "_s + QString::number(value);
            consolePrint(u"uploading image: {"_s + entries.join(u", "_s) + u"}"_s);
            products::AssignProductImageRequest request;
            request.set_id(ids.value(u"product_id"_s));
            request.set_product_image_id(ids.value(u"image_id"_s));
            return request;
        },
        [](products::Empty&, const Stopwatch& w, UploadFlag& flag) {
            consolePrint(u"SUCCESS image assign"_s);
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded Image Assing in "_s, w));
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

} // namespace olp
