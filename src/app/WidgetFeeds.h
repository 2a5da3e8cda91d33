#pragma once

// What pages and shared widgets read of the session and of the blocs, installed once at
// start-up before the first page and the registry's first use (the application, the test
// programs and the benchmarks call it).

namespace olp {

struct SessionFeed;

// The backend client's own session: the signed-in user's roles and name and the upload
// flag read from the client when asked, the image storage from the deployment settings.
// It does not depend on the registry's blocs and outlives sign-outs.
SessionFeed clientSessionFeed();

// The client's session feed, and the feeds of the blocs (app/BlocFeeds.h).
void installWidgetFeeds();

} // namespace olp
