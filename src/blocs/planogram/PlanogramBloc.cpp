/*
 * Turns a visit's lines and recorded rows into planogram data and publishes one result for each
 * selected visit.
 */
#include "blocs/planogram/PlanogramBloc.h"

#include "models/UIVisit.h"

namespace olp {

PlanogramData visitPlanogramData(const UIVisit& visit)
{
    PlanogramData data;
    data.type = visit.items.empty() ? PlanogramType::empty : PlanogramType::configured;
    data.skuLocationId = visit.skuLocationId;
    // Flag or rows, either is enough: a flagged visit without rows gives a recorded but empty
    // planogram, while one with neither leaves the field unset.
    if (visit.hasActualPlanogram || !visit.actualPlanogram.empty())
        data.planogram = visit.actualPlanogram;
    std::vector<locations::InventoryV2> lines;
    lines.reserve(visit.items.size());
    for (const auto& item : visit.items) {
        locations::InventoryV2 line;
        line.set_amount(item.current);
        line.set_add(item.add);
        // A line without a SKU leaves the field unset, which reads as 0.
        if (item.skuId)
            line.set_sku_id(*item.skuId);
        line.set_position(item.position.toStdString());
        line.set_par(item.par);
        line.set_capacity(item.capacity);
        lines.push_back(std::move(line));
    }
    data.inventory = std::move(lines);
    return data;
}

PlanogramBloc::PlanogramBloc(QObject* parent) : QObject(parent) {}

PlanogramBloc::~PlanogramBloc() = default;

void PlanogramBloc::selectVisit(const UIVisit& visit)
{
    visitPlanogram_.add(visitPlanogramData(visit));
}

} // namespace olp
