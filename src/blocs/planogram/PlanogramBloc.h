#pragma once

#include <QObject>

#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "models/UIPos.h"

namespace olp {

class UIVisit;

// The planogram recorded at a visit: its rows as found, and one stock line per visit line
// (the line's current count as the amount, its add, SKU, slot, par and capacity). A visit
// without lines gives an empty planogram; a visit without recorded rows gives no rows.
PlanogramData visitPlanogramData(const UIVisit& visit);

// Planograms of points of sale and visits. For now only the planogram recorded at a visit.
class PlanogramBloc : public QObject {
    Q_OBJECT
public:
    explicit PlanogramBloc(QObject* parent = nullptr);
    ~PlanogramBloc() override;

    // Makes the visit the one whose recorded planogram visitPlanogram gives.
    void selectVisit(const UIVisit& visit);
    // One planogram for each visit given to selectVisit; the latest to a new listener.
    rx::Stream<PlanogramData> visitPlanogram() const { return visitPlanogram_; }

private:
    rx::BehaviorSubject<PlanogramData> visitPlanogram_;
};

} // namespace olp
