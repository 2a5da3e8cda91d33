// The visits bloc's product-history path: a visit opened from a product's history log.

#include "blocs/VisitsBloc.h"

#include <QPointer>

namespace olp {

rx::Future<rx::Unit> VisitsBloc::getFullVisitByProductVisit(const products::ProductTxVisit& visit)
{
    isFullVisitLoading.add(true);
    // The details state lets go of its visit; the page shows the one published below.
    inCurrentUIVisit(nullptr);
    rx::Promise<rx::Unit> done;
    auto publish = [done](VisitsBloc* bloc, std::shared_ptr<UIVisit> shown) {
        bloc->isFullVisitLoading.add(false);
        bloc->shownUIVisitRelay.add(shown);
        done.resolve(rx::Unit{});
    };
    if (!backend_.loadFullVisitById || !visit.has_id()) {
        publish(this, nullptr);
        return done.future();
    }
    QPointer<VisitsBloc> self(this);
    backend_.loadFullVisitById(visit.id())
        .then(
            [self, publish](const std::optional<visits::Visit>& full) {
                if (!self)
                    return;
                publish(self, full ? self->uiVisitFromVisit(std::make_shared<const visits::Visit>(*full)) : nullptr);
            },
            [self, publish](const rx::Error&) {
                if (self)
                    publish(self, nullptr);
            });
    return done.future();
}

} // namespace olp
