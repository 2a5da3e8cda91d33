// The count-report file: a text that reads as a report is written back as a file that
// reads to the same report and is written again byte for byte.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "models/UIDiruvurReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    olp::fuzz::setUpOnce();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto report = olp::UIDiruvurReport::fromJson(text, &error);
    if (!report) {
        olp::fuzz::check(!error.isEmpty(), "a refused file gives a reason");
        return 0;
    }
    const QString file = report->toJson();
    const auto back = olp::UIDiruvurReport::fromJson(file, &error);
    olp::fuzz::check(back.has_value(), "the written file reads back", file + QStringLiteral("\n") + error);
    olp::fuzz::check(back->toJson() == file, "the file is written the same way again", file + QStringLiteral("\n") + back->toJson());
    olp::fuzz::check(back->uuid == report->uuid && back->bagNumber == report->bagNumber && back->coins == report->coins
            && back->bills == report->bills && back->state == report->state && back->log == report->log
            && back->reportDate == report->reportDate && back->reportDateMicroseconds == report->reportDateMicroseconds,
        "the file reads back to the same report", file);
    return 0;
}
