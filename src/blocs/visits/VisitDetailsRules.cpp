/*
 * Joins a loaded visit with its entry in the location's list into the one visit a page shows, and
 * finds that visit's neighbours. No state is kept between calls. The caller builds visitDetailsKey
 * from the inputs, compares it with the last one and runs combineVisitDetails only when they
 * differ, so a value newly taken over in the combination must enter the key too, or its change
 * goes unnoticed. nextVisitIn and prevVisitIn expect the order that visitsByStart gives, and their
 * results point into the caller's list without owning anything.
 */
#include "blocs/visits/VisitDetailsRules.h"

#include <algorithm>
#include <limits>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Receivables.h"
#include "models/UIEnums.h"
#include "utils/Logger.h"

namespace olp {

namespace {

bool sameMessage(const std::shared_ptr<const google::protobuf::Message>& a,
                 const std::shared_ptr<const google::protobuf::Message>& b)
{
    // Covers two nulls as well, and spares serializing when both sides share one object.
    if (a.get() == b.get())
        return true;
    if (!a || !b)
        return false;
    // The type is compared first because messages of different types can serialize to the same
    // bytes, two empty ones for example.
    return a->GetDescriptor() == b->GetDescriptor() && a->SerializeAsString() == b->SerializeAsString();
}

// An unreadable fetched invoice is logged and then handled like a missing one, so one bad invoice
// does not keep the visit from being shown.
std::shared_ptr<UIInvoice> detailsInvoiceModel(const VisitDetailsInputs& inputs)
{
    if (inputs.invoice) {
        try {
            return std::make_shared<UIInvoice>(UIInvoice::fromGrpc(*inputs.invoice));
        } catch (const std::exception& e) {
            logger().addToLog(QStringLiteral("Invoice ") + QString::number(inputs.invoice->id())
                              + QStringLiteral(" of the shown visit cannot be read: ") + QString::fromUtf8(e.what()));
        }
    }
    return inputs.entry ? inputs.entry->invoice : nullptr;
}

} // namespace

locations::PointOfSale pointOfSaleOfEntry(const UIVisit& entry)
{
    locations::PointOfSale pos;
    // A missing id becomes 0 here, while the key writes it as -1, so there a missing id and an id
    // of 0 stay different.
    pos.set_id(entry.posId.value_or(0));
    pos.set_code(ss(entry.posCode.value_or(QString())));
    pos.set_title(ss(entry.posTitle.value_or(QString())));
    pos.set_kind(UIPosType::posTypeToProto(entry.posType));
    return pos;
}

QStringList visitDetailsExceptionTexts(double totalProductSales, double filledToParEnd)
{
    // Both limits are exclusive: sales of exactly 10 or 1000 add no text.
    constexpr double kLowSales = 10;
    constexpr double kHighSales = 1000;
    QStringList texts;
    if (totalProductSales < kLowSales)
        texts << QStringLiteral("Low Sales ") + currencyText(totalProductSales);
    else if (totalProductSales > kHighSales)
        texts << QStringLiteral("High Sales ") + currencyText(totalProductSales);
    // A ratio of 0.25 is reported as 25 percent; 0 adds nothing, nor does anything from 0.5 up to
    // just under 1.
    if (filledToParEnd < 0.5 && filledToParEnd != 0)
        texts << QStringLiteral("Low End Balance ") + fixedText(filledToParEnd * 100, 2) + QStringLiteral(" %");
    if (filledToParEnd >= 1)
        texts << QStringLiteral("High End Balance");
    return texts;
}

std::optional<UIVisit> combineVisitDetails(const VisitDetailsInputs& inputs)
{
    if (!inputs.fullVisit || !inputs.entry)
        return std::nullopt;
    const UIVisit& entry = *inputs.entry;
    // Must live until UIVisit::from returns, since the sources only hold its address.
    const locations::PointOfSale pos = pointOfSaleOfEntry(entry);

    UIVisit::Sources sources;
    sources.productsBySkuId = inputs.productsBySkuId;
    sources.imagesById = inputs.imagesById;
    sources.customer = entry.customer;
    sources.pointOfSale = &pos;
    sources.invoice = detailsInvoiceModel(inputs);
    sources.title = entry.title;
    sources.route = entry.route;
    UIVisit visit = UIVisit::from(*inputs.fullVisit, sources);

    visit.pickOrderId = entry.pickOrderId;
    visit.pickOrderStatus = entry.pickOrderStatus;
    visit.notes = entry.notes;
    visit.visitNumber = entry.visitNumber;
    // The entry's own planned day wins; the chosen one fills in only when the entry has none. A
    // started visit keeps what UIVisit::from gave it.
    if (visit.startedAt.value_or(0) == 0)
        visit.plannedDate = entry.plannedDate > 0 ? entry.plannedDate : inputs.chosenPlannedDate;
    // Runs last because it reads the totals of the built visit; the texts are appended to those
    // already there.
    visit.exceptionTexts << visitDetailsExceptionTexts(visit.totalProductSales, visit.filledToParEnd);
    return visit;
}

namespace {

// A visit that has not started yet comes after every visit that has.
std::int64_t visitStartOrderKey(const UIVisit& visit)
{
    // A start of 0 or below counts as not started. Starts of 300, none and 100 are thus ordered
    // 100, 300, none.
    const std::int64_t started = visit.startedAt.value_or(0);
    return started > 0 ? started : std::numeric_limits<std::int64_t>::max();
}

} // namespace

std::vector<const UIVisit*> visitsByStart(const std::vector<const UIVisit*>& visits)
{
    std::vector<const UIVisit*> sorted = visits;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const UIVisit* a, const UIVisit* b) { return visitStartOrderKey(*a) < visitStartOrderKey(*b); });
    return sorted;
}

const UIVisit* nextVisitIn(const std::vector<const UIVisit*>& byStart, const UIVisit* shown)
{
    if (!shown)
        return nullptr;
    for (std::size_t i = 0; i < byStart.size(); ++i) {
        // Matched by id, not by address, because the shown visit is a combined object of its own
        // and not the one in the list. The entries must not be null.
        if (byStart[i]->id == shown->id)
            return i + 1 < byStart.size() ? byStart[i + 1] : nullptr;
    }
    return nullptr;
}

const UIVisit* prevVisitIn(const std::vector<const UIVisit*>& byStart, const UIVisit* shown)
{
    // Unstarted visits sort to the end, so the last one is an unstarted visit when the list has
    // any.
    if (!shown)
        return byStart.empty() ? nullptr : byStart.back();
    for (std::size_t i = 0; i < byStart.size(); ++i) {
        if (byStart[i]->id == shown->id)
            return i > 0 ? byStart[i - 1] : nullptr;
    }
    return nullptr;
}

bool VisitDetailsKey::operator==(const VisitDetailsKey& other) const
{
    // Messages are compared position by position, so visitDetailsKey must add them in a fixed
    // order.
    if (entryText != other.entryText || messages.size() != other.messages.size())
        return false;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (!sameMessage(messages[i], other.messages[i]))
            return false;
    }
    return true;
}

VisitDetailsKey visitDetailsKey(const VisitDetailsInputs& inputs)
{
    VisitDetailsKey key;
    key.messages.push_back(inputs.fullVisit);
    key.messages.push_back(inputs.invoice);
    if (inputs.fullVisit) {
        // Two for the visit and invoice plus two per line: 3 lines reserve 8 places, and the
        // entry's customer and route bring the total to 10.
        key.messages.reserve(2 + 2 * static_cast<std::size_t>(inputs.fullVisit->items_size()));
        for (const auto& item : inputs.fullVisit->items()) {
            std::shared_ptr<const products::Product> product;
            if (inputs.productsBySkuId)
                product = inputs.productsBySkuId->value(item.sku_id());
            std::shared_ptr<const products::ProductImage> image;
            if (product && inputs.imagesById)
                image = inputs.imagesById->value(product->product_image_id());
            // Pushed even when null, so that each line keeps its two positions and a product that
            // turns up later changes the key.
            key.messages.push_back(product);
            key.messages.push_back(image);
        }
    }
    if (const UIVisit* e = inputs.entry) {
        const QChar sep(0x1F);
        // The separator keeps neighbouring values apart: without it 1 and 23 would read the same
        // as 12 and 3. The entry's invoice goes in by address, so a new invoice object counts as a
        // change even with equal content.
        key.entryText = QString::number(e->id) + sep + QString::number(e->posId.value_or(-1)) + sep + e->posCode.value_or(QString())
            + sep + e->posTitle.value_or(QString()) + sep + QString::number(e->posType ? static_cast<int>(*e->posType) : -1) + sep
            + e->title.value_or(QString()) + sep + QString::number(e->pickOrderId) + sep + e->pickOrderStatus + sep + e->notes + sep
            + QString::number(e->visitNumber.value_or(-1)) + sep + QString::number(reinterpret_cast<quintptr>(e->invoice.get())) + sep
            + QString::number(e->plannedDate) + sep + QString::number(inputs.chosenPlannedDate);
        key.messages.push_back(e->customer);
        key.messages.push_back(e->route);
    }
    return key;
}

} // namespace olp
