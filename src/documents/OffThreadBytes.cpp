#include "documents/OffThreadBytes.h"

#include <memory>
#include <stdexcept>

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "documents/Workbook.h"
#include "utils/FileUtils.h"

namespace olp::offthread {

rx::Future<QByteArray> buildBytes(std::function<QByteArray()> build)
{
    rx::Promise<QByteArray> promise;
    auto future = promise.future();
    QPointer<QCoreApplication> app(QCoreApplication::instance());
    QThreadPool::globalInstance()->start([promise, app, build = std::move(build)] {
        QByteArray bytes;
        std::exception_ptr error;
        try {
            bytes = build();
            if (bytes.isEmpty())
                throw std::runtime_error("The document could not be made");
        } catch (...) {
            error = std::current_exception();
        }
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app.data(),
            [promise, bytes, error] {
                if (error)
                    promise.reject(error);
                else
                    promise.resolve(bytes);
            },
            Qt::QueuedConnection);
    });
    return future;
}

rx::Future<rx::Unit> saveSummaryWorkbook(const QString& fileName, const QString& summary, const QStringList& headers,
                                         std::vector<QStringList> rows)
{
    auto shared = std::make_shared<const std::vector<QStringList>>(std::move(rows));
    return buildBytes([summary, headers, shared]() { return writeSummaryWorkbook(summary, headers, *shared); }).map([fileName](const QByteArray& bytes) {
        FileUtils::instance().saveXls(fileName, bytes);
        return rx::Unit{};
    });
}

} // namespace olp::offthread
