/*
 * Moves counted bags from memory and disk to the backend in passes, one upload at a time. inReport
 * and restoreReports fill reportsByUuid_, publish the pending list and call requestSync, whose
 * timer starts runPass; uploadNext then walks a list of uuids until endPass sets the next wait.
 * passRunning_ keeps passes from overlapping, and what arrives meanwhile is noted in two flags
 * that endPass reads. The revision ties an answer to the count it was sent for.
 */
#include "blocs/shell/CountOperationUploadBloc.h"

#include <algorithm>
#include <limits>

#include "blocs/shell/LoginBloc.h"
#include "clients/Ridozudo.h"
#include "utils/Logger.h"
#include "utils/TextUtils.h"

namespace olp {

CountOperationUploadBackend CountOperationUploadBackend::ridozudo()
{
    CountOperationUploadBackend b;
    b.upsertBag = [](const UIDiruvurReport& report) { return Ridozudo::instance().upsertBag(report); };
    b.setUploadingStatus = [](bool uploading) { Ridozudo::instance().setUploadingStatus(uploading); };
    return b;
}

CountOperationUploadBloc::CountOperationUploadBloc(const LoginBloc& login, CountOperationUploadBackend backend,
                                                   std::function<std::optional<QString>()> accountCode, std::function<void()> resync,
                                                   BlocTimeSources timers, QObject* parent)
    : QObject(parent), backend_(std::move(backend)), accountCode_(std::move(accountCode)), resync_(std::move(resync))
{
    if (!timers.makeTimer)
        timers = BlocTimeSources::standard();
    // The timer has to exist before the listener below is added, because a signed-in user leads to
    // restoreReports, which may start it.
    syncTimer_ = timers.makeTimer();
    pending_.add({});
    // Callbacks hold a weak handle, as they may be called when this object is gone. alive_ is
    // declared last and so destroyed first: the handle expires before the other members go.
    std::weak_ptr<bool> alive = alive_;
    subscriptions_ += login.currentUser().listen(
        [this, alive](const CurrentUser& user) {
            // Saved counts go up once a session is open, never on the placeholder's "unknown".
            if (alive.lock() && !user.token.isEmpty() && user.state() == UserLoginState::loggedIn)
                restoreReports();
        },
        [](const rx::Error&) {});
}

CountOperationUploadBloc::~CountOperationUploadBloc()
{
    *alive_ = false;
}

UIDiruvurReport CountOperationUploadBloc::validateReportMoneyValues(UIDiruvurReport report)
{
    // The fields are 32-bit on the wire: both ends are capped.
    constexpr qint64 top = std::numeric_limits<qint32>::max();
    constexpr qint64 bottom = std::numeric_limits<qint32>::min();
    // An amount of 3000000000 becomes 2147483647; without the clamp the cast to int could not hold
    // it. An amount that is not set stays unset.
    if (report.coins)
        report.coins = static_cast<int>(std::clamp<qint64>(*report.coins, bottom, top));
    if (report.bills)
        report.bills = static_cast<int>(std::clamp<qint64>(*report.bills, bottom, top));
    return report;
}

std::vector<UIDiruvurReport> CountOperationUploadBloc::allReports() const
{
    return reportsByUuid_.values();
}

bool CountOperationUploadBloc::belongsToSession(const UIDiruvurReport& report) const
{
    if (!report.accountCode)
        return true;
    // With nobody signed in, a report that names an account belongs to no session and waits. Codes
    // match without regard to case, so "ab1" equals "AB1".
    const std::optional<QString> current = accountCode_ ? accountCode_() : std::nullopt;
    return current && current->compare(*report.accountCode, Qt::CaseInsensitive) == 0;
}

void CountOperationUploadBloc::publishPending()
{
    std::vector<UIDiruvurReport> pending;
    for (const auto& [uuid, report] : reportsByUuid_)
        if (!report.synced && belongsToSession(report))
            pending.push_back(report);
    pending_.add(pending);
}

void CountOperationUploadBloc::saveReport(const UIDiruvurReport& report)
{
    // The uuid serves as the file name. A report refused here still uploads from memory, but no
    // restore can bring it back.
    if (!Persistance::isValidName(report.uuid)) {
        Logger::instance().addToLog(QStringLiteral("Count operation \"%1\" is no file name: kept in memory only").arg(report.uuid));
        return;
    }
    persistance_.saveJson(report.uuid, report.toJson());
}

void CountOperationUploadBloc::inReport(const UIDiruvurReport& incoming)
{
    UIDiruvurReport report = incoming;
    report.log = appVersion() + report.log;
    // The account is fixed on arrival, so a count made under one account does not go up under the
    // next. If there is no code yet, uploadNext asks again.
    if (!report.accountCode && accountCode_)
        report.accountCode = accountCode_();
    // A new count of a bag whose earlier count may be on its way: only the upload of this
    // one may mark the bag synced.
    const UIDiruvurReport* before = reportsByUuid_.find(report.uuid);
    // With revision 3 held and 0 coming in, max(0, 3) + 1 gives 4, so the answer to the upload of
    // 3 no longer matches. The held revision must be read before the assignment below overwrites
    // it.
    report.revision = std::max(report.revision, before ? before->revision : 0) + 1;
    report.synced = false;
    reportsByUuid_[report.uuid] = report;
    saveReport(report);
    publishPending();
    // The wait is reset first because requestSync hands waitMs_ to the timer: outside a pass, a
    // new bag is tried after one second even when failures had raised the wait.
    resetWait();
    requestSync();
}

void CountOperationUploadBloc::restoreReports()
{
    Logger::instance().addToLog(QStringLiteral("Restore saved count operations"));
    const QStringList names = persistance_.getDirectoryFilesList();
    if (names.isEmpty())
        return;
    for (const QString& name : names) {
        const QString text = persistance_.readJson(name);
        if (text.isEmpty())
            continue;
        QString error;
        auto report = UIDiruvurReport::fromJson(text, &error);
        if (!report) {
            // Kept on disk as it is: it may be read by a later version.
            Logger::instance().addToLog(QStringLiteral("Count operation file %1 is no valid report: %2").arg(name, error));
            continue;
        }
        if (!report->synced) {
            // The newer count stays when memory holds one the file does not (yet).
            const UIDiruvurReport* held = reportsByUuid_.find(report->uuid);
            // With revision 4 in memory and 3 in the file, memory wins; loading the file would
            // bring back the older count.
            if (!held || held->revision <= report->revision)
                reportsByUuid_[report->uuid] = *report;
        } else {
            // The backend already has this report: uploadNext saved it as synced after a success.
            persistance_.removeCacheFile(name);
        }
    }
    publishPending();
    resetWait();
    requestSync();
}

void CountOperationUploadBloc::resetWait()
{
    // endPass works out waitMs_ and failuresInRow_ anew and would undo the reset below, so the
    // flag tells it to reset them once more.
    if (passRunning_)
        resetDuringPass_ = true;
    waitMs_ = firstWaitMs;
    failuresInRow_ = 0;
}

void CountOperationUploadBloc::requestSync()
{
    if (passRunning_) {
        // No timer is started during a pass; endPass sees the flag and asks again.
        requestedDuringPass_ = true;
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    syncTimer_->start(waitMs_, false, [this, alive]() {
        if (alive.lock())
            runPass();
    });
}

void CountOperationUploadBloc::runPass()
{
    if (passRunning_)
        return;
    passRunning_ = true;
    requestedDuringPass_ = false;
    ++passesRun_;
    Logger::instance().addToLog(QStringLiteral("Resync count operation files"));
    if (backend_.setUploadingStatus)
        backend_.setUploadingStatus(true);
    // The keys are copied because the map can change between two answers. A bag that is new during
    // the pass is not in this list and goes up in the following one.
    auto uuids = std::make_shared<std::vector<QString>>();
    for (const auto& [uuid, report] : reportsByUuid_)
        uuids->push_back(uuid);
    uploadNext(uuids, 0, std::make_shared<bool>(false));
}

void CountOperationUploadBloc::uploadNext(std::shared_ptr<std::vector<QString>> uuids, std::size_t index, std::shared_ptr<bool> failed)
{
    // Each report is looked up again at its turn, since it or the session may have changed after
    // the list was made. Reports of another account are passed over and do not count as a failure.
    for (; index < uuids->size(); ++index) {
        const UIDiruvurReport* found = reportsByUuid_.find(uuids->at(index));
        if (found && !found->synced && belongsToSession(*found))
            break;
    }
    if (index >= uuids->size()) {
        endPass(*failed);
        return;
    }
    const QString uuid = uuids->at(index);
    Logger::instance().addToLog(QStringLiteral("Uploading count operation"));
    UIDiruvurReport report = validateReportMoneyValues(*reportsByUuid_.find(uuid));
    if (!report.accountCode && accountCode_)
        report.accountCode = accountCode_();
    // The capped amounts and the account code are kept in memory, so a retry sends the same
    // values. The file gets them when the report is saved as synced.
    reportsByUuid_[uuid] = report;
    std::weak_ptr<bool> alive = alive_;
    // While the bloc lives, every outcome has to end in next(). A path without it would leave
    // passRunning_ true, and no later pass could start.
    auto next = [this, alive, uuids, index, failed]() {
        if (alive.lock())
            uploadNext(uuids, index + 1, failed);
    };
    if (!backend_.upsertBag) {
        *failed = true;
        next();
        return;
    }
    rx::Future<UpsertResponse<NoData>> sent;
    // A call that throws becomes a failed future, so it is logged and counted like any failed
    // upload and the pass goes on to the next bag.
    try {
        sent = backend_.upsertBag(report);
    } catch (...) {
        sent = rx::Future<UpsertResponse<NoData>>::failed(std::current_exception());
    }
    const int revision = report.revision;
    sent.then(
        [this, alive, uuid, revision, failed, next](const UpsertResponse<NoData>& response) {
            if (!alive.lock())
                return;
            if (response.success) {
                // A count that came while this one was on its way is still to upload.
                UIDiruvurReport* r = reportsByUuid_.find(uuid);
                if (r && r->revision == revision) {
                    r->synced = true;
                    // Saving the synced mark keeps a restart from sending the bag again; the next
                    // restore then deletes the file.
                    saveReport(*r);
                    publishPending();
                } else if (r) {
                    requestedDuringPass_ = true;
                }
            } else {
                *failed = true;
            }
            next();
        },
        [alive, uuid, failed, next](const rx::Error& e) {
            if (!alive.lock())
                return;
            Logger::instance().addToLog(QStringLiteral("Failed to upload count operation ") + uuid + QStringLiteral(" report ") +
                                        rx::errorMessage(e));
            *failed = true;
            next();
        });
}

void CountOperationUploadBloc::endPass(bool failed)
{
    if (backend_.setUploadingStatus)
        backend_.setUploadingStatus(false);
    // This must be cleared before resetWait and requestSync below: while it is set, they only note
    // their flags and no timer starts.
    passRunning_ = false;
    // After the n-th failing pass in a row the next one waits 2^(n-1) seconds, at most 60.
    failuresInRow_ = failed ? failuresInRow_ + 1 : 0;
    // One, two and six failures give 1000, 2000 and 32000 ms; seven give 64000, cut to 60000. The
    // shift stops at 6, so a long run of failures cannot overflow it.
    waitMs_ = failed ? std::min(firstWaitMs << std::min(failuresInRow_ - 1, 6), longestWaitMs) : firstWaitMs;
    if (resetDuringPass_) {
        resetWait();
        resetDuringPass_ = false;
    }
    if (resync_)
        resync_();
    // After a pass with no failure and no request the queue rests until the next report or
    // restore.
    if (failed || requestedDuringPass_)
        requestSync();
}

} // namespace olp
