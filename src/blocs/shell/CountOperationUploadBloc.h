#pragma once

// The persistent queue of counted bags: every report is kept as a file of its own until
// the backend has it, uploaded one by one in passes, retried without limit with a growing
// wait after a failing pass (1, 2, 4 ... 60 s), and restored from its files at each
// sign-in and each return of the application to the foreground. Only the reports of the
// signed-in account upload; a file that names no account belongs to whoever signs in.

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "blocs/BlocTimers.h"
#include "clients/UpsertResponse.h"
#include "core/OrderedMap.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UIDiruvurReport.h"
#include "utils/Persistance.h"

namespace olp {

class LoginBloc;

struct CountOperationUploadBackend {
    std::function<rx::Future<UpsertResponse<NoData>>(const UIDiruvurReport&)> upsertBag;
    std::function<void(bool)> setUploadingStatus;
    static CountOperationUploadBackend ridozudo();
};

class CountOperationUploadBloc : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 firstWaitMs = 1000;
    static constexpr qint64 longestWaitMs = 60000;

    // accountCode: the signed-in account's code when asked (none before a sign-in);
    // resync: asks the money room to reload after each pass.
    CountOperationUploadBloc(const LoginBloc& login, CountOperationUploadBackend backend, std::function<std::optional<QString>()> accountCode,
                             std::function<void()> resync, BlocTimeSources timers = BlocTimeSources::standard(), QObject* parent = nullptr);
    ~CountOperationUploadBloc() override;

    // The queue's input: a new or changed report.
    void inReport(const UIDiruvurReport& report);
    // Reads the saved files back; also called when the application is resumed.
    void restoreReports();
    // A report with amounts beyond the 32-bit wire fields capped at both ends.
    static UIDiruvurReport validateReportMoneyValues(UIDiruvurReport report);

    // The reports in queue order (synced ones stay).
    std::vector<UIDiruvurReport> allReports() const;
    // The reports not yet on the backend, in queue order, after every change of the queue.
    rx::ValueStream<std::vector<UIDiruvurReport>> pendingReports() const { return pending_; }
    bool isPassRunning() const { return passRunning_; }
    // The wait before the next pass (grows after failing passes).
    qint64 currentWaitMs() const { return waitMs_; }
    int passesRun() const { return passesRun_; }

private:
    void requestSync();
    void resetWait();
    void runPass();
    void uploadNext(std::shared_ptr<std::vector<QString>> uuids, std::size_t index, std::shared_ptr<bool> failed);
    void endPass(bool failed);
    void saveReport(const UIDiruvurReport& report);
    bool belongsToSession(const UIDiruvurReport& report) const;
    void publishPending();

    CountOperationUploadBackend backend_;
    std::function<std::optional<QString>()> accountCode_;
    std::function<void()> resync_;
    Persistance persistance_;
    OrderedMap<QString, UIDiruvurReport> reportsByUuid_;
    rx::BehaviorSubject<std::vector<UIDiruvurReport>> pending_;
    std::unique_ptr<BlocTimer> syncTimer_;
    qint64 waitMs_ = firstWaitMs;
    int failuresInRow_ = 0;
    bool passRunning_ = false;
    // A report or a restore came while a pass ran: the pass's failure does not lengthen the wait.
    bool resetDuringPass_ = false;
    bool requestedDuringPass_ = false;
    int passesRun_ = 0;
    rx::SubscriptionBag subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace olp
