/*
 * Keeps help entries by page key and fetches a missing one when its page is shown. A new key or a
 * new entries map runs the function in returnedHelpData, which starts a load if the key is not
 * held; the load publishes a larger map, and that runs the function again, now with the entry.
 * loading_ stops these repeated runs from asking the backend twice for one key.
 */
#include "blocs/shell/HelpBloc.h"

#include <QPointer>

#include "clients/Ridozudo.h"

namespace olp {

HelpBackend HelpBackend::ridozudo()
{
    HelpBackend b;
    b.load = [](const QString& key) { return Ridozudo::instance().loadHelpData(key); };
    b.upsert = [](const help::Entry& entry) { return Ridozudo::instance().upsertHelpData(entry); };
    return b;
}

HelpBloc::HelpBloc(HelpBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // The empty map must be in place before the subscription below: the combination needs a first
    // value, and later code reads entries_.value() without a null check.
    entries_.add(std::make_shared<const OrderedMap<QString, help::Entry>>());
    subscriptions_ += returnedHelpData().listen([this](const std::optional<help::Entry>& e) { helpEntry_.add(e); },
                                                [this](const rx::Error& e) { helpEntry_.addError(e); });
}

HelpBloc::~HelpBloc() = default;

void HelpBloc::inHelpPath(const std::optional<QString>& key)
{
    pageKey_.add(key);
}

rx::Stream<std::optional<help::Entry>> HelpBloc::returnedHelpData()
{
    QPointer<HelpBloc> self(this);
    return rx::combineLatest(pageKey_.stream(), entries_.stream(),
                             [self](const std::optional<QString>& key, const HelpEntries& entries) -> std::optional<help::Entry> {
                                 if (!key)
                                     return std::nullopt;
                                 if (entries)
                                     if (const auto* entry = entries->find(*key))
                                         return *entry;
                                 if (!self)
                                     return std::nullopt;
                                 // The future is not needed here, since the entry comes back
                                 // through entries_. A failed load publishes no map, so it is not
                                 // repeated until the key or the map is published again.
                                 self->loadHelpDataByPath(*key);
                                 // A load that completed at once has put the entry in place.
                                 if (const auto* entry = self->entries_.value()->find(*key))
                                     return *entry;
                                 return std::nullopt;
                             });
}

rx::Future<rx::Unit> HelpBloc::loadHelpDataByPath(const QString& key)
{
    // A key that is already loading gives a ready future, which does not wait for the running
    // load.
    if (key.isEmpty() || loading_.count(key))
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    loading_.insert(key);
    rx::Promise<rx::Unit> done;
    QPointer<HelpBloc> self(this);
    backend_.load(key).then(
        [self, key, done](const std::optional<help::Entry>& entry) {
            if (self) {
                self->loading_.erase(key);
                if (entry) {
                    // Maps already published are shared and const, so the entry goes into a copy
                    // and holders of the old map see no change.
                    auto map = std::make_shared<OrderedMap<QString, help::Entry>>(*self->entries_.value());
                    map->insert(key, *entry);
                    self->entries_.add(map);
                }
            }
            done.resolve(rx::Unit{});
        },
        [self, key, done](const rx::Error&) {
            if (self)
                self->loading_.erase(key);
            // A failure resolves like a success: the future says that the load ended, not that an
            // entry was found.
            done.resolve(rx::Unit{});
        });
    return done.future();
}

void HelpBloc::inHelpButtonIsOn(bool on)
{
    helpButtonIsOn_.add(on);
}

void HelpBloc::changeHelpText(const QString& text)
{
    helpText_.add(text);
}

rx::Future<bool> HelpBloc::uploadHelpData(const QString& key)
{
    help::Entry entry;
    entry.set_key(key.toStdString());
    // If no text was ever set, an empty value is saved.
    entry.set_value(helpText_.valueOr(QString()).toStdString());
    rx::Promise<bool> done;
    QPointer<HelpBloc> self(this);
    backend_.upsert(entry).then(
        [self, key, done](const UpsertResponse<NoData>& r) {
            if (!r.success || !self) {
                done.resolve(r.success);
                return;
            }
            // Held entries are not fetched again by returnedHelpData, so the saved one is loaded
            // here. The result stays true even if this load fails, because the save itself
            // succeeded.
            self->loadHelpDataByPath(key).then([done](const rx::Unit&) { done.resolve(true); });
        },
        [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

} // namespace olp
