#pragma once

#include <map>
#include <memory>

#include <QString>

#include "core/rx/Future.h"

// The planogram as the driver recorded it at a visit: one quarter-turned Letter page with
// the slots and their pictures, stockouts and mismatches filled in colour, and the share
// of such slots. The caller turns the document into bytes.

namespace olp {

class PlanogramData;
class UIProduct;
class UIVisit;

namespace pdf {
class PdfDocument;
}

// A picture that cannot be had shows the placeholder; never fails for a picture.
rx::Future<std::shared_ptr<pdf::PdfDocument>> createPlanogramPdf(const UIVisit& visit, const PlanogramData& planogram,
                                                                  const std::map<int, std::shared_ptr<UIProduct>>& products,
                                                                  bool highlightStockouts, bool highlightMismatches);

// "12.50% (5 of 40)" of a count of labels; "0.00% (0 of 0)" without labels.
QString planogramShareText(int count, int total);

} // namespace olp
