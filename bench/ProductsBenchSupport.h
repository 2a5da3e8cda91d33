#pragma once

// What the products benchmarks share: the stand-in backend's large account (5,000 points of
// sale, 20,000 products) loaded once through the backend client into the registry's blocs,
// and the keystrokes timed from the key to the repainted window.
// OLP_BENCH_PRODUCTS_POINTS_OF_SALE sets the account size (default 5000).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include "ClientDriver.h"
#include "SimServer.h"
#include "blocs/BlocProvider.h"
#include "blocs/ProductsBloc.h"
#include "models/UIProduct.h"
#include "utils/Logger.h"

namespace olp::bench::productsbench {

using PagesClock = std::chrono::steady_clock;

inline double pagesMsSince(PagesClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(PagesClock::now() - start).count();
}

struct ProductsPagesFixture {
    std::unique_ptr<olp::sim::SimServer> server;
    std::shared_ptr<olp::ProductsBloc> bloc;
    QString word;
    std::string error;

    static ProductsPagesFixture& get()
    {
        static ProductsPagesFixture f = [] {
            ProductsPagesFixture x;
            x.setUp();
            return x;
        }();
        return f;
    }

    void setUp()
    {
        olp::setConsoleEnabled(false);
        olp::sim::SimOptions o;
        const char* n = std::getenv("OLP_BENCH_PRODUCTS_POINTS_OF_SALE");
        o.large = n ? std::max(1, std::atoi(n)) : 5000;
        o.images = false;
        o.recordCalls = false;
        server = std::make_unique<olp::sim::SimServer>(o);
        if (!server->start(&error))
            return;
        olp::bench::client::reset({server->port(), server->caFile()});
        olp::sim::DemoLogin admin;
        for (const auto& login : olp::sim::demoLogins())
            if (login.role == "admin")
                admin = login;
        if (!olp::bench::client::signIn(admin, &error) || !olp::bench::client::loadAll(&error))
            return;
        bloc = olp::blocProvider().products();
        // The registry's blocs go while the application still exists.
        qAddPostRoutine([] {
            auto& f = get();
            f.bloc.reset();
            olp::BlocProvider::resetForTests();
        });
        if (!bloc || !bloc->uiProducts().hasValue() || bloc->uiProducts().value().empty()) {
            error = "the catalogue did not arrive";
            return;
        }
        // The most frequent six-letter word of the titles.
        std::map<QString, int> counts;
        static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
        for (const auto& product : bloc->uiProducts().value())
            for (auto it = words.globalMatch(product->title); it.hasNext();) {
                const QString w = it.next().captured().toLower();
                if (w.size() == 6)
                    ++counts[w];
            }
        int best = 0;
        for (const auto& [w, c] : counts)
            if (c > best) {
                best = c;
                word = w;
            }
        if (word.isEmpty())
            error = "no six-letter word in the titles";
    }
};

// Each keystroke in three phases: the key itself (the search and the rows bound again run
// in it), the events it posted, and the repaint.
inline std::vector<double> phaseKey, phaseEvents, phasePaint;

inline double pagesPercentile(std::vector<double> values, double percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

inline void reportPageKeystrokes(benchmark::State& state, const std::vector<double>& keystrokes)
{
    state.counters["median_ms"] = pagesPercentile(keystrokes, 50);
    state.counters["p95_ms"] = pagesPercentile(keystrokes, 95);
    state.counters["max_ms"] = keystrokes.empty() ? 0 : *std::max_element(keystrokes.begin(), keystrokes.end());
    state.counters["keystrokes"] = static_cast<double>(keystrokes.size());
    state.counters["key_med"] = pagesPercentile(phaseKey, 50);
    state.counters["key_p95"] = pagesPercentile(phaseKey, 95);
    state.counters["ev_med"] = pagesPercentile(phaseEvents, 50);
    state.counters["ev_p95"] = pagesPercentile(phaseEvents, 95);
    state.counters["paint_med"] = pagesPercentile(phasePaint, 50);
    state.counters["paint_p95"] = pagesPercentile(phasePaint, 95);
    phaseKey.clear();
    phaseEvents.clear();
    phasePaint.clear();
}

inline void sendPagesKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Types the word letter by letter and deletes it again; each keystroke is timed until the
// window has repainted. waitIdle lets a search that goes on in slices end after the word.
inline double typeAndDelete(QWidget& window, QLineEdit* input, const QString& word, std::vector<double>& keystrokes,
                     const std::function<void()>& waitIdle)
{
    double total = 0;
    auto timed = [&](int key, const QString& text) {
        const auto start = PagesClock::now();
        sendPagesKey(input, key, text);
        const double a = pagesMsSince(start);
        QApplication::processEvents();
        const double b = pagesMsSince(start);
        window.repaint();
        const double ms = pagesMsSince(start);
        phaseKey.push_back(a);
        phaseEvents.push_back(b - a);
        phasePaint.push_back(ms - b);
        keystrokes.push_back(ms);
        total += ms;
    };
    for (const QChar c : word)
        timed(Qt::Key_A + (c.unicode() - 'a'), QString(c));
    if (waitIdle)
        waitIdle();
    for (qsizetype i = 0; i < word.size(); ++i)
        timed(Qt::Key_Backspace, QString());
    return total;
}

} // namespace olp::bench::productsbench
