/*
 * Runs one report job from its start call to at most one final callback. generate() sends the
 * query and starts the ticks; process() stores the job id of an unfinished job, and tick() polls
 * with it until DONE or ERROR stops the handler. The callbacks hold only weak pointers, so the
 * handler must be owned by a shared_ptr and may go away while calls are pending.
 */
#include "blocs/reports/ReportGeneratorHandler.h"

#include <QTimer>

#include "core/rx/Subscription.h"
#include "models/ProtoStrings.h"

namespace olp {

ReportTicks ReportTicks::timer()
{
    ReportTicks t;
    t.start = [](std::chrono::milliseconds interval, std::function<void()> tick) -> ReportTicks::Handle {
        auto timer = std::make_shared<QTimer>();
        timer->setInterval(interval);
        // The timer is its own context object, so the connection ends with it. The
        // shared_ptr<void> handle keeps the QTimer deleter, so dropping the last handle destroys
        // the timer.
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(), std::move(tick));
        timer->start();
        return timer;
    };
    return t;
}

ReportGeneratorHandler::ReportGeneratorHandler(ReportGenerateData data, Call call, ReportTicks ticks, Callbacks callbacks)
    : data_(std::move(data)), call_(std::move(call)), ticks_(std::move(ticks)), callbacks_(std::move(callbacks))
{
}

ReportGeneratorHandler::~ReportGeneratorHandler() = default;

void ReportGeneratorHandler::generate()
{
    if (stopped_)
        return;
    std::weak_ptr<ReportGeneratorHandler> weak = weak_from_this();
    // Ticks may come before the start is answered; tick() ignores them while there is no job id. A
    // repeated call does not start a second timer.
    if (!timer_ && ticks_.start)
        timer_ = ticks_.start(kPollInterval, [weak]() {
            if (auto self = weak.lock())
                self->tick();
        });
    call_(data_, std::nullopt)
        .then(
            [weak](const report_generator::GenerateResponse& answer) {
                if (auto self = weak.lock())
                    self->process(answer);
            },
            [weak](const rx::Error& e) {
                if (auto self = weak.lock())
                    self->fail(rx::errorMessage(e));
            });
}

void ReportGeneratorHandler::stop()
{
    // Nothing clears this flag, so another job needs a new handler.
    stopped_ = true;
    timer_.reset();
}

void ReportGeneratorHandler::tick()
{
    // If a poll takes 12 seconds, the ticks at 5 and 10 seconds are skipped and the next poll
    // leaves at 15.
    if (stopped_ || !jobId_ || pollInFlight_)
        return;
    pollInFlight_ = true;
    std::weak_ptr<ReportGeneratorHandler> weak = weak_from_this();
    call_(std::nullopt, jobId_)
        .then(
            [weak](const report_generator::GenerateResponse& answer) {
                if (auto self = weak.lock()) {
                    self->pollInFlight_ = false;
                    self->process(answer);
                }
            },
            [weak](const rx::Error&) {
                // A failed poll is asked again at the next tick.
                if (auto self = weak.lock())
                    self->pollInFlight_ = false;
            });
}

void ReportGeneratorHandler::process(const report_generator::GenerateResponse& answer)
{
    if (stopped_)
        return;
    switch (answer.status()) {
    case report_generator::IN_PROGRESS:
        jobId_ = qs(answer.job_id());
        break;
    case report_generator::DONE: {
        // Stopping first means the callback already sees isStopped() as true.
        stop();
        const report_generator::Report report = answer.report();
        if (callbacks_.onDone)
            callbacks_.onDone(report);
        break;
    }
    case report_generator::ERROR:
        stop();
        if (callbacks_.onError)
            callbacks_.onError(qs(answer.error()));
        break;
    }
}

void ReportGeneratorHandler::fail(const QString& text)
{
    if (stopped_)
        return;
    stop();
    if (text.contains(QStringLiteral("502"))) {
        if (callbacks_.onServerError)
            callbacks_.onServerError(text);
    } else if (callbacks_.onError) {
        callbacks_.onError(text);
    }
}

} // namespace olp
