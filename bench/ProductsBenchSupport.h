#pragma once

// What the products benchmarks share: the stand-in backend's large account (5,000 points of
// sale, 20,000 products) loaded once through the backend client into the registry's blocs,
// and the keystrokes timed from the key to the repainted window.
// OLP_BENCH_PRODUCTS_POINTS_OF_SALE sets the account size (default 5000).

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>

#include "ClientDriver.h"
#include "KeyEvents.h"
#include "SimServer.h"
#include "Timings.h"
#include "blocs/BlocProvider.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIProduct.h"
#include "utils/Logger.h"

namespace olp::bench::productsbench {

using PagesClock = std::chrono::steady_clock;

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
        olp::bench::settleEvents();
        // The registry's blocs go while the application still exists.
        qAddPostRoutine([] {
            auto& f = get();
            f.bloc.reset();
            olp::BlocProvider::resetForTests();
        });
        if (!bloc || !bloc->catalogue().uiProducts().hasValue() || bloc->catalogue().uiProducts().value().empty()) {
            error = "the catalogue did not arrive";
            return;
        }
        // The most frequent six-letter word of the titles.
        std::map<QString, int> counts;
        static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
        for (const auto& product : bloc->catalogue().uiProducts().value())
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
inline olp::bench::Timings phaseKey, phaseEvents, phasePaint;

// The keystrokes (or taps) against one frame, and their phases beside them; the label
// ends the line.
// With floors measured beside the keystrokes, the median is held to three floors.
inline void reportPageKeystrokes(benchmark::State& state, const olp::bench::Timings& keystrokes, const std::string& label = {},
                                 const olp::bench::Timings* floors = nullptr)
{
    state.counters["keystrokes"] = static_cast<double>(keystrokes.size());
    phaseKey.report(state, "key_");
    phaseEvents.report(state, "ev_");
    phasePaint.report(state, "paint_");
    phaseKey = {};
    phaseEvents = {};
    phasePaint = {};
    olp::bench::Goals goals(state);
    goals.frames(keystrokes);
    if (floors)
        goals.floor(keystrokes, *floors);
    goals.finish(label);
}

// Types the word letter by letter and deletes it again; each keystroke is timed until the
// window has repainted. waitIdle lets a search that goes on in slices end after the word;
// afterKey, if any, runs after each timed keystroke with the text the field then holds (a
// floor measured beside each sample).
inline double typeAndDelete(QWidget& window, QLineEdit* input, const QString& word, olp::bench::Timings& keystrokes,
                     const std::function<void()>& waitIdle, const std::function<void(const QString&)>& afterKey = {})
{
    double total = 0;
    auto timed = [&](int key, const QString& text) {
        const auto start = PagesClock::now();
        olp::bench::sendKey(input, key, text);
        const double a = olp::bench::msSince(start);
        QApplication::processEvents();
        const double b = olp::bench::msSince(start);
        window.repaint();
        const double ms = olp::bench::msSince(start);
        phaseKey.add(a);
        phaseEvents.add(b - a);
        phasePaint.add(ms - b);
        keystrokes.add(ms);
        total += ms;
        if (afterKey)
            afterKey(input->text());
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
