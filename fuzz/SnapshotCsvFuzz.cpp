// The table text of a saved report: every readable text gives rows that are written as a
// text which reads back to the same rows, and is written again byte for byte.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "models/UIReportSnapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    olp::fuzz::setUpOnce();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto rows = olp::UIReportSnapshot::csvToUISnapshotData(text, &error);
    if (!rows) {
        olp::fuzz::check(!error.isEmpty(), "an unreadable table gives a reason");
        return 0;
    }
    const QString written = olp::UIReportSnapshot::uiSnapshotDataToCsv(*rows);
    const auto back = olp::UIReportSnapshot::csvToUISnapshotData(written, &error);
    olp::fuzz::check(back.has_value(), "the written table reads back", written + QStringLiteral("\n") + error);
    olp::fuzz::check(back->size() == rows->size(), "every row is kept", written);
    olp::fuzz::check(*back == *rows, "the written table reads back to the same cells", written);
    olp::fuzz::check(olp::UIReportSnapshot::uiSnapshotDataToCsv(*back) == written, "the table is written the same way again", written);
    return 0;
}
