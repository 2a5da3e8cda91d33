#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include <QObject>
#include <QString>

#include "blocs/shell/HelpBackend.h"
#include "clients/UpsertResponse.h"
#include "core/OrderedMap.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "help.pb.h"

namespace olp {

using HelpEntries = std::shared_ptr<const OrderedMap<QString, help::Entry>>;

// The page help: the loaded entries by page key, the entry of the current page, the text
// being edited and whether the help dialog is open.
class HelpBloc : public QObject {
    Q_OBJECT
public:
    explicit HelpBloc(HelpBackend backend = HelpBackend::ridozudo(), QObject* parent = nullptr);
    ~HelpBloc() override;

    // The page key; setting it loads the key's entry when it is not held yet.
    void inHelpPath(const std::optional<QString>& key);
    std::optional<QString> currentPageKey() const { return pageKey_.valueOr(std::nullopt); }

    // The entry of the current page key: none for no key, and none while it is loading
    // (its arrival gives the entry).
    rx::Stream<std::optional<help::Entry>> returnedHelpData();
    // The current entry.
    rx::Stream<std::optional<help::Entry>> helpEntry() const { return helpEntry_; }
    std::optional<help::Entry> currentEntry() const { return helpEntry_.valueOr(std::nullopt); }
    rx::ValueStream<HelpEntries> entries() const { return entries_; }

    // Loads the entry of the key into the entries map. An empty key does nothing; a failed
    // load changes nothing.
    rx::Future<rx::Unit> loadHelpDataByPath(const QString& key);

    void inHelpButtonIsOn(bool on);
    rx::Stream<bool> helpButtonIsOn() const { return helpButtonIsOn_; }
    bool isHelpButtonOn() const { return helpButtonIsOn_.valueOr(false); }

    void changeHelpText(const QString& text);
    rx::Stream<QString> helpText() const { return helpText_; }
    std::optional<QString> currentHelpText() const { return helpText_.valueOrNull(); }

    // Saves the help text under the key and, after a success, loads the entry again.
    rx::Future<bool> uploadHelpData(const QString& key);

private:
    HelpBackend backend_;
    std::set<QString> loading_;
    rx::BehaviorSubject<std::optional<QString>> pageKey_ = rx::BehaviorSubject<std::optional<QString>>::seeded(std::nullopt);
    rx::BehaviorSubject<HelpEntries> entries_;
    rx::BehaviorSubject<QString> helpText_;
    rx::BehaviorSubject<std::optional<help::Entry>> helpEntry_;
    rx::BehaviorSubject<bool> helpButtonIsOn_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
