#pragma once

// What the shared widgets read of the blocs, made here, above both: the pickers' feeds, the
// pin button's pins and the help button's page help. The application installs them once
// at start-up, before the first page and the registry's first use (tests: TestMain):
//
//     installBlocFeeds();
//
// From then on pickerFeeds() are the feeds of the blocs the registry holds, made again
// each time it creates its blocs anew (a sign-out) and dropped while it has none; the pins
// and the help are the registry's when a widget asks; a drawer press reloads the money room.

#include <memory>

#include "ui/PinButton.h"
#include "ui/help/HelpWidget.h"
#include "ui/pickers/PickerFeeds.h"

namespace olp {

class BlocProvider;
class HelpBloc;
class PinsBloc;

// The pins bloc's members of the feed's names; unconnected for no bloc.
PinsFeed pinsFeedOf(const std::shared_ptr<PinsBloc>& bloc);
// The help bloc's members of the feed's names; unconnected for no bloc.
HelpFeed helpFeedOf(const std::shared_ptr<HelpBloc>& bloc);

// Every picker feed, of the blocs the registry holds now.
PickerFeeds pickerFeedsOf(const BlocProvider& registry);

void installBlocFeeds();

} // namespace olp
