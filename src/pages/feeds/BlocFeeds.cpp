#include "pages/feeds/BlocFeeds.h"

#include "blocs/BlocProvider.h"
#include "blocs/HelpBloc.h"
#include "blocs/MoneyRoomBloc.h"
#include "blocs/PinsBloc.h"
#include "pages/feeds/BlocPickerFeeds.h"
#include "ui/shell/SidebarPage.h"

namespace olp {

namespace {

// The feeds of the registry's blocs of now; unconnected while it has none.
PickerFeeds& registryPickerFeeds()
{
    static PickerFeeds feeds;
    return feeds;
}

} // namespace

PinsFeed pinsFeedOf(const std::shared_ptr<PinsBloc>& bloc)
{
    PinsFeed feed;
    if (!bloc)
        return feed;
    // The button holds the bloc it was made with, as long as it lives.
    feed.isPinExisting = [bloc](const Pinable& entity) { return bloc->isPinExisting(entity); };
    feed.addPin = [bloc](const Pinable& entity) { bloc->addPin(entity); };
    feed.removePin = [bloc](const Pinable& entity) { bloc->removePin(entity); };
    return feed;
}

HelpFeed helpFeedOf(const std::shared_ptr<HelpBloc>& bloc)
{
    HelpFeed feed;
    if (!bloc)
        return feed;
    // The button and its dialog hold the bloc they were made with, as long as they live.
    feed.inHelpPath = [bloc](const std::optional<QString>& key) { bloc->inHelpPath(key); };
    feed.currentPageKey = [bloc]() { return bloc->currentPageKey(); };
    feed.currentEntry = [bloc]() { return bloc->currentEntry(); };
    feed.helpButtonIsOn = bloc->helpButtonIsOn();
    feed.isHelpButtonOn = [bloc]() { return bloc->isHelpButtonOn(); };
    feed.inHelpButtonIsOn = [bloc](bool on) { bloc->inHelpButtonIsOn(on); };
    feed.helpText = bloc->helpText();
    feed.currentHelpText = [bloc]() { return bloc->currentHelpText(); };
    feed.changeHelpText = [bloc](const QString& text) { bloc->changeHelpText(text); };
    feed.uploadHelpData = [bloc](const QString& key) { return bloc->uploadHelpData(key); };
    return feed;
}

void installBlocFeeds()
{
    // Made before the registry, so that it outlives the registry's last destruction.
    registryPickerFeeds();
    BlocProvider::BlocsListener listener;
    listener.created = [](const BlocProvider& registry) { registryPickerFeeds() = pickerFeedsOf(registry); };
    listener.destroyed = []() { registryPickerFeeds() = PickerFeeds(); };
    BlocProvider::setBlocsListener(std::move(listener));
    // A picker made before the registry's first use creates the registry, as the pages do.
    setPickerFeedsSource([]() -> const PickerFeeds& {
        blocProvider();
        return registryPickerFeeds();
    });
    setPinsFeedSource([]() { return pinsFeedOf(blocProvider().pinsBloc()); });
    setHelpFeedSource([]() { return helpFeedOf(blocProvider().help()); });
    SidebarFeed sidebar;
    sidebar.resyncMoneyRoom = []() {
        if (const auto& moneyRoom = blocProvider().moneyRoom())
            moneyRoom->resyncData();
    };
    setSidebarFeed(std::move(sidebar));
}

} // namespace olp
