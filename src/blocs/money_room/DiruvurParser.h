#pragma once

// The coin and currency counter's report text, read line by line into one record per
// counted bag. The counter prints, for each bag, a header ("SUB-BATCH", then lines A to D
// with the bag number), a count section ("CT", one number per line, "RT") and an end line
// ("GT"). The text arrives in chunks of any size.

#include <cstdint>
#include <vector>

#include <QString>

#include "core/rx/Stream.h"

namespace olp {

// One counted bag, amounts in cents as printed.
struct DiruvurReport {
    // Empty when the report carried none.
    QString bagNumber;
    std::int64_t coins = 0;
    // The second to the sixth number of the count section, added without overflow (a sum
    // beyond 64 bits stays at the largest or smallest value).
    std::int64_t bills = 0;
    // The link's log up to the report; empty as the parser makes it.
    QString log;

    bool operator==(const DiruvurReport&) const = default;
};

// The state machine of one connection. Pure: lines or chunks in, finished reports out.
class DiruvurParser {
public:
    enum class State { initial, bagNumber, coinTotal, receipts };

    // Handles every line the chunk completes (a line ends at "\n", "\r\n" or "\r"; a
    // "\r\n" split over two chunks is one break) and returns the reports they finished.
    std::vector<DiruvurReport> addChunk(const QString& chunk);
    // The end of the text: a last line without a break is handled too.
    std::vector<DiruvurReport> finish();
    // One whole line; a report when the line finished one.
    std::vector<DiruvurReport> onLine(const QString& line);

    State state() const { return state_; }
    const QString& pendingBagNumber() const { return bagNumber_; }
    const std::vector<std::int64_t>& pendingNumbers() const { return numbers_; }

private:
    void reset();

    State state_ = State::initial;
    QString bagNumber_;
    std::vector<std::int64_t> numbers_;
    QString partial_;
    // The last chunk ended in "\r": a "\n" that opens the next one belongs to that break.
    bool skipLineFeed_ = false;
};

// The parser over a stream of text chunks: a new parser per listener, each report
// delivered one event-loop turn after the line that finished it, in order. Errors of the
// source pass on without touching the parser; the end of the source ends the output (a
// report still pending is dropped).
rx::Stream<DiruvurReport> diruvurReports(const rx::Stream<QString>& chunks);

} // namespace olp
