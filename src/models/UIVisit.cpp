/*
 * Builds the visit model from a backend visit message and the related records the caller has
 * already looked up, and derives what the pages show from it: status text, division values, media,
 * search matches and filter chips. UIVisit::from does the main work and hands lines, videos, money
 * counts, meters and collect figures to the smaller converters. Search goes through prepared texts
 * that the visit keeps and rebuilds when their sources change. The list of division chips comes
 * from a source function set once for all visits.
 */
#include "models/UIVisit.h"

#include <cmath>

#include "core/Json.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/Uuids.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

// One lock for the whole program, created on the first call. C++ makes the initialisation of a
// local static thread-safe, so several threads may make that first call together.
std::shared_mutex& visitFiguresLock()
{
    static std::shared_mutex lock;
    return lock;
}

namespace {

// Held in a local static, so it exists whenever it is first asked for, whatever the order in which
// other static objects are set up. It is empty until setRoutesTagsSource fills it.
std::function<QStringList()>& routesTagsSource()
{
    static std::function<QStringList()> source;
    return source;
}

// -1 / 0 / 1; visits without a value go after those with one, in either direction.
int compareOverShort(const std::optional<double>& a, const std::optional<double>& b, bool descending)
{
    // Two missing values are equal; otherwise the visit that has one goes first. This is settled
    // before the direction is applied, because swapping the operands below would also move the
    // missing ones to the front.
    if (!a || !b)
        return a.has_value() == b.has_value() ? 0 : (a ? -1 : 1);
    // Descending order swaps the operands. With a = 2 and b = 5, ascending compares 2 to 5 and
    // gives -1, descending compares 5 to 2 and gives 1.
    const double x = descending ? *b : *a;
    const double y = descending ? *a : *b;
    return x < y ? -1 : (x > y ? 1 : 0);
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

// ---------------------------------------------------------------------------------------
// UIVisitItem

UIVisitItem UIVisitItem::fromGrpc(const visits::VisitItem& item, std::optional<int> skuId,
                                  std::shared_ptr<const products::Product> product,
                                  std::shared_ptr<const products::ProductImage> productImage)
{
    UIVisitItem line;
    line.uuid = uuidTextOf(item.uuid());
    line.visitId = item.visit_id();
    // The price is a wrapper message; when it is not set, protobuf returns a default one and the
    // price reads as 0. The same goes for par below.
    line.price = item.price().value();
    line.add = item.add();
    line.addActual = item.add_actual();
    line.current = item.current();
    line.currentActual = item.current_actual();
    line.prev = item.prev();
    line.spoiled = item.spoiled();
    line.removed = item.removed();
    line.end = item.end();
    line.par = item.par().value();
    line.variance = item.variance();
    line.position = qs(item.position());
    line.product = std::move(product);
    line.productImage = std::move(productImage);
    line.skuId = skuId;
    line.ads = item.ads();
    line.qtySold = item.qty_sold();
    // Product sales arrive in cents and are converted here, while price and dexPrice are taken
    // over as they are.
    line.productSales = centsToUnits(item.product_sales());
    line.dexPrice = item.dex_price();
    line.stockout = item.exceptions().stockout();
    line.dexPriceMismatch = item.exceptions().dex_price_mismatch();
    line.bringbacks = item.bringbacks();
    line.edited = item.edited();
    return line;
}

UIVisitItem UIVisitItem::fromVisit(const UIVisit* visit)
{
    UIVisitItem line;
    // A line made by hand needs its own uuid, since no message supplies one. Without a visit,
    // visitId keeps its default.
    line.uuid = newUuid();
    if (visit)
        line.visitId = visit->id;
    return line;
}

UIVisitItem UIVisitItem::fromInventory(const locations::InventoryV2& inventory, std::shared_ptr<const products::Product> product)
{
    UIVisitItem line;
    line.price = inventory.price();
    // Planned and actual figures both start from the same inventory number, so the line shows no
    // difference until one of them is edited. Neither uuid nor visitId is set here.
    line.add = inventory.add();
    line.addActual = inventory.add();
    line.current = inventory.amount();
    line.currentActual = inventory.amount();
    line.capacity = inventory.capacity();
    line.par = inventory.par();
    line.position = qs(inventory.position());
    line.product = std::move(product);
    line.skuId = inventory.sku_id();
    return line;
}

// ---------------------------------------------------------------------------------------
// Media

QString durationToString(std::int64_t seconds)
{
    // Minutes are not carried into hours: 125 seconds splits into 2 and 5, and 3725 seconds into
    // 62 and 5.
    return decimalPatternText(seconds / 60) + QLatin1Char(':') + decimalPatternText(seconds % 60);
}

UIVisitVideo UIVisitVideo::fromGrpc(const visits::VisitVideo& video)
{
    UIVisitVideo v;
    v.id = video.id();
    v.name = qs(video.name());
    v.uuid = uuidTextOf(video.uuid()).value_or(QString());
    v.path = qs(video.path());
    QString error;
    const auto metadata = Json::parse(qs(video.metadata()), &error);
    // Metadata that does not parse gives a null value, which fails both number tests below and
    // ends in the log branch.
    const Json duration = metadata ? (*metadata)[QStringLiteral("duration")] : Json();
    if (duration.isInt()) {
        v.duration = durationToString(duration.toInt());
    } else if (duration.isDouble() && std::isfinite(duration.toDouble()) && std::fabs(duration.toDouble()) < 9.0e15) {
        // The fraction is dropped, so 125.9 counts as 125 seconds. The finite and size tests come
        // first because casting a double outside the 64-bit range is undefined.
        v.duration = durationToString(static_cast<std::int64_t>(std::trunc(duration.toDouble())));
    } else {
        // A missing duration is not an error for the visit: the video is still returned, with its
        // duration left at the default.
        logger().addToLog(QStringLiteral("Video ") + v.uuid + QStringLiteral(" has no duration in its metadata: ")
                          + qs(video.metadata()));
    }
    return v;
}

// ---------------------------------------------------------------------------------------
// Money counting, meters, collect, user agent

UICountMoneyOperation UICountMoneyOperation::from(const visits::CountOperation& operation)
{
    UICountMoneyOperation op;
    op.cashBagNumber = qs(operation.cash_bag_number());
    op.coins = operation.coins();
    op.bills = operation.bills();
    op.uuid = qs(operation.uuid());
    op.log = qs(operation.log());
    op.routeId = operation.route_id();
    op.timestamp = utcDateTime(operation.timestamp());
    return op;
}

QStringList UICountMoneyOperation::returnCategories(const QString& text, bool) const
{
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(cashBagNumber, text))
        out << QStringLiteral("Bag Number");
    return out;
}

Meters Meters::fromGrpc(const visits::VisitMeters& m)
{
    // Reading an unset wrapper gives 0, so the has flag is passed along to keep "not reported"
    // apart from a real 0. Each call must pair the flag and the value of the same field.
    auto read = [](bool has, const google::protobuf::Int32Value& v) { return has ? std::optional<int>(v.value()) : std::nullopt; };
    Meters meters;
    meters.coinMechOs = read(m.has_coin_mech_os(), m.coin_mech_os());
    meters.expectedCoinsInTubes = read(m.has_expected_coins_in_tubes(), m.expected_coins_in_tubes());
    meters.tubeCash = read(m.has_tube_cash(), m.tube_cash());
    meters.cashOut = read(m.has_cash_out(), m.cash_out());
    meters.coinMechDexContent = read(m.has_coinmech_dex_content(), m.coinmech_dex_content());
    meters.prevCoinMechDexContent = read(m.has_prev_coinmech_dex_content(), m.prev_coinmech_dex_content());
    meters.cumVendedCash = read(m.has_cum_vended_cash(), m.cum_vended_cash());
    return meters;
}

Collect Collect::fromGrpc(const visits::Collect& c)
{
    Collect collect;
    collect.actualSalesBills = c.actual_sales_bills();
    collect.actualSalesCoins = c.actual_sales_coins();
    // Expected amounts stay absent when the message has none, whereas the actual amounts are plain
    // numbers and read as 0.
    if (c.has_expected_coins())
        collect.expectedCoins = c.expected_coins().value();
    if (c.has_expected_bills())
        collect.expectedBills = c.expected_bills().value();
    collect.totalCashlessSales = c.total_cashless_sales();
    return collect;
}

UserAgent UserAgent::fromGrpc(const visits::UserAgent& u)
{
    // The values are filled in by position and are all texts, so a swapped pair would still
    // compile.
    return UserAgent{qs(u.client_name()), qs(u.client_version()), qs(u.system()), qs(u.raw())};
}

std::optional<QString> UserAgent::clientInfo(bool fullInfo) const
{
    // The raw text decides whether there is any information at all: when it is blank the result is
    // none, even if the name fields are filled.
    if (isBlank(raw))
        return std::nullopt;
    QString info = clientName + QLatin1Char(' ') + clientVersion;
    if (fullInfo)
        info += QLatin1Char(' ') + system;
    // With empty name fields the joined text consists of spaces only. It then counts as blank, and
    // the raw text is returned instead.
    if (!isBlank(info))
        return info;
    return raw;
}

// ---------------------------------------------------------------------------------------
// UIVisit

UIVisit UIVisit::from(const visits::Visit& visit, const Sources& sources)
{
    UIVisit v;
    const locations::PointOfSale* pos = sources.pointOfSale;

    // Fields that a discarded visit keeps as well.
    v.id = visit.id();
    // The visit gets a uuid text even when the message has none, so the photo, log and page code
    // can rely on one. Whether the message had one is recorded separately in isNew.
    v.uuid = uuidTextOrNew(visit.uuid());
    if (pos) {
        v.posId = pos->id();
        v.posCode = qs(pos->code());
        v.taxAreaId = pos->tax_area_id();
        v.posTitle = qs(pos->title());
        // The type must be set before the end of this method, where it decides whether meters and
        // collect figures are read.
        v.posType = UIPosType::posTypeFromProto(pos->kind());
    } else {
        v.posId.reset();
        v.posCode.reset();
        v.posTitle.reset();
    }
    v.title = sources.title;
    v.route = sources.route;
    v.customerLocationId = sources.location ? sources.location->id : 0;
    v.skuLocationId = visit.sku_location_id();
    v.status = qs(visit.status());
    v.location = sources.location;
    v.pickOrderId = visit.has_pick_order_id() ? visit.pick_order_id().value() : 0;
    v.customer = sources.customer;
    v.routeId = visit.route_id();

    // A discarded visit stops here with its times at 0 and no lines. A field that such a visit
    // must also show has to be set above this point; everything below keeps its default. The test
    // ignores case.
    if (v.status.toLower() == QLatin1String("discarded")) {
        v.createdAt = 0;
        v.startedAt = 0;
        v.completedAt = 0;
        v.items.clear();
        return v;
    }

    // Asks the message and not v.uuid, which is already filled at this point, possibly with a
    // fresh uuid.
    v.isNew = !hasUuidBytes(visit.uuid());
    v.createdAt = visit.created_at().seconds();
    v.completedAt = visit.completed_at().seconds();
    v.startedAt = visit.started_at().seconds();
    if (pos)
        v.billTo = pos->bill_to();
    v.cashBagNumber = qs(visit.cash_bag_number());
    v.dexFileId = visit.dex_file_id();
    v.refunds = centsToUnits(visit.refunds());
    v.change = centsToUnits(visit.change());
    v.noDex = visit.exceptions().no_dex();
    v.slowSales = visit.exceptions().slow_sales();
    v.stockout = visit.exceptions().stockout();
    v.dexPriceMismatch = visit.exceptions().dex_price_mismatch();

    // When the message has no collect part, protobuf returns a default one. The has tests below
    // are then false and the over/short values stay absent, which the sort chips treat as "no
    // value".
    const visits::Collect& c = visit.collect();
    if (c.has_meter_os())
        v.meterOverShort = centsToUnits(c.meter_os().value());
    if (c.has_product_os())
        v.productOverShort = centsToUnits(c.product_os().value());
    if (c.has_dex_os())
        v.dexOverShort = centsToUnits(c.dex_os().value());
    v.totalProductSales = centsToUnits(visit.total_product_sales());
    v.totalActualSales = centsToUnits(visit.total_actual_sales());
    v.totalCashlessSales = centsToUnits(visit.total_cashless_sales());
    v.totalCashSales = centsToUnits(visit.total_cash_sales());
    // Bills of 1250 and coins of 375 give 1625 cents, so 16.25. The cast makes the sum 64-bit, so
    // two large 32-bit amounts cannot overflow. Bills and coins themselves stay in cents.
    if (visit.has_collect()) {
        // Added as integers first: cents are exact, their sum too.
        v.countedMoney = (static_cast<std::int64_t>(c.actual_sales_bills()) + c.actual_sales_coins()) / 100.0;
        v.bills = c.actual_sales_bills();
        v.coins = c.actual_sales_coins();
    } else {
        v.countedMoney = 0.0;
        v.bills = 0;
        v.coins = 0;
    }
    v.totalSalTaxes = visit.total_sal_taxes();
    v.adds = visit.adds();
    v.estimatedBringbacks = visit.estimated_bringbacks();
    v.spoiled = visit.spoiled();
    v.removed = visit.removed();

    v.hasActualPlanogram = visit.has_actual_planogram();
    // The flag above is kept even when the caller skips the rows, so a page can still tell that a
    // planogram exists without paying for the parsing.
    if (v.hasActualPlanogram && !sources.skipActualPlanogram) {
        QString error;
        // Unreadable rows are logged and left out; the rest of the visit is still built.
        if (auto rows = readPlanogramRows(qs(visit.actual_planogram()), &error))
            v.actualPlanogram = std::move(*rows);
        else
            logger().addToLog(QStringLiteral("Visit ") + v.uuid + QStringLiteral(" has an unreadable actual planogram: ") + error);
    }

    v.typeOfWorkActual = qs(visit.type_of_work_actual());
    // The work actually done replaces the planned type as soon as it is not blank.
    // typeOfWorkActual keeps its own text, so both remain available.
    v.typeOfWork = isBlank(v.typeOfWorkActual) ? qs(visit.type_of_work()) : v.typeOfWorkActual;
    v.filledToParEnd = visit.filled().to_par_end();
    v.filledToParStart = visit.filled().to_par_start();
    v.refId = qs(visit.ref_id());
    v.invoice = sources.invoice;
    v.signs.assign(visit.signs().begin(), visit.signs().end());
    v.notes = qs(visit.notes());
    v.numberOfStockoutExceptions = visit.number_of_stockout_exceptions();
    // Creates the list even when there are no operations. An empty list thus means that the visit
    // was read and had none, while an absent one is what a discarded visit keeps.
    v.countMoneyOperations.emplace();
    for (const auto& op : visit.count_money_operations())
        v.countMoneyOperations->push_back(UICountMoneyOperation::from(op));
    v.aiCounted = visit.ai_counted();

    if (!sources.skipVisitItems) {
        v.items.reserve(static_cast<std::size_t>(visit.items_size()));
        for (const auto& item : visit.items()) {
            std::shared_ptr<const products::Product> product;
            // The message names a SKU, not a product. The product is looked up first because the
            // image id is found on the product; without a product there is no image either.
            if (sources.productsBySkuId)
                product = sources.productsBySkuId->value(item.sku_id());
            std::shared_ptr<const products::ProductImage> image;
            if (product && sources.imagesById)
                image = sources.imagesById->value(product->product_image_id());
            v.items.push_back(UIVisitItem::fromGrpc(item, item.sku_id(), product, image));
        }
    }

    for (const auto& image : visit.images())
        v.photos.emplace_back(uuidTextOf(image.uuid()).value_or(QString()));
    for (const auto& video : visit.video())
        v.videos.push_back(UIVisitVideo::fromGrpc(video));

    // Meters are kept only for vending and food, the collect record for micromarket as well. Other
    // types drop them even when the message has them. The bills, coins and countedMoney set
    // earlier do not depend on the type.
    const bool machine = v.posType == PosType::vending || v.posType == PosType::food;
    if (machine && visit.has_meters())
        v.meters = Meters::fromGrpc(visit.meters());
    if ((machine || v.posType == PosType::micromarket) && visit.has_collect())
        v.collect = Collect::fromGrpc(visit.collect());

    v.warehouse = sources.warehouse;
    v.userAgent = UserAgent::fromGrpc(visit.user_agent());
    return v;
}

QString UIVisit::routeTitle() const
{
    // "Unknown" stands for a missing route only; a route with an empty code gives an empty title.
    return route ? qs(route->code()) : QStringLiteral("Unknown");
}

UIVisit::StatusDay UIVisit::StatusDay::current()
{
    const QDateTime now = Platform::instance().clock().now().toLocalTime();
    StatusDay day;
    // Both ends are built from the local date instead of adding a fixed number of seconds, so a
    // day with a clock change, which is not 24 hours long, still gets the right limits.
    day.midnight = QDateTime(now.date(), QTime(0, 0, 0), Qt::LocalTime).toSecsSinceEpoch();
    day.lastSecond = QDateTime(now.date(), QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch();
    return day;
}

// Reads the clock once per call. Code that goes through many visits can take one StatusDay and
// pass it to the other overload, so that all of them are judged against the same day.
QString UIVisit::uiStatus() const
{
    // Only a started visit asks the clock.
    return uiStatus(startedAt.value_or(0) == 0 ? StatusDay() : StatusDay::current());
}

QString UIVisit::uiStatus(const StatusDay& day) const
{
    const std::int64_t started = startedAt.value_or(0);
    const bool notStarted = started == 0;
    const bool startedToday = !notStarted && started > day.midnight && started < day.lastSecond;
    const bool skipped = status.compare(QLatin1String("skipped"), Qt::CaseInsensitive) == 0;
    const bool completed = status.compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0;

    // The order of the tests decides the text. For deliveries "completed" is tested before the
    // start time, so a delivery completed and started today is "Completed"; any other visit in
    // that state reaches the start test first and is "Now".
    if (posType == PosType::delivery) {
        if (skipped)
            return QStringLiteral("Skipped");
        if (completed)
            return QStringLiteral("Completed");
        if (notStarted)
            return QStringLiteral("Scheduled");
        if (startedToday)
            return QStringLiteral("In Progress");
        return QStringLiteral("Now");
    }
    if (skipped)
        return QStringLiteral("Skipped");
    if (notStarted)
        return QStringLiteral("Scheduled");
    if (startedToday)
        return QStringLiteral("Now");
    if (completed)
        return QStringLiteral("Completed");
    // Reached by a visit that was started on another day and is neither skipped nor completed.
    return QStringLiteral("Not Finished");
}

QStringList UIVisit::divisionValues() const
{
    QStringList out;
    if (!route)
        return out;
    for (const std::string& tag : route->tags()) {
        const QString t = qs(tag);
        if (!t.contains(QLatin1String("Division")))
            continue;
        // Keeps what follows the last colon: "Division:North" has it at index 8, so the text from
        // index 9 is "North". Without a colon lastIndexOf gives -1, and the whole tag is kept from
        // index 0.
        out << t.mid(t.lastIndexOf(QLatin1Char(':')) + 1);
    }
    return out;
}

// Gives the same answer as looking for the value in divisionValues, but works on the raw tags and
// converts only the tail of a division tag, without building a list. The two must follow the same
// rule, or the search and the division chips would disagree.
bool UIVisit::hasDivisionValue(const QString& value) const
{
    if (!route)
        return false;
    for (const std::string& tag : route->tags()) {
        if (tag.find("Division") == std::string::npos)
            continue;
        const std::size_t colon = tag.rfind(':');
        const std::string tail = colon == std::string::npos ? tag : tag.substr(colon + 1);
        if (QString::fromStdString(tail) == value)
            return true;
    }
    return false;
}

// Photos come first, then videos, each as a copy. The result stays valid when the visit changes or
// goes away, but does not follow later changes.
std::vector<std::shared_ptr<const Media>> UIVisit::media() const
{
    std::vector<std::shared_ptr<const Media>> out;
    out.reserve(photos.size() + videos.size());
    for (const auto& p : photos)
        out.push_back(std::make_shared<UIVisitPhoto>(p));
    for (const auto& v : videos)
        out.push_back(std::make_shared<UIVisitVideo>(v));
    return out;
}

namespace {

// Whether the kept copy still stands for the field: the same text (shared, or equal).
bool sameText(const std::optional<QString>& kept, const std::optional<QString>& field)
{
    if (kept.has_value() != field.has_value())
        return false;
    // Both are present or both absent by now, so reading field is allowed once kept is known to be
    // present. Texts that still share their data are equal without comparing characters, which is
    // the usual case for an unchanged visit.
    return !kept || kept->isSharedWith(*field) || *kept == *field;
}

} // namespace

const UIVisit::SearchTexts& UIVisit::searchTexts() const
{
    // Route and customer are compared by pointer, not by content. A changed code or title is
    // noticed only when it arrives in a new object; editing the same object in place would leave
    // the old search text in use.
    if (const auto& kept = searchTexts_; kept && kept->route == route && kept->customer == customer
        && sameText(kept->posCode, posCode) && sameText(kept->posTitle, posTitle) && sameText(kept->title, title))
        return *kept;
    auto made = std::make_shared<SearchTexts>();
    SearchTexts& t = *made;
    // The sources are stored beside the prepared texts because the test above needs them. A new
    // searchable field must be added in three places: the stored source, the comparison and the
    // prepared text.
    t.route = route;
    t.customer = customer;
    t.posCode = posCode;
    t.posTitle = posTitle;
    t.title = title;
    t.routeCode = route ? preparedSearchText(qs(route->code())) : QString();
    t.customerTitle = customer ? preparedSearchText(qs(customer->title())) : QString();
    t.preparedPosCode = posCode ? preparedSearchText(*posCode) : QString();
    t.preparedPosTitle = posTitle ? preparedSearchText(*posTitle) : QString();
    t.preparedTitle = title ? preparedSearchText(*title) : QString();
    // A new object replaces the old one instead of being changed in place, so a copy of the visit
    // that shares the old texts is not affected. References returned earlier must not be kept past
    // a rebuild.
    searchTexts_ = std::move(made);
    return *searchTexts_;
}

QStringList UIVisit::returnCategories(const QString& text, bool) const
{
    QStringList out;
    if (text.isEmpty())
        return out;
    const SearchTexts& t = searchTexts();
    if (route && isContainPrepared(t.routeCode, text))
        out << QStringLiteral("Route");
    if (posCode && isContainPrepared(t.preparedPosCode, text))
        out << QStringLiteral("Code");
    if (posTitle && isContainPrepared(t.preparedPosTitle, text))
        out << QStringLiteral("POS Name");
    if (title && isContainPrepared(t.preparedTitle, text))
        out << QStringLiteral("Location");
    if (customer && isContainPrepared(t.customerTitle, text))
        out << QStringLiteral("Customer");
    // Unlike the other tests, this one needs the whole division value with the same case: "North"
    // matches the tag "Division:North", "Nor" does not.
    if (hasDivisionValue(text))
        out << QStringLiteral("Division");
    return out;
}

std::vector<DefaultCategory> UIVisit::visitDefaultCategories(const QStringList& routesTags)
{
    using C = DefaultCategory;
    // Sort chips return a negative, zero or positive number like a comparison. The status sorts
    // compare the texts alphabetically and by case, which puts "completed" before "pending"; the
    // two completion filters ignore case.
    std::vector<DefaultCategory> chips{
        C::makeSort<UIVisit>(QStringLiteral("Meter O/S: Over first"),
                             [](const UIVisit& a, const UIVisit& b) { return compareOverShort(a.meterOverShort, b.meterOverShort, false); }),
        C::makeSort<UIVisit>(QStringLiteral("Meter O/S: Short First"),
                             [](const UIVisit& a, const UIVisit& b) { return compareOverShort(a.meterOverShort, b.meterOverShort, true); }),
        C::makeSort<UIVisit>(QStringLiteral("Status: Completed First"),
                             [](const UIVisit& a, const UIVisit& b) { return QString::compare(a.status, b.status); }),
        C::makeSort<UIVisit>(QStringLiteral("Status: Pending First"),
                             [](const UIVisit& a, const UIVisit& b) { return QString::compare(b.status, a.status); }),
        C::makeFilter<UIVisit>(QStringLiteral("No DEX"), [](const UIVisit& v) { return !v.noDex; }),
        C::makeFilter<UIVisit>(QStringLiteral("DEX Price Mismatch"), [](const UIVisit& v) { return v.dexPriceMismatch; }),
        C::makeFilter<UIVisit>(QStringLiteral("Slow Sales"), [](const UIVisit& v) { return v.slowSales; }),
        C::makeFilter<UIVisit>(QStringLiteral("Stockout"), [](const UIVisit& v) { return v.stockout; }),
        C::makeFilter<UIVisit>(QStringLiteral("Completed"),
                               [](const UIVisit& v) { return v.status.toLower() == QLatin1String("completed"); }),
        C::makeFilter<UIVisit>(QStringLiteral("Not Completed"),
                               [](const UIVisit& v) { return v.status.toLower() != QLatin1String("completed"); }),
    };
    for (const QString& value : routesTags)
        chips.push_back(C::makeFilter<UIVisit>(QStringLiteral("Division - ") + value,
                                               [value](const UIVisit& v) { return v.divisionValues().contains(value); }));
    return chips;
}

std::vector<DefaultCategory> UIVisit::defaultCategories() const
{
    return visitDefaultCategories(routesTags());
}

void UIVisit::setRoutesTagsSource(std::function<QStringList()> source)
{
    // Replaces the source for every visit at once. Nothing is locked here, so it belongs in the
    // start-up, before other threads ask for chips.
    routesTagsSource() = std::move(source);
}

QStringList UIVisit::routesTags()
{
    const auto& source = routesTagsSource();
    // Calling an empty std::function throws, so without a source there are simply no division
    // chips. The source is asked again on each call, so new tags show up without any reset.
    return source ? source() : QStringList();
}

} // namespace olp
