/*
 * Loads visits by id, builds their view models and merges those opened from a product's history
 * with the visits the details already show. Two relays feed the merged stream: one repeats the
 * details' visits, the other carries the result of getFullVisitByProductVisit. Both sources share
 * one loading flag.
 */
#include "blocs/visits/VisitOpeningState.h"

#include "models/UIVisit.h"

namespace olp {

VisitOpeningState::VisitOpeningState(VisitOpeningBackend backend) : backend_(std::move(backend))
{
    subscriptions_ += backend_.shownVisitLoading.listen([this](bool loading) { loading_.add(loading); });
    subscriptions_ += backend_.shownVisit.listen([this](const std::shared_ptr<UIVisit>& v) {
        // An empty value from the details is not passed on, so letting go of the chosen visit does
        // not blank the page; an empty value comes only from publishOpened.
        if (v)
            shownRelay_.add(v);
    });
}

VisitOpeningState::~VisitOpeningState()
{
    // The listeners hold a bare this, so they are cut off before the relays are destroyed.
    subscriptions_.clear();
}

rx::Stream<std::shared_ptr<UIVisit>> VisitOpeningState::detailsUIVisit() const
{
    return rx::merge(shownRelay_.stream(), openedRelay_.stream());
}

std::shared_ptr<UIVisit> VisitOpeningState::uiVisitFromVisit(const Shared<visits::Visit>& visit)
{
    if (!visit)
        return nullptr;
    // Without a lookup source the view model is still built, with the title "Unknown".
    auto v = buildVisitViewModel(*visit, backend_.lookups ? backend_.lookups() : VisitLookups(), VisitListKind::other);
    VisitMediaList media;
    for (const auto& p : v->photos)
        media.push_back(std::make_shared<UIVisitPhoto>(p));
    for (const auto& video : v->videos)
        media.push_back(std::make_shared<UIVisitVideo>(video));
    // Called for an empty list as well, photos always ahead of videos.
    if (backend_.publishMedia)
        backend_.publishMedia(media);
    return v;
}

void VisitOpeningState::publishOpened(const std::shared_ptr<UIVisit>& shown)
{
    // Loading ends first, so whoever reacts to the visit already finds the flag off.
    loading_.add(false);
    openedRelay_.add(shown);
}

rx::Future<rx::Unit> VisitOpeningState::getFullVisitByProductVisit(const products::ProductTxVisit& visit)
{
    loading_.add(true);
    // The details state lets go of its visit; the page shows the one published below.
    if (backend_.dropChosenVisit)
        backend_.dropChosenVisit();
    rx::Promise<rx::Unit> done;
    // With no loader or no id the page is told at once that there is no visit, which also ends the
    // loading started above.
    if (!backend_.loadFullVisitById || !visit.has_id()) {
        publishOpened(nullptr);
        done.resolve(rx::Unit{});
        return done.future();
    }
    const auto self = guard_.watch(this);
    backend_.loadFullVisitById(visit.id())
        .then(
            [self, done](const std::optional<visits::Visit>& full) {
                if (!self)
                    return;
                self->publishOpened(full ? self->uiVisitFromVisit(std::make_shared<const visits::Visit>(*full)) : nullptr);
                done.resolve(rx::Unit{});
            },
            [self, done](const rx::Error&) {
                if (!self)
                    return;
                // A failed load looks like a visit that was not found: an empty value is published
                // and the future completes normally.
                self->publishOpened(nullptr);
                done.resolve(rx::Unit{});
            });
    return done.future();
}

// Leaves the loading flag and the shown visit alone and hands the result to the caller only,
// though building the view model still publishes its media.
rx::Future<std::shared_ptr<UIVisit>> VisitOpeningState::uiVisitById(int visitId)
{
    rx::Promise<std::shared_ptr<UIVisit>> result;
    if (!backend_.loadFullVisitById) {
        result.resolve(nullptr);
        return result.future();
    }
    const auto self = guard_.watch(this);
    backend_.loadFullVisitById(visitId).then(
        [self, result](const std::optional<visits::Visit>& full) {
            result.resolve(self && full ? self->uiVisitFromVisit(std::make_shared<const visits::Visit>(*full)) : nullptr);
        },
        [result](const rx::Error&) { result.resolve(nullptr); });
    return result.future();
}

} // namespace olp
