#pragma once

#include <QString>

#include "core/Json.h"

namespace olp {

// An entity the user can bookmark ("Pin Item"): points of sale, customers, products,
// warehouses and saved reports.
class Pinable {
public:
    virtual ~Pinable() = default;

    // The entity's id; 0 when it has none (pins then match by their title).
    virtual int pinId() const = 0;
    // The key of the entity kind ("point_of_sales", "customers", "products", "warehouses",
    // "reports"); compared without regard to case.
    virtual QString groupTitle() const = 0;
    // The label of the pin.
    virtual QString pinTitle() const = 0;
    // Extra values kept with the pin (empty unless set).
    virtual const Json::Object& parameters() const { return parameters_; }
    virtual void setParameters(Json::Object parameters) { parameters_ = std::move(parameters); }

protected:
    Json::Object parameters_;
};

} // namespace olp
