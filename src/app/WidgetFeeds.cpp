/*
 * Builds the session feed from closures over the client singletons and installs it together with
 * the feeds of the blocs.
 */
#include "app/WidgetFeeds.h"

#include "app/BlocFeeds.h"
#include "clients/DeploymentSettings.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "ui/SessionFeed.h"

namespace olp {

SessionFeed clientSessionFeed()
{
    SessionFeed f;
    // Roles and name are looked up at each call, so a feed installed before sign-in shows the
    // later user. A user without a name reads as an empty string.
    f.roles = []() { return VevazizArar::instance().user().roles; };
    f.userName = []() { return VevazizArar::instance().user().userName.value_or(QString()); };
    f.isUploadingNow = []() { return Ridozudo::instance().isUploadingNow(); };
    // Each listener subscribes to the client's flag as it is then (tests replace it).
    f.isUploading = rx::Stream<bool>([](const rx::Stream<bool>::Sink& sink) { Ridozudo::instance().isUploading().subscribe(sink); });
    f.backendUnreachable = rx::Stream<std::optional<QDateTime>>([](const rx::Stream<std::optional<QDateTime>>::Sink& sink) {
        Ridozudo::instance().backendUnreachable().subscribe(sink);
    });
    f.imageStorageBaseUrl = []() { return DeploymentSettings::current().imageStorageBaseUrl; };
    return f;
}

void installWidgetFeeds()
{
    setSessionFeed(clientSessionFeed());
    installBlocFeeds();
}

} // namespace olp
