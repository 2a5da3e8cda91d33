/*
 * Turns the counter's printed text into finished reports. Chunks enter through addChunk, which
 * cuts them into lines and keeps an unfinished end in partial_ for the next chunk. Each line goes
 * to onLine, a state machine that moves from initial through bagNumber, coinTotal and receipts and
 * back to initial when a report ends. diruvurReports puts one parser behind a stream and hands the
 * results on through the event loop.
 */
#include "blocs/money_room/DiruvurParser.h"

#include <limits>
#include <memory>

#include <QTimer>

namespace olp {

namespace {

// Two numbers overflow only when they have the same sign, so the sign of b alone tells which limit
// the sum passed: the largest value plus 1 stays the largest value.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

struct LineFields {
    QString key;
    QString value;
};

// The key is the text before the first ":", the value the text up to the second one.
LineFields fieldsOf(const QString& line)
{
    // "A: 12:34" gives the key "A" and the value " 12". A line without a colon is all key, which
    // is how bare lines such as "CT" and the plain numbers reach onLine.
    const qsizetype first = line.indexOf(QLatin1Char(':'));
    if (first < 0)
        return {line, QString()};
    const qsizetype second = line.indexOf(QLatin1Char(':'), first + 1);
    return {line.left(first), second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1)};
}

bool isHeaderLetter(const QString& key)
{
    return key == QLatin1String("A") || key == QLatin1String("B") || key == QLatin1String("C") || key == QLatin1String("D");
}

} // namespace

void DiruvurParser::reset()
{
    // The line-splitting state, partial_ and skipLineFeed_, stays: onLine calls this while
    // addChunk may still be walking a chunk that already holds the next report.
    state_ = State::initial;
    bagNumber_.clear();
    numbers_.clear();
}

std::vector<DiruvurReport> DiruvurParser::onLine(const QString& line)
{
    const LineFields f = fieldsOf(line);
    switch (state_) {
    case State::initial:
        if (f.key.trimmed() == QLatin1String("SUB-BATCH"))
            state_ = State::bagNumber;
        return {};
    case State::bagNumber:
        // The last letter line with a value wins and blank ones change nothing: "A: 12", "B:", "C:
        // 7" leaves the bag number "7".
        if (isHeaderLetter(f.key)) {
            const QString v = f.value.trimmed();
            if (!v.isEmpty())
                bagNumber_ = v;
        } else if (f.key == QLatin1String("CT")) {
            state_ = State::coinTotal;
        }
        return {};
    case State::coinTotal:
        if (f.key == QLatin1String("RT")) {
            state_ = State::receipts;
        } else {
            bool ok = false;
            // Only whole numbers count; a line such as "12.50" or a heading is skipped without
            // leaving the section.
            const qint64 n = f.key.trimmed().toLongLong(&ok, 10);
            if (ok)
                numbers_.push_back(n);
        }
        return {};
    case State::receipts:
        if (f.key != QLatin1String("GT"))
            return {};
        std::vector<DiruvurReport> out;
        // A report without its six numbers yields nothing; the parser starts afresh so
        // that the next report on the connection is read.
        if (numbers_.size() >= 6) {
            DiruvurReport r;
            r.bagNumber = bagNumber_;
            // The numbers 500, 1, 2, 3, 4, 5 give coins 500 and bills 15; a seventh number would
            // be ignored.
            r.coins = numbers_[0];
            std::int64_t bills = 0;
            for (std::size_t i = 1; i <= 5; ++i)
                bills = saturatingAdd(bills, numbers_[i]);
            r.bills = bills;
            out.push_back(r);
        }
        reset();
        return out;
    }
    return {};
}

std::vector<DiruvurReport> DiruvurParser::addChunk(const QString& chunk)
{
    std::vector<DiruvurReport> out;
    qsizetype from = 0;
    // An empty chunk leaves the flag set, since it doesn't show yet which character follows the
    // "\r".
    if (skipLineFeed_ && !chunk.isEmpty()) {
        if (chunk.front() == QLatin1Char('\n'))
            from = 1;
        skipLineFeed_ = false;
    }
    for (qsizetype i = from; i < chunk.size(); ++i) {
        const QChar c = chunk.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        // Text held back from earlier chunks comes first: "SUB-BA" and then "TCH\n" make one line.
        // partial_ is emptied before the line is handled, so the next line starts clean.
        partial_ += QStringView(chunk).mid(from, i - from);
        const QString line = std::exchange(partial_, QString());
        for (auto& r : onLine(line))
            out.push_back(std::move(r));
        if (c == QLatin1Char('\r')) {
            // Stepping over the "\n" here keeps "\r\n" from yielding an extra empty line.
            if (i + 1 < chunk.size()) {
                if (chunk.at(i + 1) == QLatin1Char('\n'))
                    ++i;
            } else {
                skipLineFeed_ = true;
            }
        }
        from = i + 1;
    }
    if (from < chunk.size())
        partial_ += QStringView(chunk).mid(from);
    return out;
}

std::vector<DiruvurReport> DiruvurParser::finish()
{
    skipLineFeed_ = false;
    if (partial_.isEmpty())
        return {};
    return onLine(std::exchange(partial_, QString()));
}

rx::Stream<DiruvurReport> diruvurReports(const rx::Stream<QString>& chunks)
{
    return rx::Stream<DiruvurReport>([chunks](const rx::Stream<DiruvurReport>::Sink& down) {
        // Shared by the data and done handlers, so that finish() sees the text the chunks left
        // behind.
        auto parser = std::make_shared<DiruvurParser>();
        auto deliver = [down](const std::vector<DiruvurReport>& reports) {
            for (const auto& r : reports)
                QTimer::singleShot(0, [down, r]() {
                    // The listener may have gone between the posting and this turn.
                    if (down.active())
                        down.data(r);
                });
        };
        auto obs = std::make_shared<rx::Observer<QString>>();
        obs->onData = [parser, deliver](const QString& chunk) { deliver(parser->addChunk(chunk)); };
        obs->onError = [down](const rx::Error& e) { down.error(e); };
        obs->onDone = [parser, deliver, down]() {
            // A last line without its break is read; a report it leaves pending is dropped.
            deliver(parser->finish());
            // Posted like the reports, so that the end comes after those still waiting in the
            // event loop.
            QTimer::singleShot(0, [down]() {
                if (down.active())
                    down.done();
            });
        };
        chunks.subscribe(rx::detail::Sink<QString>(rx::detail::childOf(down.state()), obs));
    });
}

} // namespace olp
