#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "models/CategorySearchable.h"
#include "models/UIEnums.h"
#include "products.pb.h"
#include "routes.pb.h"
#include "visits.pb.h"

// A visit of a driver to a point of sale (or a warehouse) and the records that hang off it.

namespace olp {

class UIInvoice;
class UILocation;
class UIPos;
class UIRoute;
class UIVisit;

// The message maps a visit is built with; the same shape as the backend client's caches,
// so a cache's map can be handed in as it is.
using ProductsBySkuId = OrderedMap<int, std::shared_ptr<const products::Product>>;
using ProductImagesById = OrderedMap<int, std::shared_ptr<const products::ProductImage>>;

// One product line of a visit.
class UIVisitItem {
public:
    std::optional<QString> uuid;
    int visitId = 0;
    int price = 0; // cents
    int add = 0;
    std::optional<int> addActual;
    int current = 0;
    std::optional<int> currentActual;
    int prev = 0;
    int spoiled = 0;
    int removed = 0;
    int end = 0;
    int capacity = 0;
    int par = 0;
    int variance = 0;
    QString position;
    std::shared_ptr<const products::Product> product;
    std::shared_ptr<const products::ProductImage> productImage;
    std::optional<int> skuId;
    double ads = 0.0;
    int qtySold = 0;
    double productSales = 0.0; // currency units
    int dexPrice = 0;          // cents
    bool stockout = false;
    bool dexPriceMismatch = false;
    int bringbacks = 0;
    bool edited = false;

    // A line read from the backend; skuId, product and image as the caller looked them up.
    static UIVisitItem fromGrpc(const visits::VisitItem& item, std::optional<int> skuId,
                                std::shared_ptr<const products::Product> product = nullptr,
                                std::shared_ptr<const products::ProductImage> productImage = nullptr);
    // A new, empty line with a new random UUID, belonging to the visit when one is given.
    static UIVisitItem fromVisit(const UIVisit* visit = nullptr);
    // A line made from an inventory line of the point of sale; no UUID.
    static UIVisitItem fromInventory(const locations::InventoryV2& inventory,
                                     std::shared_ptr<const products::Product> product = nullptr);

    bool hasExceptions() const { return dexPriceMismatch || stockout; }
};

// A photo or a video of a visit; pages show one list of them and tell them apart by type.
class Media {
public:
    virtual ~Media() = default;
    QString uuid;
    MediaType type() const { return type_; }

protected:
    explicit Media(MediaType type) : type_(type) {}

private:
    MediaType type_;
};

class UIVisitPhoto : public Media {
public:
    UIVisitPhoto() : Media(MediaType::photo) {}
    explicit UIVisitPhoto(QString uuidText) : Media(MediaType::photo) { uuid = std::move(uuidText); }
};

class UIVisitVideo : public Media {
public:
    UIVisitVideo() : Media(MediaType::video) {}

    int id = 0;
    QString name;
    QString path;
    // "m:s" of the "duration" seconds in the message's metadata; "" when the metadata
    // holds no such number.
    QString duration;

    static UIVisitVideo fromGrpc(const visits::VisitVideo& video);
};

// Minutes and seconds, each in the locale's number format without leading zeros
// (45 gives "0:45", 125 gives "2:5").
QString durationToString(std::int64_t seconds);

// One counting of a cash bag.
class UICountMoneyOperation : public CategorySearchable {
public:
    QString cashBagNumber;
    int coins = 0;
    int bills = 0;
    QString log;
    QString uuid;
    int routeId = 0;
    // The route of routeId; set by the money room.
    std::shared_ptr<const routes::Route> route;
    QDateTime timestamp; // UTC

    static UICountMoneyOperation from(const visits::CountOperation& operation);

    // "Bag Number".
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
};

// The meter readings of a vending or food machine: money in cents, the cumulative vended
// cash as the machine's raw meter value; none where the message carries no reading.
struct Meters {
    std::optional<int> coinMechOs;
    std::optional<int> expectedCoinsInTubes;
    std::optional<int> tubeCash;
    std::optional<int> cashOut;
    std::optional<int> coinMechDexContent;
    std::optional<int> prevCoinMechDexContent;
    std::optional<int> cumVendedCash;

    static Meters fromGrpc(const visits::VisitMeters& meters);
};

// The collection figures of a machine or market visit, in cents.
struct Collect {
    int actualSalesBills = 0;
    int actualSalesCoins = 0;
    std::optional<int> expectedCoins;
    std::optional<int> expectedBills;
    int totalCashlessSales = 0;

    static Collect fromGrpc(const visits::Collect& collect);
};

// The client that recorded the visit.
struct UserAgent {
    QString clientName;
    QString clientVersion;
    QString system;
    QString raw;

    static UserAgent fromGrpc(const visits::UserAgent& userAgent);

    // None when raw is blank. Otherwise name and version (and system with fullInfo) when
    // that text is not blank, else raw.
    std::optional<QString> clientInfo(bool fullInfo = false) const;
};

// What the caller has looked up for the visit; everything may be absent.
struct UIVisitSources {
    const ProductsBySkuId* productsBySkuId = nullptr;
    const ProductImagesById* imagesById = nullptr;
    std::shared_ptr<const customers::Customer> customer;
    const locations::PointOfSale* pointOfSale = nullptr;
    std::shared_ptr<UIInvoice> invoice;
    std::optional<QString> title;
    std::shared_ptr<const routes::Route> route;
    std::shared_ptr<UILocation> location;
    bool skipVisitItems = false;
    // A list entry leaves the recorded planogram unread: only a visit's own page shows it.
    bool skipActualPlanogram = false;
    std::shared_ptr<const locations::Warehouse> warehouse;
};

class UIVisit : public CategorySearchable {
public:
    using Sources = UIVisitSources;

    int id = 0;
    // No UUID bytes: a visit not stored on the backend yet.
    bool isNew = true;
    QString uuid;
    // Seconds since the epoch; 0 when the event has not happened.
    std::optional<std::int64_t> createdAt;
    std::optional<std::int64_t> completedAt;
    std::optional<std::int64_t> startedAt;
    // The day a visit not yet started is planned for (seconds); set by the operations page.
    std::int64_t plannedDate = 0;
    int skuLocationId = 0;
    std::optional<int> posId = 0;
    int customerLocationId = 0;
    int routeId = 0;
    std::optional<int> taxAreaId;
    std::shared_ptr<const routes::Route> route;
    std::optional<QString> posCode = QString();
    std::optional<QString> posTitle = QString();
    std::optional<QString> title = QString();
    std::optional<locations::BillTo> billTo;
    QString cashBagNumber;
    // As sent by the backend; compared lower-cased.
    QString status;
    int dexFileId = 0;
    std::optional<double> refunds; // currency units
    std::optional<double> change;  // currency units
    bool noDex = false;
    bool slowSales = false;
    bool stockout = false;
    bool dexPriceMismatch = false;
    std::optional<double> meterOverShort;   // currency units
    std::optional<double> productOverShort; // currency units
    std::optional<double> dexOverShort;     // currency units
    double totalProductSales = 0.0;
    double totalActualSales = 0.0;
    double totalCashlessSales = 0.0;
    double totalCashSales = 0.0;
    double countedMoney = 0.0;
    std::optional<int> bills; // cents
    std::optional<int> coins; // cents
    int totalSalTaxes = 0;    // cents
    int adds = 0;
    int estimatedBringbacks = 0;
    int spoiled = 0;
    int removed = 0;
    // The rows of the planogram as found at the visit.
    std::vector<QStringList> actualPlanogram;
    std::optional<PosType> posType;
    bool hasActualPlanogram = false;
    QString typeOfWork;
    QString typeOfWorkActual;
    double filledToParEnd = 0.0;
    double filledToParStart = 0.0;
    QString refId;
    std::shared_ptr<const customers::Customer> customer;
    std::shared_ptr<UIInvoice> invoice;
    std::vector<visits::VisitSign> signs;
    // "Low Sales $…" / "High Sales $…", added by the operations page.
    QStringList exceptionTexts;
    std::shared_ptr<UILocation> location;
    int pickOrderId = 0;
    QString pickOrderStatus;
    // The visit's rank among its point of sale's visits of one local day (1 for the
    // earliest); none for a visit alone on its day.
    std::optional<int> visitNumber;
    QString notes;
    std::optional<int> numberOfStockoutExceptions;
    std::optional<std::vector<UICountMoneyOperation>> countMoneyOperations;
    bool aiCounted = false;
    std::vector<UIVisitItem> items;
    std::vector<UIVisitPhoto> photos;
    std::vector<UIVisitVideo> videos;
    std::optional<Meters> meters;
    std::optional<Collect> collect;
    std::shared_ptr<const locations::Warehouse> warehouse;
    std::optional<UserAgent> userAgent;

    UIVisit() = default;

    // A discarded visit gives a reduced visit (no items, dates 0, isNew true). An actual
    // planogram text that is not rows of texts is logged and read as no rows; a point of
    // sale's fields stay absent without one.
    static UIVisit from(const visits::Visit& visit, const Sources& sources = {});

    static UIVisitType getVisitType(const QString& typeOfWork) { return visitTypeFromText(typeOfWork); }
    UIVisitType type() const { return getVisitType(typeOfWork); }
    UIVisitType typeActual() const { return getVisitType(typeOfWorkActual); }
    // The route's code, "Unknown" without a route.
    QString routeTitle() const;
    // "Skipped", "Completed", "Scheduled", "In Progress", "Now" or "Not Finished", against
    // the current day of the clock.
    QString uiStatus() const;
    // The bounds of a local day in seconds since the epoch: its midnight and its last second.
    struct StatusDay {
        std::int64_t midnight = 0;
        std::int64_t lastSecond = 0;
        // The clock's current local day.
        static StatusDay current();
    };
    // The same against that day (many visits judged against one reading of the clock).
    QString uiStatus(const StatusDay& day) const;
    // The values of the route's "Division" tags (the part after the last ":").
    QStringList divisionValues() const;
    // Whether one of those values is exactly `value`.
    bool hasDivisionValue(const QString& value) const;
    // Photos then videos, as one list.
    std::vector<std::shared_ptr<const Media>> media() const;

    // "Route", "Code", "POS Name", "Location", "Customer", "Division".
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    // The ten fixed chips and one "Division - " chip per route tag of the operations page.
    std::vector<DefaultCategory> defaultCategories() const override;
    static std::vector<DefaultCategory> visitDefaultCategories(const QStringList& routesTags);

    // Where the route tags of the operations page come from (the visits bloc sets it; none
    // gives no division chips).
    static void setRoutesTagsSource(std::function<QStringList()> source);
    static QStringList routesTags();

private:
    // The searched texts as the search compares them, made at the first search and made
    // again when one of the fields they come from was replaced.
    struct SearchTexts {
        std::shared_ptr<const routes::Route> route;
        std::shared_ptr<const customers::Customer> customer;
        std::optional<QString> posCode;
        std::optional<QString> posTitle;
        std::optional<QString> title;
        QString routeCode;
        QString customerTitle;
        QString preparedPosCode;
        QString preparedPosTitle;
        QString preparedTitle;
    };
    const SearchTexts& searchTexts() const;
    // Made at the first search only (most visits are never searched); a copy shares it
    // until one of them makes its own.
    mutable std::shared_ptr<const SearchTexts> searchTexts_;
};

// One stop of the operations page's stop view.
struct UIVisitStop {
    QString routeTitle;
    QString customerTitle = QStringLiteral("Unknown");
    QString title;
    QDateTime date;
    double amount = 0.0; // currency units
    std::int64_t duration = 0; // seconds
    std::vector<std::shared_ptr<UIVisit>> visits;
};

// The visits of a list are shared with the workers that group, total and sort a long
// one. The few figures a saved visit changes in place are written on the UI thread under
// this lock's exclusive side; a worker reads the visits under its shared side, so a save
// waits at most for the one grouping or sort under way.
std::shared_mutex& visitFiguresLock();

// The totals panel of the operations page; amounts in currency units.
struct VisitsTotal {
    int visits = 0;
    int completed = 0;
    // Units summed over many visits: 64 bits, as the sums pass what one visit can hold.
    long long adds = 0;
    long long estimatedBringbacks = 0;
    int exceptions = 0;
    long long spoiled = 0;
    long long removed = 0;
    double averageVisitTime = 0; // seconds
    double totalSales = 0;
    double countedMoney = 0;
    int collectVisits = 0;
    int bagsFilled = 0;
    double cashlessSales = 0;
};

// The sales thresholds of the exceptions view.
struct UIVisitExceptionFilter {
    int lowSales = 10;
    int highSales = 1000;
};

// A delivery being planned for a point of sale from the operations page.
struct PlannedDelivery {
    QString uuid;
    QString status;
    QDateTime date;
    std::shared_ptr<UIRoute> route;
    std::shared_ptr<UIPos> pos;
    std::vector<UIVisitItem> items;
    QString note;
    // false: "Schedule Delivery"; true: "Create Invoice" (the delivery is completed at once).
    bool createInvoice = false;
};

} // namespace olp
