/*
 * Turns a chosen day and the known points of sale into a published list of remote DEX records. The
 * day methods only clear the state and put a day into date_; the subscription made in the
 * constructor does the loading, once both poses_ and date_ have a value. A result goes to state_
 * and a failure to loadFailed_, so a null state_ means pending or failed, and the flag tells
 * which.
 */
#include "blocs/money_room/RemoteDexBloc.h"

#include <QTimeZone>
#include <QPointer>

#include "blocs/money_room/RemoteDexRules.h"
#include "clients/Ridozudo.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// Joins the two inputs into one value, so that a load keeps the day and the points of sale it was
// started with.
struct DayLoad {
    UIRemoteDex::PosesById poses;
    QDateTime day;
};

} // namespace

RemoteDexBackend RemoteDexBackend::ridozudo()
{
    RemoteDexBackend b;
    b.loadRemoteDex = [](const QString& day) { return Ridozudo::instance().loadRemoteDex(day); };
    b.loadRemoteDexProviders = []() { return Ridozudo::instance().loadRemoteDexProviders(); };
    b.getDex = [](int id) { return Ridozudo::instance().getDex(id); };
    b.now = []() { return Platform::instance().clock().now(); };
    return b;
}

RemoteDexBloc::RemoteDexBloc(RemoteDexBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // Only the clock gets a default; an empty load function is handled as a failed load further
    // down.
    if (!backend_.now)
        backend_.now = []() { return Platform::instance().clock().now(); };
    auto b = backend_;
    subscriptions_ += rx::combineLatest(poses_.stream(), date_.stream(),
                                        [](const UIRemoteDex::PosesById& poses, const QDateTime& day) { return DayLoad{poses, day}; })
                          .switchMap([this, b](const DayLoad& load) {
                              using Result = std::optional<UIRemoteDexState>;
                              // The flag is touched only when set, so a normal load does not send
                              // listeners another false.
                              if (loadFailed_.value())
                                  loadFailed_.add(false);
                              if (!b.loadRemoteDex || !b.loadRemoteDexProviders)
                                  return rx::Future<Result>::ready(std::nullopt);
                              const QString dayText = load.day.date().toString(QStringLiteral("yyyy-MM-dd"));
                              // Both requests are started before either answer is awaited, and the
                              // state is built only when both have succeeded.
                              auto items = b.loadRemoteDex(dayText);
                              auto providers = b.loadRemoteDexProviders();
                              return items.map([providers, load, b](const std::optional<std::vector<dex::ListRemoteDexResponse_Item>>& list) {
                                  return providers.map([list, load, b](const std::optional<std::vector<dex::Provider>>& known) -> Result {
                                      if (!list || !known)
                                          return std::nullopt;
                                      // The clock is read once the answers are in, so freshness is
                                      // measured from their arrival and not from the request.
                                      return remotedex::remoteDexState(*list, *known, load.poses, load.day, b.now());
                                  });
                              });
                          })
                          .listen([this](const std::optional<UIRemoteDexState>& state) {
                              // A failed load publishes no list, and says it failed.
                              if (state)
                                  state_.add(std::make_shared<const UIRemoteDexState>(*state));
                              else
                                  loadFailed_.add(true);
                          });
}

RemoteDexBloc::~RemoteDexBloc() = default;

void RemoteDexBloc::setDefault()
{
    // The null goes out before the date, because adding the date starts the load; in the other
    // order the null could wipe a list already published.
    state_.add(nullptr);
    date_.add(remotedex::todayAsUtcMidnight(backend_.now()));
}

void RemoteDexBloc::reload()
{
    // Adding the same day again is what triggers the load. Without a chosen day the state is just
    // cleared.
    state_.add(nullptr);
    if (date_.hasValue())
        date_.add(date_.value());
}

void RemoteDexBloc::selectPreviousDate()
{
    state_.add(nullptr);
    // The day is a UTC midnight, so stepping by days stays on midnight with no daylight-saving
    // shift.
    if (date_.hasValue())
        date_.add(date_.value().addDays(-1));
}

void RemoteDexBloc::selectNextDate()
{
    state_.add(nullptr);
    if (date_.hasValue())
        date_.add(date_.value().addDays(1));
}

void RemoteDexBloc::selectDate(const QDateTime& day)
{
    state_.add(nullptr);
    // Keeps the calendar date and drops time and zone: 5 March 14:30 local becomes 5 March 00:00
    // UTC, the form that the comparison with today needs.
    date_.add(QDateTime(day.date(), QTime(0, 0), Qt::UTC));
}

} // namespace olp

namespace olp {

rx::Stream<dex::Dex> RemoteDexBloc::dexById(int id) const
{
    // The lambda takes a copy of the function instead of this, so the stream does not depend on
    // the bloc's lifetime. Each subscription starts its own load.
    auto load = backend_.getDex;
    return rx::Stream<dex::Dex>([load, id](const rx::Stream<dex::Dex>::Sink& down) {
        if (id == 0 || !load)
            return;
        load(id).then([down](const std::optional<dex::Dex>& record) {
            if (record && down.active())
                down.data(*record);
        });
    });
}

} // namespace olp
