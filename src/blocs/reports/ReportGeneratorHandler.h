#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "clients/calls/ReportCalls.h"
#include "core/rx/Future.h"
#include "report_generator.pb.h"

namespace olp {

// Where a running job's polls come from: a periodic tick (a QTimer in the application,
// a hand-driven one in tests). Dropping the returned handle stops the ticks.
struct ReportTicks {
    using Handle = std::shared_ptr<void>;
    std::function<Handle(std::chrono::milliseconds interval, std::function<void()> tick)> start;

    static ReportTicks timer();
};

// One report job: the start call, then a poll by job id on every tick until the answer is
// DONE or ERROR. A stopped handler drops whatever still arrives for it, and at most one
// poll is on its way at a time. A failed start is not retried: its text goes to onServerError
// when it names a "502", to onError otherwise.
class ReportGeneratorHandler : public std::enable_shared_from_this<ReportGeneratorHandler> {
public:
    using Call = std::function<rx::Future<report_generator::GenerateResponse>(const std::optional<ReportGenerateData>& data,
                                                                              const std::optional<QString>& jobId)>;
    struct Callbacks {
        std::function<void(const report_generator::Report&)> onDone;
        std::function<void(const QString&)> onError;
        std::function<void(const QString&)> onServerError;
    };

    static constexpr std::chrono::milliseconds kPollInterval{5000};

    ReportGeneratorHandler(ReportGenerateData data, Call call, ReportTicks ticks, Callbacks callbacks);
    ~ReportGeneratorHandler();

    // Sends the start request and starts the poll ticks.
    void generate();
    // Stops the ticks and drops every answer still to come; stopping twice is harmless.
    void stop();

    bool isStopped() const { return stopped_; }
    const std::optional<QString>& jobId() const { return jobId_; }
    const ReportGenerateData& reportGenerateData() const { return data_; }
    bool isPollInFlight() const { return pollInFlight_; }

private:
    void tick();
    void process(const report_generator::GenerateResponse& answer);
    void fail(const QString& text);

    ReportGenerateData data_;
    Call call_;
    ReportTicks ticks_;
    Callbacks callbacks_;
    ReportTicks::Handle timer_;
    std::optional<QString> jobId_;
    bool stopped_ = false;
    bool pollInFlight_ = false;
};

} // namespace olp
