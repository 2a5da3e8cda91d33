// The receivables' search keystrokes, on fixtures made here:
// - the balance table: 20,000 receivables of one customer (invoices, payments and credit
//   memos over a year); each keystroke filters them (the balance filter) and sorts the
//   rows as the table shows them (by date, newest first). A five-digit text is typed
//   digit by digit and deleted again. Floor: a substring scan of the ids' decimal texts.
// - the statements page: 5,000 customers' statements; each keystroke filters them (title,
//   code, e-mails) and sorts them by customer in natural order. A six-letter word is
//   typed letter by letter and deleted again. Floor: a lower-cased substring scan of the
//   titles.
// Each keystroke is timed alone; the median, 95th percentile and maximum are reported, the
// keystrokes' against one frame at the 95th percentile and two at most, and their median
// against 3 x the floor's, measured beside each keystroke (no window is drawn here).
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include "Timings.h"
#include "blocs/receivables/BalanceFilter.h"
#include "blocs/receivables/StatementRules.h"
#include "models/CustomerStatements.h"
#include "models/Receivables.h"
#include "models/UICustomer.h"
#include "pages/receivables/BalanceTableRules.h"

namespace {

using ReceivablesClock = std::chrono::steady_clock;

constexpr int kBalanceReceivables = 20'000;
constexpr int kStatements = 5'000;

// The keystrokes against one frame, and their median against three of the floors measured
// beside them; a floor's own line without a goal.
void reportReceivableKeystrokes(benchmark::State& state, const olp::bench::Timings& keystrokes, int count, bool held,
                                const olp::bench::Timings* floors = nullptr)
{
    state.counters["records"] = count;
    if (!held) {
        keystrokes.report(state);
        return;
    }
    olp::bench::Goals goals(state);
    goals.frames(keystrokes);
    if (floors)
        goals.floor(keystrokes, *floors);
}

// The texts a word's keystrokes make: typed, then deleted to nothing.
QStringList keystrokeTexts(const QString& word)
{
    QStringList texts;
    for (qsizetype i = 1; i <= word.size(); ++i)
        texts << word.left(i);
    for (qsizetype i = word.size() - 1; i >= 0; --i)
        texts << word.left(i);
    return texts;
}

struct BalanceBenchData {
    std::shared_ptr<olp::CustomerBalanceData> data;
    std::vector<QDateTime> range;
    std::vector<int> ids;

    static const BalanceBenchData& get()
    {
        static const BalanceBenchData d = [] {
            BalanceBenchData x;
            x.data = std::make_shared<olp::CustomerBalanceData>();
            x.data->customer = std::make_shared<olp::UICustomer>();
            x.data->customer->id = 1;
            const QDateTime first(QDate(2025, 1, 1), QTime(9, 0), QTimeZone::utc());
            for (int i = 0; i < kBalanceReceivables; ++i) {
                const int id = 100'000 + i * 7;
                const QDateTime when = first.addSecs(static_cast<qint64>(i) * 1571);
                x.ids.push_back(id);
                switch (i % 5) {
                case 0:
                case 1:
                case 2: {
                    auto inv = std::make_shared<olp::UIInvoice>();
                    inv->id = id;
                    inv->date = when;
                    inv->amount = 10 + i % 300;
                    inv->paid = i % 3 == 0;
                    inv->voided = i % 41 == 0;
                    x.data->invoices.push_back(inv);
                    break;
                }
                case 3: {
                    auto pay = std::make_shared<olp::UIPayment>();
                    pay->id = id;
                    pay->date = when;
                    pay->amount = 5 + i % 200;
                    x.data->payments.push_back(pay);
                    break;
                }
                default: {
                    auto memo = std::make_shared<olp::UICreditMemo>();
                    memo->id = id;
                    memo->date = when;
                    memo->amount = 1 + i % 50;
                    x.data->creditMemos.push_back(memo);
                }
                }
            }
            x.data->type = olp::BalanceDataType::all;
            x.range = {first.addDays(-1), first.addDays(400)};
            return x;
        }();
        return d;
    }
};

// The balance table's floor of one text: a substring scan of the ids' decimal texts.
void balanceFloor(const BalanceBenchData& d, const QString& text)
{
    int hits = 0;
    for (int id : d.ids)
        hits += QString::number(id).contains(text) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
}

void balanceTableKeystroke(benchmark::State& state)
{
    const auto& d = BalanceBenchData::get();
    const QStringList texts = keystrokeTexts(QStringLiteral("13579"));
    olp::bench::Timings keystrokes;
    olp::bench::Timings floors;
    std::size_t shown = 0;
    for (auto _ : state) {
        double total = 0;
        for (const QString& text : texts) {
            const auto start = ReceivablesClock::now();
            const auto filtered = olp::balancefilter::filtered(d.data, d.range, olp::BalanceDataType::all, text);
            const auto rows = olp::balancetable::rows(*filtered, false, olp::balancetable::dateColumn, false);
            benchmark::DoNotOptimize(rows.data());
            const double ms = olp::bench::msSince(start);
            keystrokes.add(ms);
            total += ms;
            if (text.size() == 1)
                shown = rows.size();
            const auto sample = floors.time();
            balanceFloor(d, text);
        }
        state.SetIterationTime(total / 1000.0);
    }
    reportReceivableKeystrokes(state, keystrokes, kBalanceReceivables, true, &floors);
    state.counters["shown_at_first_digit"] = static_cast<double>(shown);
}

void balanceTableFloor(benchmark::State& state)
{
    const auto& d = BalanceBenchData::get();
    const QStringList texts = keystrokeTexts(QStringLiteral("13579"));
    olp::bench::Timings keystrokes;
    for (auto _ : state) {
        double total = 0;
        for (const QString& text : texts) {
            const auto start = ReceivablesClock::now();
            balanceFloor(d, text);
            const double ms = olp::bench::msSince(start);
            keystrokes.add(ms);
            total += ms;
        }
        state.SetIterationTime(total / 1000.0);
    }
    reportReceivableKeystrokes(state, keystrokes, kBalanceReceivables, false);
}

struct StatementsBenchData {
    olp::CustomersStatementData data;
    QStringList titles;

    static const StatementsBenchData& get()
    {
        static const StatementsBenchData d = [] {
            static const char* prefixes[] = {"Maple Ridge", "Harborview", "Pinecrest", "Riverside", "Summit", "Lakeview",
                                             "Fox Hollow", "Granite Bay", "Cedar Point", "Elm Street", "Northfield", "Sunset"};
            static const char* sites[] = {"Clinic", "Warehouse", "Office Park", "Campus", "Plant", "Depot",
                                          "Hospital", "Library", "Fitness Center", "Call Center", "Hotel", "Garage"};
            StatementsBenchData x;
            for (int i = 0; i < kStatements; ++i) {
                auto c = std::make_shared<olp::UICustomer>();
                c->id = i + 1;
                c->code = QStringLiteral("C") + QString::number(1000 + i + 1);
                c->title = QString::fromLatin1(prefixes[i % 12]) + QLatin1Char(' ') + QString::fromLatin1(sites[(i / 12 + i) % 12])
                           + QLatin1Char(' ') + QString::number(i / 144 + 1);
                c->emails = {QStringLiteral("ap@%1.customer.example").arg(i + 1)};
                if (i % 9 == 0)
                    c->emails << QStringLiteral("billing@%1.customer.example").arg(i + 1);
                olp::CustomerStatement s;
                s.customer = c;
                s.balance = -(i * 37 % 50'000);
                s.credit = i % 17 == 0 ? 2500 : 0;
                s.statementDate = QStringLiteral("2025-06-30");
                x.data.statements.push_back(std::move(s));
                x.titles << c->title;
            }
            return x;
        }();
        return d;
    }
};

// The statements' floor of one text: a lower-cased substring scan of the titles.
void statementsFloorOf(const StatementsBenchData& d, const QString& text)
{
    int hits = 0;
    for (const QString& title : d.titles)
        hits += title.toLower().contains(text) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
}

void statementsKeystroke(benchmark::State& state)
{
    const auto& d = StatementsBenchData::get();
    const QStringList texts = keystrokeTexts(QStringLiteral("summit"));
    olp::bench::Timings keystrokes;
    olp::bench::Timings floors;
    std::size_t shown = 0;
    for (auto _ : state) {
        double total = 0;
        for (const QString& text : texts) {
            const auto start = ReceivablesClock::now();
            auto filtered = olp::statementrules::filtered(d.data, text);
            olp::statementrules::sortStatements(filtered.statements, olp::statementrules::StatementColumn::customer, true);
            benchmark::DoNotOptimize(filtered.statements.data());
            const double ms = olp::bench::msSince(start);
            keystrokes.add(ms);
            total += ms;
            if (text.size() == 6)
                shown = filtered.statements.size();
            const auto sample = floors.time();
            statementsFloorOf(d, text);
        }
        state.SetIterationTime(total / 1000.0);
    }
    reportReceivableKeystrokes(state, keystrokes, kStatements, true, &floors);
    state.counters["shown_at_word"] = static_cast<double>(shown);
}

void statementsFloor(benchmark::State& state)
{
    const auto& d = StatementsBenchData::get();
    const QStringList texts = keystrokeTexts(QStringLiteral("summit"));
    olp::bench::Timings keystrokes;
    for (auto _ : state) {
        double total = 0;
        for (const QString& text : texts) {
            const auto start = ReceivablesClock::now();
            statementsFloorOf(d, text);
            const double ms = olp::bench::msSince(start);
            keystrokes.add(ms);
            total += ms;
        }
        state.SetIterationTime(total / 1000.0);
    }
    reportReceivableKeystrokes(state, keystrokes, kStatements, false);
}

[[maybe_unused]] const bool receivablesRegistered = [] {
    benchmark::RegisterBenchmark("balance table: a search keystroke over 20,000 receivables", balanceTableKeystroke)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("balance table: floor, substring scan of the ids", balanceTableFloor)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("statements: a search keystroke over 5,000 statements", statementsKeystroke)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("statements: floor, lower-cased substring scan of the titles", statementsFloor)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
