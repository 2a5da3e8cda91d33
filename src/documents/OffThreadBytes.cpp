/*
 * Makes document bytes on a worker thread and passes them on through a future; the summary
 * workbook goes through the same path and is then handed to the save step.
 */
#include "documents/OffThreadBytes.h"

#include <memory>
#include <stdexcept>

#include "documents/Workbook.h"
#include "utils/FileUtils.h"
#include "utils/OffThread.h"

namespace olp::offthread {

rx::Future<QByteArray> buildBytes(std::function<QByteArray()> build)
{
    return offThread<QByteArray>([build = std::move(build)] {
        QByteArray bytes = build();
        // An empty result becomes a failure, so the save step is not reached with nothing to
        // write.
        if (bytes.isEmpty())
            throw std::runtime_error("The document could not be made");
        return bytes;
    });
}

rx::Future<rx::Unit> saveSummaryWorkbook(const QString& fileName, const QString& summary, const QStringList& headers,
                                         std::vector<QStringList> rows)
{
    // Shared, so that copying the closure does not copy the rows.
    auto shared = std::make_shared<const std::vector<QStringList>>(std::move(rows));
    return buildBytes([summary, headers, shared]() { return writeSummaryWorkbook(summary, headers, *shared); }).map([fileName](const QByteArray& bytes) {
        FileUtils::instance().saveXls(fileName, bytes);
        return rx::Unit{};
    });
}

} // namespace olp::offthread
