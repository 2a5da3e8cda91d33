/*
 * Converts point-of-sale messages into the view model the pages edit and back into messages for a
 * write, together with the planogram text they carry. fromGrpc combines the message with records
 * the caller has already looked up; toGrpc reduces those records to ids again and undoes the image
 * URL rewrite. The two are not exact mirrors, because some fields are read but never sent and an
 * empty planogram is left out. Search, filters and the text form work on the filled model alone.
 */
#include "models/UIPos.h"

#include <type_traits>

#include "core/Json.h"
#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UIAuditLog.h"
#include "models/UICommissionSubsidy.h"
#include "models/UICustomer.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UITax.h"
#include "models/UIWarehouse.h"
#include "utils/Logger.h"

namespace olp {

// ---------------------------------------------------------------------------------------
// Planogram rows
// ---------------------------------------------------------------------------------------

std::optional<PlanogramRows> readPlanogramRows(const QString& json, QString* error)
{
    // The error pointer may be null, so failures go through here: the reason is stored only if the
    // caller asked for it. On success *error is left untouched.
    auto fail = [error](const QString& why) -> std::optional<PlanogramRows> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (json.trimmed().isEmpty())
        return fail(QStringLiteral("empty planogram text"));
    QString parseError;
    const std::optional<Json> value = Json::parse(json, &parseError);
    if (!value)
        return fail(QStringLiteral("planogram is not JSON: ") + parseError);
    // JSON null is a valid planogram without rows: the optional is engaged and its list is empty,
    // unlike the nullopt that blank text gives above.
    if (value->isNull())
        return PlanogramRows{};
    if (!value->isArray())
        return fail(QStringLiteral("planogram is not an array of rows"));
    PlanogramRows rows;
    rows.reserve(value->toArray().size());
    for (const Json& row : value->toArray()) {
        // One bad row or slot rejects the whole text, and rows collected so far are dropped rather
        // than returned as a partial layout. [["A1"],"B1"] fails on its second row.
        if (!row.isArray())
            return fail(QStringLiteral("planogram row is not an array"));
        QStringList labels;
        for (const Json& cell : row.toArray()) {
            // Numbers and nulls are refused as well, so [[1,2]] fails instead of being turned into
            // labels.
            if (!cell.isString())
                return fail(QStringLiteral("planogram slot is not a text"));
            labels << cell.toString();
        }
        rows.push_back(labels);
    }
    return rows;
}

// Rows may differ in length, and an empty row is kept as []. No rows at all give [] and not null;
// a caller that needs null has to choose it itself, as planogramJson does.
QString planogramRowsJson(const PlanogramRows& rows)
{
    Json::Array array;
    array.reserve(rows.size());
    for (const QStringList& row : rows) {
        Json::Array cells;
        cells.reserve(static_cast<std::size_t>(row.size()));
        for (const QString& label : row)
            cells.emplace_back(label);
        array.emplace_back(std::move(cells));
    }
    return Json(std::move(array)).dump();
}

// ---------------------------------------------------------------------------------------
// UIPos
// ---------------------------------------------------------------------------------------

namespace {

// The two forms of an image URL differ only in the text right after static/, so the rewrites below
// are plain text edits.
const QString kStatic = QStringLiteral("static/");
const QString kStaticMedium = QStringLiteral("static/medium-");

// Protobuf gives an empty name for a number the enum does not know, and fromGrpc can let such a
// number in because it casts without a check.
QString productTypeText(locations::PosProductType type)
{
    return qs(locations::PosProductType_Name(type));
}

QString boolListText(const std::vector<bool>& flags)
{
    QStringList texts;
    for (bool f : flags)
        texts << textOf(f);
    return QStringLiteral("[") + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

// Every medium- is removed first, so a URL that is already in medium form comes out the same
// instead of with a doubled prefix. Then the first static/ gets the prefix: x/static/a.png becomes
// x/static/medium-a.png. A URL without static/ gets no prefix, and an empty one stays empty.
QString UIPos::mediumImageUrl(const QString& url)
{
    QString out = url;
    out.remove(QStringLiteral("medium-"));
    const qsizetype at = out.indexOf(kStatic);
    if (at >= 0)
        out.replace(at, kStatic.size(), kStaticMedium);
    return out;
}

// A URL that does not hold static/medium- passes through unchanged, so this can be applied to
// either form.
QString UIPos::originalImageUrl(const QString& url)
{
    QString out = url;
    out.replace(kStaticMedium, kStatic);
    return out;
}

// Each part takes one line in a fixed order, and its own line breaks are removed so that it cannot
// spill into the next. A missing part in the middle leaves a blank line, while missing ones at the
// end are trimmed: address 1 Main St, no city, state OH and no zip give 1 Main St, a blank line,
// then OH.
std::optional<QString> UIPos::addressLines(const customers::Location& location)
{
    QString text;
    for (const std::string* part : {&location.address(), &location.city(), &location.state(), &location.zip()}) {
        QString line = qs(*part);
        line.remove(QLatin1Char('\n'));
        line.remove(QLatin1Char('\r'));
        text += line + QLatin1Char('\n');
    }
    if (text.trimmed().isEmpty())
        return std::nullopt;
    qsizetype end = text.size();
    // Only the end is trimmed. QString::trimmed would also take off a leading line break, and with
    // it the blank line that stands for a missing street address.
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Equipment comes from the outer location, the message's own fields from its point_of_sale part.
// The customer location and customer are copied out of their pointers, while the shared_ptr
// arguments are kept and shared with the caller. Fields without a source here, such as auditLog,
// allRoutes and filteredOut, keep their defaults.
UIPos UIPos::fromGrpc(const locations::Location& location, const customers::Location* customerLocation,
                      const customers::Customer* customer, std::shared_ptr<UITaxArea> taxArea,
                      std::shared_ptr<UICommissionSubsidy> commissionSubsidy, std::optional<QString> routeTitle,
                      double lat, double lon, const locations::Location* warehouseLocation,
                      std::shared_ptr<UICustomer> payToCustomer, const routes::Route* defaultRoute)
{
    const locations::PointOfSale& pos = location.point_of_sale();
    UIPos p;
    p.id = pos.id();
    p.skuLocationId = pos.sku_location_id();
    p.code = qs(pos.code());
    p.title = qs(pos.title());
    p.machine = qs(pos.machine());

    QString planogramError;
    // An empty text fails to read too, but that is the ordinary case of no planogram and is not
    // logged. A text of blanks only is logged, because the second test looks at the raw string.
    if (std::optional<PlanogramRows> rows = readPlanogramRows(qs(pos.planogram()), &planogramError)) {
        p.planogram = std::move(*rows);
    } else if (!pos.planogram().empty()) {
        // The rows stay empty; toGrpc does not send an empty planogram, so the stored text
        // is not overwritten by a save of the other fields.
        Logger::instance().addToLog(QStringLiteral("UIPos ") + QString::number(p.id) +
                                    QStringLiteral(": unreadable planogram (") + planogramError + QLatin1Char(')'));
    }

    p.referenceImageUrl = mediumImageUrl(qs(pos.reference_image_url()));
    p.limitToPar = pos.limit_to_par();
    p.posActive = pos.active();
    p.hasDex = pos.has_dex();
    p.serialNumber = qs(pos.serial_number());
    p.deliveryType = qs(pos.delivery_type());
    p.posType = UIPosType::posTypeFromProto(pos.kind());
    // Engaged even when the location has no equipment, which is why returnCategories tests for
    // both an absent and an empty list.
    p.equipment = std::vector<locations::Equipment>(location.equipment().begin(), location.equipment().end());
    if (customerLocation) {
        p.customerLocation = *customerLocation;
        p.address = addressLines(*customerLocation);
        p.poBox = qs(customerLocation->po_box());
    }
    if (customer)
        p.customer = *customer;
    p.telemeterIdentifier = qs(pos.telemeter_identifier());
    p.keySerial = p.serialNumber;
    p.scheduleRouteId = pos.schedule_route_id();
    p.routeTitle = std::move(routeTitle);
    p.taxArea = std::move(taxArea);
    p.commissionSubsidyId = std::move(commissionSubsidy);
    p.lat = lat;
    p.lon = lon;
    p.lastVisitDate = localOrAbsent(pos.last_visited_at());
    // The id sits in a wrapper message, so an absent visit can be told from a visit id of 0.
    if (pos.has_last_visit_id())
        p.lastVisitId = pos.last_visit_id().value();
    p.productLevel = pos.filled_to_par();
    p.tags = foldTags(pos.tags());
    p.lastRemoteDexId = pos.last_remote_dex_id();
    // Starts equal to posActive, but nothing here keeps the two in step. isActive and the Archived
    // filter read this copy, while toGrpc and the Active filter read posActive, so they can
    // disagree after an edit of just one.
    p.active = pos.active();
    // The id above is stored even when it is 0, which stands for no remote DEX. The time is read
    // only beside a non-zero id, so lastRemoteDexAt otherwise stays absent.
    if (pos.last_remote_dex_id() != 0)
        p.lastRemoteDexAt = localDateTime(pos.last_remote_dex_at());
    p.productTypes.reserve(static_cast<std::size_t>(pos.product_types_size()));
    for (int type : pos.product_types())
        p.productTypes.push_back(static_cast<locations::PosProductType>(type));
    // Case and surrounding blanks do not matter: " p " sets the flag, "PX" does not.
    p.hasPrekit = p.deliveryType.trimmed().toUpper() == QLatin1String("P");
    p.pickOrderTrigger = pos.has_pick_order_trigger() ? pos.pick_order_trigger().value() : 0;
    p.cashlessOnly = pos.cashless_only();
    p.usePickRounding = pos.use_pick_rounding();
    // An empty list keeps the default of seven open days. Any other list replaces it at its own
    // length and is not padded to seven.
    if (pos.open_on_size() > 0)
        p.workDays.assign(pos.open_on().begin(), pos.open_on().end());
    p.vdiMmsProviderId = pos.vdi_mms_provider_id();
    p.vdiCatalogSyncedAt = localOrAbsent(pos.vdi_catalog_synced_at());
    // The warehouse and the default route arrive as messages, so each point of sale builds its own
    // objects. A change to one is not seen through another model, unlike with the shared tax area
    // and rule set.
    if (warehouseLocation)
        p.warehouse = std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(*warehouseLocation));
    p.payToCustomer = std::move(payToCustomer);
    p.stockouts = pos.num_stockouts();
    p.estimatedCashToCollect = pos.estimated_cash_to_collect();
    p.estimatedSales = pos.estimated_sales();
    p.estimatedOrder = pos.estimated_order_to_par();
    if (defaultRoute)
        p.defaultRoute = std::make_shared<UIRoute>(UIRoute::fromGrpc(*defaultRoute));
    p.canteenOneMgmtId = qs(pos.canteen_one_mgmt_id());
    p.vdiMarketId = qs(pos.vdi_market_id());
    return p;
}

// Builds a new message on each call and leaves the model as it is. Equipment, coordinates,
// address, PO box, last visit id, fill level, the remote DEX fields and the catalog sync time are
// not sent.
locations::PointOfSale UIPos::toGrpc() const
{
    locations::PointOfSale m;
    m.set_id(id);
    m.set_code(ss(code));
    m.set_title(ss(title));
    m.set_machine(ss(machine));
    m.set_sku_location_id(skuLocationId);
    if (customerLocation)
        m.set_location_id(customerLocation->id());
    // The field stays unset whenever there are no rows, whether the text was null, could not be
    // read or lost its rows in an edit. A planogram with one empty row still counts as having rows
    // and is sent as [[]].
    if (!planogram.empty())
        m.set_planogram(ss(planogramRowsJson(planogram)));
    m.set_reference_image_url(ss(originalImageUrl(referenceImageUrl)));
    m.set_limit_to_par(limitToPar);
    m.set_has_dex(hasDex);
    m.set_serial_number(ss(serialNumber));
    m.set_cashless_only(cashlessOnly);
    m.set_use_pick_rounding(usePickRounding);
    m.set_vdi_mms_provider_id(vdiMmsProviderId);
    m.set_active(posActive);
    // Written from the flag and not from deliveryType, so an edit has to change hasPrekit to take
    // effect. A text read as " p " goes back as P, and one without the flag goes back empty.
    m.set_delivery_type(hasPrekit ? "P" : "");
    m.set_schedule_route_id(scheduleRouteId);
    m.set_kind(UIPosType::posTypeToProto(posType));
    // A missing tax area or rule set is sent as id 0. The warehouse, pay-to customer and route ids
    // below are wrapper fields and stay unset instead.
    m.set_tax_area_id(taxArea ? taxArea->id : 0);
    m.set_commission_subsidy_id(commissionSubsidyId ? commissionSubsidyId->id : 0);
    tags.expandInto(m.mutable_tags());
    m.set_telemeter_identifier(ss(telemeterIdentifier.value_or(QString())));
    for (bool open : workDays)
        m.add_open_on(open);
    for (locations::PosProductType type : productTypes)
        m.add_product_types(type);
    // The wrapper is created even for 0, so a trigger that was absent when read is sent as present
    // with the value 0.
    m.mutable_pick_order_trigger()->set_value(pickOrderTrigger);
    m.set_num_stockouts(stockouts);
    m.set_estimated_cash_to_collect(estimatedCashToCollect);
    m.set_estimated_sales(estimatedSales);
    m.set_estimated_order_to_par(estimatedOrder);
    m.set_canteen_one_mgmt_id(ss(canteenOneMgmtId.value_or(QString())));
    m.set_vdi_market_id(ss(vdiMarketId.value_or(QString())));
    if (warehouse)
        m.mutable_warehouse_id()->set_value(warehouse->id);
    if (payToCustomer)
        m.mutable_pay_to_customer_id()->set_value(payToCustomer->id);
    if (lastVisitDate)
        *m.mutable_last_visited_at() = toTimestamp(*lastVisitDate);
    // The route's own id may be absent as well, and such a route leaves route_id unset.
    if (defaultRoute && defaultRoute->id)
        m.mutable_route_id()->set_value(*defaultRoute->id);
    return m;
}

// Linked objects are written out as text too, and they may lead back to this one. The guard
// detects that this object's text is already being built and answers with the short form, which
// ends the recursion. The uuid, tags, filteredOut, canteenOneMgmtId and vdiMarketId do not appear
// in the text.
QString UIPos::toString() const
{
    const TextCycleGuard guard(this);
    if (guard.reentered())
        return shortModelText(QStringLiteral("UIPos"), textOf(id));
    QStringList productTypeTexts;
    for (locations::PosProductType type : productTypes)
        productTypeTexts << productTypeText(type);
    QStringList routeTexts;
    for (const auto& route : allRoutes)
        routeTexts << objectText(route, "UIRoute");

    ModelText t(QStringLiteral("UIPos"));
    t.add("id", id)
        .add("skuLocationId", skuLocationId)
        .add("code", code)
        .add("title", title)
        .add("machine", machine)
        .add("planogram", planogram)
        .add("referenceImageUrl", referenceImageUrl)
        .add("limitToPar", limitToPar)
        .add("posActive", posActive)
        .add("hasDex", hasDex)
        .add("serialNumber", serialNumber)
        .add("deliveryType", deliveryType)
        .add("posType", posType)
        .add("equipment", equipment)
        .add("customerLocation", customerLocation)
        .add("customer", customer)
        .add("telemeterIdentifier", telemeterIdentifier)
        .add("keySerial", keySerial)
        .add("scheduleRouteId", scheduleRouteId)
        .add("routeTitle", routeTitle)
        .add("taxArea", objectText(taxArea, "UITaxArea"))
        .add("commissionSubsidyId", objectText(commissionSubsidyId, "UICommissionSubsidy"))
        .add("lat", lat)
        .add("lon", lon)
        .add("address", address)
        .add("lastVisitDate", lastVisitDate)
        .add("lastVisitId", lastVisitId)
        .add("productLevel", productLevel)
        .add("lastRemoteDexId", lastRemoteDexId)
        .add("active", active)
        .add("lastRemoteDexAt", lastRemoteDexAt)
        .add("productTypes", QString(QStringLiteral("[") + productTypeTexts.join(QStringLiteral(", ")) + QLatin1Char(']')))
        .add("hasPrekit", hasPrekit)
        .add("pickOrderTrigger", pickOrderTrigger)
        .add("cashlessOnly", cashlessOnly)
        .add("usePickRounding", usePickRounding)
        .add("workDays", boolListText(workDays))
        .add("auditLog", objectText(auditLog, "UIAuditLog"))
        .add("vdiMmsProviderId", vdiMmsProviderId)
        .add("poBox", poBox)
        .add("vdiCatalogSyncedAt", vdiCatalogSyncedAt)
        .add("warehouse", objectText(warehouse, "UIWarehouse"))
        .add("payToCustomer", objectText(payToCustomer, "UICustomer"))
        .add("stockouts", stockouts)
        .add("estimatedCashToCollect", estimatedCashToCollect)
        .add("estimatedSales", estimatedSales)
        .add("estimatedOrder", estimatedOrder)
        .add("defaultRoute", objectText(defaultRoute, "UIRoute"))
        .add("allRoutes", QString(QStringLiteral("[") + routeTexts.join(QStringLiteral(", ")) + QLatin1Char(']')));
    return t.str();
}

// Category names come out in the fixed order of the checks, and no names mean no match. Empty text
// returns early, because an empty search text is contained in every string and would match
// everything. searchSubItems has no effect here.
QStringList UIPos::returnCategories(const QString& text, bool /*searchSubItems*/) const
{
    QStringList out;
    if (text.isEmpty())
        return out;
    // Plain strings convert to an engaged optional. For a record that is not there, the calls
    // below pass nullopt, so no absent object is read.
    auto check = [&](const char* name, const std::optional<QString>& field) {
        if (containsIgnoringCase(field, text))
            out << QLatin1String(name);
    };
    check("Code", code);
    check("Customer Location", customerLocation ? std::optional<QString>(qs(customerLocation->title())) : std::nullopt);
    check("Title", title);
    check("Customer Address", customerLocation ? std::optional<QString>(qs(customerLocation->address())) : std::nullopt);
    check("Route", routeTitle);
    check("Telemeter Identifier", telemeterIdentifier);
    check("Commission Group", commissionSubsidyId ? std::optional<QString>(commissionSubsidyId->name) : std::nullopt);
    check("Customer", customer ? std::optional<QString>(qs(customer->title())) : std::nullopt);
    // Four fields share one category, so its name is added once however many of them match.
    if (taxArea && (containsIgnoringCase(taxArea->county, text) || containsIgnoringCase(taxArea->name, text) ||
                    containsIgnoringCase(taxArea->city, text) || containsIgnoringCase(taxArea->code, text)))
        out << QStringLiteral("Tax Area");
    // Only the first piece of equipment is searched; codes further down the list give no match.
    if (equipment && !equipment->empty())
        check("VEQ", qs(equipment->front().code()));
    return out;
}

std::vector<DefaultCategory> UIPos::posDefaultCategories()
{
    std::vector<DefaultCategory> out;
    // posType is optional, and an absent one compares unequal to every value, so such a point of
    // sale passes none of the three type filters.
    out.push_back(DefaultCategory::makeFilter<UIPos>(
        QStringLiteral("Micromarket"), [](const UIPos& p) { return p.posType == PosType::micromarket; }));
    out.push_back(DefaultCategory::makeFilter<UIPos>(
        QStringLiteral("Vending"), [](const UIPos& p) { return p.posType == PosType::vending; }));
    out.push_back(DefaultCategory::makeFilter<UIPos>(
        QStringLiteral("Delivery"), [](const UIPos& p) { return p.posType == PosType::delivery; }));
    out.push_back(DefaultCategory::makeFilter<UIPos>(QStringLiteral("Active"), [](const UIPos& p) { return p.posActive; }));
    // A point of sale without a remote DEX id (one made in the application) has none.
    out.push_back(DefaultCategory::makeFilter<UIPos>(
        QStringLiteral("Last Remote"), [](const UIPos& p) { return p.lastRemoteDexId.value_or(0) != 0; }));
    out.push_back(DefaultCategory::makeFilter<UIPos>(
        QStringLiteral("Archived"), [](const UIPos& p) { return !p.isActive(); }, true));
    return out;
}

QString UIPos::pinTitle() const
{
    // The brackets are written even around an empty code.
    return title + QStringLiteral(" (") + code + QLatin1Char(')');
}

// ---------------------------------------------------------------------------------------
// UISkuLocation, planogram data
// ---------------------------------------------------------------------------------------

UISkuLocation UISkuLocation::fromGrpc(const locations::Location& location)
{
    UISkuLocation s;
    s.id = location.sku_location_id();
    s.kind = qs(location.kind());
    // The comparison ignores case, while s.kind keeps the text as received. Any other kind, even
    // an empty one, is read as a truck; if the message holds no truck, the protobuf getters return
    // defaults and the title is empty.
    const QString kind = s.kind.toLower();
    if (kind == QLatin1String("pointofsale"))
        s.title = qs(location.point_of_sale().title());
    else if (kind == QLatin1String("warehouse"))
        s.title = qs(location.warehouse().code());
    else
        s.title = qs(location.truck().description());
    s.address = qs(location.position().address());
    s.city = qs(location.position().city());
    s.zip = qs(location.position().zip());
    return s;
}

// Each field has its own category, so the result holds at most five names and no repeats. Empty
// text matches nothing, as in UIPos.
QStringList UISkuLocation::returnCategories(const QString& text, bool /*searchSubItems*/) const
{
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(title, text))
        out << QStringLiteral("Title");
    if (isContain(kind, text))
        out << QStringLiteral("Kind");
    if (isContain(address, text))
        out << QStringLiteral("Address");
    if (isContain(city, text))
        out << QStringLiteral("City");
    if (isContain(zip, text))
        out << QStringLiteral("Zip");
    return out;
}

QString toString(PlanogramType type)
{
    // Every value other than configured prints as empty, so a new enumerator needs a branch of its
    // own.
    return type == PlanogramType::configured ? QStringLiteral("PlanogramType.configured")
                                             : QStringLiteral("PlanogramType.empty");
}

QString PlanogramData::planogramJson() const
{
    // Absent rows give null, while a present but empty list gives []. readPlanogramRows reads both
    // back as no rows.
    return planogram ? planogramRowsJson(*planogram) : QStringLiteral("null");
}

} // namespace olp
