/*
 * Converts the backend's protobuf messages for commission rules, statements and recalculation
 * tasks into Qt models, and turns edited rules back into messages. For a rule the caller first
 * builds the lines, then passes them to the rule's fromGrpc; on the way back the rule's toGrpc
 * calls toGrpc on its lines. Statements and tasks are converted in one direction, resolving ids
 * through maps that the caller must fill beforehand, and an id the maps lack is tolerated. Some
 * enumeration texts serve as wire format, so the text functions and the parsers have to change
 * together. The one state kept between calls is the mutex-guarded set of status texts already
 * reported.
 */
#include "models/UICommissionSubsidy.h"

#include "models/Money.h"

#include <mutex>

#include <QSet>

#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

// ---------------------------------------------------------------------------------------
// Enumerations

QString toString(CommissionSubsidyType v)
{
    // There is no default label, so a compiler with switch warnings enabled can point out an
    // enumerator added without a case. The return after the switch gives a null QString for a
    // value outside the enumeration. The other overloads and saleTypeText follow the same pattern.
    switch (v) {
    case CommissionSubsidyType::commission:
        return QStringLiteral("CommissionSubsidyType.commission");
    case CommissionSubsidyType::subsidy:
        return QStringLiteral("CommissionSubsidyType.subsidy");
    }
    return {};
}

QString toString(CommissionSubsidyItemSaleType v)
{
    switch (v) {
    case CommissionSubsidyItemSaleType::vending:
        return QStringLiteral("CommissionSubsidyItemSaleType.vending");
    case CommissionSubsidyItemSaleType::market:
        return QStringLiteral("CommissionSubsidyItemSaleType.market");
    case CommissionSubsidyItemSaleType::delivery:
        return QStringLiteral("CommissionSubsidyItemSaleType.delivery");
    case CommissionSubsidyItemSaleType::all:
        return QStringLiteral("CommissionSubsidyItemSaleType.all");
    }
    return {};
}

QString toString(CommissionSubsidyItemRateType v)
{
    switch (v) {
    case CommissionSubsidyItemRateType::percentage:
        return QStringLiteral("CommissionSubsidyItemRateType.percentage");
    case CommissionSubsidyItemRateType::perUnitAmount:
        return QStringLiteral("CommissionSubsidyItemRateType.perUnitAmount");
    }
    return {};
}

QString toString(CommissionSubsidyItemType v)
{
    switch (v) {
    case CommissionSubsidyItemType::all:
        return QStringLiteral("CommissionSubsidyItemType.all");
    case CommissionSubsidyItemType::product:
        return QStringLiteral("CommissionSubsidyItemType.product");
    case CommissionSubsidyItemType::productFamily:
        return QStringLiteral("CommissionSubsidyItemType.productFamily");
    }
    return {};
}

QString toString(RecalculationTaskStatus v)
{
    switch (v) {
    case RecalculationTaskStatus::queued:
        return QStringLiteral("RecalculationTaskStatus.queued");
    case RecalculationTaskStatus::inProgress:
        return QStringLiteral("RecalculationTaskStatus.inProgress");
    case RecalculationTaskStatus::completed:
        return QStringLiteral("RecalculationTaskStatus.completed");
    case RecalculationTaskStatus::failed:
        return QStringLiteral("RecalculationTaskStatus.failed");
    case RecalculationTaskStatus::unknown:
        return QStringLiteral("RecalculationTaskStatus.unknown");
    }
    return {};
}

// UICommissionSubsidyItem::toGrpc sends this text and returnCategories searches it, so rewording
// it for display also changes what the backend receives. Lower-cased, each text must stay one that
// saleTypeFromString accepts, or a line would not survive a round trip: market goes out as
// "Micromarket" and is recognised as "micromarket".
QString saleTypeText(CommissionSubsidyItemSaleType v)
{
    switch (v) {
    case CommissionSubsidyItemSaleType::vending:
        return QStringLiteral("Vending");
    case CommissionSubsidyItemSaleType::market:
        return QStringLiteral("Micromarket");
    case CommissionSubsidyItemSaleType::delivery:
        return QStringLiteral("Delivery");
    case CommissionSubsidyItemSaleType::all:
        return QStringLiteral("All");
    }
    return {};
}

// The counterpart of the comparison in UICommissionSubsidyItem::fromGrpc, which is case-sensitive:
// "PerUnitAmount" must be spelled identically in both places, or per-unit lines would come back as
// percentages.
QString rateTypeWireText(CommissionSubsidyItemRateType v)
{
    return v == CommissionSubsidyItemRateType::perUnitAmount ? QStringLiteral("PerUnitAmount")
                                                             : QStringLiteral("Percentage");
}

// Kept apart from the wire text, so these words can change without affecting messages. A search is
// matched against "Rate" for a percentage line, not against "Percentage".
QString rateTypeSearchText(CommissionSubsidyItemRateType v)
{
    return v == CommissionSubsidyItemRateType::perUnitAmount ? QStringLiteral("Value Per Item") : QStringLiteral("Rate");
}

// ---------------------------------------------------------------------------------------
// Rule lines

UICommissionSubsidyItem UICommissionSubsidyItem::fromGrpc(const commissions_subsidies::CommissionSubsidyItem& item,
                                                          const std::shared_ptr<UIProduct>& product,
                                                          const std::optional<products::ProductFamily>& productFamily)
{
    UICommissionSubsidyItem line;
    line.id = item.id();
    line.commissionSubsidyId = item.commission_subsidy_id();
    // The raw text is kept only when parsing fails, so that toGrpc can return a value this client
    // does not understand. An empty text is not such a case: it parses as market.
    const QString saleText = qs(item.sale_type());
    line.saleType = saleTypeFromString(saleText);
    if (!line.saleType)
        line.unknownSaleTypeText_ = saleText;
    // Any text other than the exact "PerUnitAmount", an empty one included, reads as a percentage,
    // and toGrpc then writes "Percentage".
    line.rateType = item.rate_type() == "PerUnitAmount" ? CommissionSubsidyItemRateType::perUnitAmount
                                                        : CommissionSubsidyItemRateType::percentage;
    line.active = item.active();
    // The order decides the result: the type starts as all, a product changes it, and a family
    // tested last overrides the product. With both given, itemType is productFamily while the
    // product is still stored.
    line.itemType = CommissionSubsidyItemType::all;
    if (product) {
        line.itemType = CommissionSubsidyItemType::product;
        line.product = product->toGrpc();
    }
    if (productFamily) {
        line.itemType = CommissionSubsidyItemType::productFamily;
        line.productFamily = productFamily;
    }
    // Assigning the value makes the optional engaged even for 0, so a line read from a message has
    // a rate and passes the rate test in UICommissionSubsidy::toGrpc. A new line has none until
    // one is set.
    line.rate = item.rate();
    const QString kindText = qs(item.kind());
    line.type = typeFromString(kindText);
    if (!line.type)
        line.unknownKindText_ = kindText;
    return line;
}

std::optional<CommissionSubsidyItemSaleType> UICommissionSubsidyItem::saleTypeFromString(const QString& text)
{
    // A proto3 string field that was never set reads as empty, so this default covers messages
    // without a sale type. Such a line is written back with the explicit text "Micromarket".
    if (text.isEmpty())
        return CommissionSubsidyItemSaleType::market;
    const QString lower = text.toLower();
    if (lower == QLatin1String("micromarket"))
        return CommissionSubsidyItemSaleType::market;
    if (lower == QLatin1String("delivery"))
        return CommissionSubsidyItemSaleType::delivery;
    if (lower == QLatin1String("vending"))
        return CommissionSubsidyItemSaleType::vending;
    if (lower == QLatin1String("all"))
        return CommissionSubsidyItemSaleType::all;
    return std::nullopt;
}

std::optional<CommissionSubsidyType> UICommissionSubsidyItem::typeFromString(const QString& text)
{
    // The same treatment as for sale types: an unset kind becomes a commission, and toGrpc then
    // writes "Commission" explicitly.
    if (text.isEmpty())
        return CommissionSubsidyType::commission;
    const QString lower = text.toLower();
    if (lower == QLatin1String("commission"))
        return CommissionSubsidyType::commission;
    if (lower == QLatin1String("subsidy"))
        return CommissionSubsidyType::subsidy;
    return std::nullopt;
}

commissions_subsidies::CommissionSubsidyItem UICommissionSubsidyItem::toGrpc() const
{
    commissions_subsidies::CommissionSubsidyItem m;
    m.set_id(id);
    m.set_commission_subsidy_id(commissionSubsidyId);
    // A known sale type takes precedence over the text saved while reading, so choosing one in the
    // editor replaces the unknown text without having to clear it. If neither is present the field
    // stays empty, which reads back as market.
    if (saleType)
        m.set_sale_type(ss(saleTypeText(*saleType)));
    else if (unknownSaleTypeText_)
        m.set_sale_type(ss(*unknownSaleTypeText_));
    m.set_rate_type(ss(rateTypeWireText(rateType)));

    // The item type is derived from the ids and not from the itemType member, so changing that
    // member alone has no effect on the message. Id -1 counts as no restriction and is sent as 0.
    // For example, product 7 with family -1 writes "Product", product id 7 and family id 0;
    // product -1 without a family writes "All" and two zeros.
    const bool hasFamily = productFamily && productFamily->id() != -1;
    const bool hasProduct = product && product->id() != -1;
    if (hasFamily)
        m.set_item_type("ProductFamily");
    else if (hasProduct)
        m.set_item_type("Product");
    else
        m.set_item_type("All");
    m.set_product_id(hasProduct ? product->id() : 0);
    m.set_product_family_id(hasFamily ? productFamily->id() : 0);

    if (rate)
        m.set_rate(*rate);
    // As with the sale type, the parsed kind wins and the saved text is used only while the kind
    // is absent.
    if (type)
        m.set_kind(*type == CommissionSubsidyType::subsidy ? "Subsidy" : "Commission");
    else if (unknownKindText_)
        m.set_kind(ss(*unknownKindText_));
    return m;
}

QStringList UICommissionSubsidyItem::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    // An empty search text gives no categories, whatever isContain would answer for it.
    if (text.isEmpty())
        return out;
    if (isContain(rateTypeSearchText(rateType), text))
        out << QStringLiteral("Rate type");
    // A line whose sale type was not recognised is skipped here; its saved wire text is not
    // searched.
    if (saleType && isContain(saleTypeText(*saleType), text))
        out << QStringLiteral("Sale type");
    return out;
}

// ---------------------------------------------------------------------------------------
// Rules

UICommissionSubsidy UICommissionSubsidy::fromGrpc(const commissions_subsidies::CommissionSubsidy& rule,
                                                  std::vector<UICommissionSubsidyItemPtr> items,
                                                  std::vector<locations::PointOfSale> pointsOfSale)
{
    UICommissionSubsidy out;
    out.id = rule.id();
    out.name = qs(rule.name());
    out.code = qs(rule.code());
    out.description = qs(rule.description());
    out.notes = qs(rule.notes());
    out.active = rule.active();
    // Reading value() without a presence check is valid in protobuf: an unset wrapper yields its
    // default instance. This differs from the member default of backoutTax, which is true for a
    // rule created locally.
    out.backoutTax = rule.backout_tax().value();
    out.backoutCost = rule.backout_cost().value();
    out.items = std::move(items);
    out.pointsOfSale = std::move(pointsOfSale);
    return out;
}

commissions_subsidies::CommissionSubsidy UICommissionSubsidy::toGrpc() const
{
    commissions_subsidies::CommissionSubsidy m;
    m.set_id(id);
    m.set_name(ss(name));
    m.set_code(ss(code));
    m.set_description(ss(description));
    m.set_notes(ss(notes));
    // Calling the mutable accessor creates the wrapper, so false is sent as an explicit value and
    // not as an absent field. A rule read without these fields therefore goes back with both
    // present and false.
    m.mutable_backout_tax()->set_value(backoutTax);
    m.mutable_backout_cost()->set_value(backoutCost);
    // Null lines and lines still without a rate are dropped, so an unfinished editor row does not
    // reach the backend. A rate of 0 is a value and is kept: lines with rates 5, none and 0
    // produce two items. The points of sale are not part of the message.
    for (const auto& line : items)
        if (line && line->rate)
            *m.add_items() = line->toGrpc();
    return m;
}

QStringList UICommissionSubsidy::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(name, text))
        out << QStringLiteral("Name");
    if (isContain(code, text))
        out << QStringLiteral("Code");
    for (const auto& pos : pointsOfSale)
        if (isContain(qs(pos.code()), text) || isContain(qs(pos.title()), text))
            out << QStringLiteral("POS");
    return out;
}

// ---------------------------------------------------------------------------------------
// Pay-to customers and statements

UIPayToCustomer UIPayToCustomer::fromGrpc(const commissions_subsidies::PayToCustomer& customer)
{
    // The previous period's total is optional in the message; its absence becomes 0.0, so
    // afterwards it cannot be told apart from a real total of zero.
    UIPayToCustomer out;
    out.id = customer.id();
    out.numPos = customer.num_pos();
    out.totalCommission = customer.total_commission();
    out.lastPeriodTotalCommission =
        customer.has_last_period_total_commission() ? customer.last_period_total_commission().value() : 0.0;
    out.commissionPeriod = qs(customer.commission_period());
    out.paymentMethod = qs(customer.payment_method());
    out.title = qs(customer.title());
    return out;
}

UICommissionStatementItem UICommissionStatementItem::fromGrpc(const commissions_subsidies::CommissionStatementItem& item,
                                                              const commissions_subsidies::CommissionSubsidyItem* commissionLine,
                                                              std::shared_ptr<UIPos> pos)
{
    // The parameter is accepted but has no influence on the result, so a null pointer is fine
    // here.
    Q_UNUSED(commissionLine);
    UICommissionStatementItem out;
    out.commissionItemId = item.commission_item_id();
    out.pointOfSaleId = item.point_of_sale_id();
    // Owed in whole cents, halves away from zero: the lines of a statement add up to its total.
    out.amountOwned = roundHalfAwayFromZero(item.amount_owned(), 2);
    out.unitsSold = item.units_sold();
    out.revenueBasis = item.revenue_basis();
    out.salesTax = item.sales_tax();
    out.commissionBasis = item.commission_basis();
    out.commissionBackout = item.commission_backout();
    out.pos = std::move(pos);
    return out;
}

QDateTime UICommissionStatement::nowLocal()
{
    // Both period members use this as their default initialiser, so constructing a statement reads
    // the platform clock twice, and the two defaults may differ slightly.
    return platform().clock().now();
}

std::optional<QDateTime> UICommissionStatement::localDate(const commissions_subsidies::Date& date)
{
    // Starting from 1 January and adding offsets, instead of building the date directly, is what
    // lets out-of-range parts roll over. 30 February 2024 becomes 1 February plus 29 days, which
    // is 1 March. Zero parts roll backwards: month 0 and day 0 of 2024 give 30 November 2023.
    // QDate has no year 0, so a message without a year stops at the validity check.
    const QDate first(date.year(), 1, 1);
    if (!first.isValid())
        return std::nullopt;
    const QDate day = first.addMonths(date.month() - 1).addDays(date.day() - 1);
    if (!day.isValid())
        return std::nullopt;
    return QDateTime(day, QTime(0, 0), Qt::LocalTime);
}

UICommissionStatement UICommissionStatement::fromGrpc(
    const commissions_subsidies::CommissionStatement& statement,
    const std::map<int, commissions_subsidies::CommissionSubsidyItem>& commissionLinesById,
    const std::map<int, std::shared_ptr<UIPos>>& posById)
{
    UICommissionStatement out;
    // A date that cannot be converted leaves the construction-time value in place, so the period
    // members hold a date either way.
    if (auto start = localDate(statement.period_start()))
        out.periodStart = *start;
    if (auto end = localDate(statement.period_end()))
        out.periodEnd = *end;
    out.payToCustomerId = statement.pay_to_customer_id();
    out.id = statement.id();
    out.adjustment = statement.adjustment();
    out.adjustmentNote = qs(statement.adjustment_note());
    out.items.reserve(static_cast<std::size_t>(statement.items_size()));
    for (const auto& item : statement.items()) {
        // A failed lookup passes a null pointer and the item is still appended, so the statement
        // keeps the message's number and order of lines. Code that shows a line must expect pos to
        // be null.
        auto line = commissionLinesById.find(item.commission_item_id());
        auto pos = posById.find(item.point_of_sale_id());
        out.items.push_back(UICommissionStatementItem::fromGrpc(
            item, line == commissionLinesById.end() ? nullptr : &line->second,
            pos == posById.end() ? nullptr : pos->second));
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// Recalculation tasks

RecalculationTaskStatus RecalculationTaskItem::statusFromString(const QString& text)
{
    // Lower-casing makes the comparison independent of the backend's capitals: "InProgress" and
    // "inprogress" both give inProgress.
    const QString lower = text.toLower();
    if (lower == QLatin1String("queued"))
        return RecalculationTaskStatus::queued;
    if (lower == QLatin1String("inprogress"))
        return RecalculationTaskStatus::inProgress;
    if (lower == QLatin1String("completed"))
        return RecalculationTaskStatus::completed;
    if (lower == QLatin1String("failed"))
        return RecalculationTaskStatus::failed;
    // Shared by all callers and threads, hence the mutex. The set is keyed by the text as
    // received, so two spellings that differ in case are reported separately.
    static std::mutex reportedMutex;
    static QSet<QString> reported;
    bool first = false;
    {
        std::lock_guard lock(reportedMutex);
        // The cap of 100 distinct texts bounds the memory and the log output; once it is reached,
        // further new texts still return unknown but are no longer logged.
        if (reported.size() < 100 && !reported.contains(text)) {
            reported.insert(text);
            first = true;
        }
    }
    // Logging happens after the lock is released, so a slow logger does not hold up other threads
    // parsing a status. The text is cut to 100 characters for the log only.
    if (first)
        logger().addToLog(QStringLiteral("Unknown recalculation task status \"") + text.left(100) + QStringLiteral("\""));
    return RecalculationTaskStatus::unknown;
}

RecalculationTaskItem RecalculationTaskItem::fromGrpc(const visits::RecalculateSalesTask& task,
                                                      const std::map<int, std::shared_ptr<UIPos>>& posById,
                                                      const std::map<int, std::shared_ptr<UICustomer>>& customersById)
{
    RecalculationTaskItem out;
    out.id = task.id();
    out.createdAt = localDateTime(task.created_at());
    // The presence of a customer id decides, not whether it can be resolved. With an id that the
    // map lacks, customer stays null and the task's point-of-sale ids are still not read, so both
    // members may end up empty.
    if (task.has_customer_id()) {
        auto customer = customersById.find(task.customer_id().value());
        if (customer != customersById.end())
            out.customer = customer->second;
    } else {
        for (int posId : task.point_of_sale_ids()) {
            auto pos = posById.find(posId);
            if (pos != posById.end() && pos->second)
                out.pos.push_back(pos->second);
        }
    }
    out.status = statusFromString(qs(task.status()));
    return out;
}

} // namespace olp
