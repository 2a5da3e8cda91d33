#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "delivery.pb.h"
#include "locations.pb.h"
#include "models/UIVisit.h"
#include "visits.pb.h"

// The rules of one visit's details, free of streams: how the loaded visit, its invoice and
// its entry in the list of its location's visits become the visit the page shows, and which
// visits come before and after it.

namespace olp {

// What the shown visit is built from. The full visit and the list entry are required; the
// rest may be missing.
struct VisitDetailsInputs {
    std::shared_ptr<const visits::Visit> fullVisit;
    // The fetched invoice of the full visit, if any.
    std::shared_ptr<const delivery::Invoice> invoice;
    // The entry of the same-location list whose id is the full visit's id.
    const UIVisit* entry = nullptr;
    const ProductsBySkuId* productsBySkuId = nullptr;
    const ProductImagesById* imagesById = nullptr;
    // The planned day (seconds) of the visit the user chose, when it is this visit: the
    // visits of the location carry none, and a visit that has not started shows that day.
    std::int64_t chosenPlannedDate = 0;
};

// The point of sale of a list entry as the message the visit is built with: its id, code,
// title and kind (none gives NO_POS).
locations::PointOfSale pointOfSaleOfEntry(const UIVisit& entry);

// The exception texts of a visit, in order: "Low Sales $…" under 10 dollars of product
// sales, else "High Sales $…" over 1000; "Low End Balance 12.34 %" for an end ratio under
// 0.5 that is not 0; "High End Balance" for a ratio of 1 or more.
QStringList visitDetailsExceptionTexts(double totalProductSales, double filledToParEnd);

// The shown visit: the full visit with the entry's point of sale, customer, location title
// and route, the fetched invoice (else the entry's), the entry's pick-order id and status,
// notes and same-day number, the chosen visit's planned day while it has not started, and the
// exception texts. None without a full visit or an entry.
// An invoice whose date cannot be read counts as not fetched.
std::optional<UIVisit> combineVisitDetails(const VisitDetailsInputs& inputs);

// The visit of the list with the id (none when the list has none).
template <class List>
const UIVisit* findVisitById(const List& list, int id)
{
    for (const auto& v : list) {
        if (v && v->id == id)
            return &*v;
    }
    return nullptr;
}

// The visits of one location ordered by start, earliest first, then those not started yet;
// visits that started at the same time keep their list order.
std::vector<const UIVisit*> visitsByStart(const std::vector<const UIVisit*>& visits);

// The visit started after the shown one among its location's visits (none for the latest
// or one missing from the list).
const UIVisit* nextVisitIn(const std::vector<const UIVisit*>& byStart, const UIVisit* shown);
// The visit started before the shown one (none for the earliest or one missing from the
// list); with no shown visit, the latest of the list.
const UIVisit* prevVisitIn(const std::vector<const UIVisit*>& byStart, const UIVisit* shown);

// What the shown visit is made of, to tell whether new inputs change it: the full visit,
// the invoice, the products and images of its lines (each the same object or one of the
// same content) and the entry's values the visit takes over.
struct VisitDetailsKey {
    std::vector<std::shared_ptr<const google::protobuf::Message>> messages;
    QString entryText;

    bool operator==(const VisitDetailsKey& other) const;
};
VisitDetailsKey visitDetailsKey(const VisitDetailsInputs& inputs);

} // namespace olp
