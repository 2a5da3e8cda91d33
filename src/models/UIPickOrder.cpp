/*
 * Converts pick orders and their lines between messages and the view model, and derives the totals
 * and picking progress from the lines. Lines are made first, each with its product, and then
 * handed to the order together with the point of sale and route. Users are attached to lines after
 * reading, and pickers() depends on that step. Null lines are skipped when writing and counting.
 */
#include "models/UIPickOrder.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "models/ModelText.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"

namespace olp {

namespace {

// The value × 100 on its decimal digits: a fraction of 0.07 gives 7.0, not
// 7.000000000000001.
double percentOfFraction(double fraction)
{
    // Infinity and NaN print without an exponent, so the parsing below would find no 'e' and
    // std::stoi would throw.
    if (!std::isfinite(fraction))
        return fraction * 100;
    char buf[64];
    // Without a precision, std::to_chars writes the shortest digits that read back as the same
    // double, so 0.07 becomes "7e-02".
    auto res = std::to_chars(buf, buf + sizeof buf, fraction, std::chars_format::scientific);
    std::string text(buf, res.ptr);
    const auto e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    // Adding 2 to the exponent multiplies by 100 without binary rounding: "7e-02" becomes "7e0",
    // which reads as 7.0.
    text = text.substr(0, e) + "e" + std::to_string(exponent + 2);
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Lines

UIPickOrderItem UIPickOrderItem::fromGrpc(const pick_orders::PickOrderItem& item, std::shared_ptr<UIProduct> product)
{
    UIPickOrderItem line;
    line.product = std::move(product);
    line.uuid = uuidTextOrNew(item.uuid());
    line.amount = item.amount();
    line.isPinned = item.pinned();
    line.productsSkuId = item.sku_id();
    line.position = qs(item.position());
    line.ads = item.ads();
    line.adjustment = item.has_adjustment() ? percentOfFraction(item.adjustment().value()) : 0.0;
    line.price = item.has_price() ? centsToUnits(item.price().value()) : 0.0;
    line.estimatedBalance = item.estimated_balance().value();
    line.telemetrySales = item.telemetry_sales().value();
    line.originalAmount = item.original_amount().value();
    line.readableLog = qs(item.readable_log());
    line.picked = item.picked();
    // An unset wrapper message reads as its default, so pickedBy holds 0 rather than being absent
    // when nobody is recorded.
    line.pickedBy = item.picked_by().value();
    return line;
}

UIPickOrderItem UIPickOrderItem::fromVisitItem(const visits::VisitItem& item, std::shared_ptr<UIProduct> product)
{
    UIPickOrderItem line;
    line.product = std::move(product);
    // 0 is a recorded quantity and wins over the planned one: addActual 0 with add 5 gives 0,
    // while addActual -1 with add 5 gives 5.
    if (item.add_actual() != -1)
        line.amount = item.add_actual();
    else if (item.add() != -1)
        line.amount = item.add();
    else
        line.amount = 0;
    line.isPinned = true;
    line.productsSkuId = item.sku_id();
    line.position = qs(item.position());
    line.ads = item.ads();
    line.adjustment = 0.0;
    line.price = centsToUnits(item.price().value());
    return line;
}

pick_orders::PickOrderItem UIPickOrderItem::toGrpc() const
{
    pick_orders::PickOrderItem m;
    *m.mutable_uuid() = uuidMessage<pick_orders::UUID>(uuid);
    m.mutable_price()->set_value(unitsToCents(price));
    m.set_amount(amount);
    // A line of SKU 42 without a position is sent as "42", and reading it back gives that text as
    // its position.
    m.set_position(ss(position.isEmpty() ? QString::number(productsSkuId) : position));
    m.set_pinned(isPinned);
    m.set_sku_id(productsSkuId);
    return m;
}

QString UIPickOrderItem::toString() const
{
    return ModelText(QStringLiteral("UIPickOrderItem"))
        .add("isPinned", isPinned)
        .add("amount", amount)
        .add("product", product)
        .add("productsSkuId", productsSkuId)
        .add("position", position)
        .add("ads", ads)
        .add("adjustment", adjustment)
        .add("estimatedBalance", estimatedBalance)
        .add("telemetrySales", telemetrySales)
        .add("originalAmount", originalAmount)
        .add("price", price)
        .add("readableLog", readableLog)
        .str();
}

// ---------------------------------------------------------------------------------------
// Orders

UIPickOrder UIPickOrder::fromGrpc(const pick_orders::PickOrder& order, std::shared_ptr<UIPos> pos,
                                  std::shared_ptr<UIRoute> route, std::vector<UIPickOrderItemPtr> items)
{
    UIPickOrder o;
    o.pos = std::move(pos);
    o.route = std::move(route);
    o.items = std::move(items);
    o.id = order.id();
    o.uuid = uuidTextOrNew(order.uuid());
    o.status = qs(order.status());
    o.locked = order.locked();
    o.orderDate = utcDateTime(order.order_date());
    o.createdAt = utcDateTime(order.created_at());
    // After reading, note holds a value even when the text is empty, so toGrpc() sets it again;
    // visitId below stays absent unless the message has one.
    o.note = qs(order.note());
    if (order.has_visit_id())
        o.visitId = order.visit_id().value();
    return o;
}

pick_orders::PickOrder UIPickOrder::toGrpc() const
{
    // Both checks come before the message is built, because pos and orderDate are dereferenced
    // further down without another test.
    if (!pos)
        throw std::invalid_argument("The pick order has no point of sale");
    if (!orderDate)
        throw std::invalid_argument("The pick order has no order date");
    pick_orders::PickOrder m;
    m.set_id(id);
    *m.mutable_uuid() = uuidMessage<pick_orders::UUID>(uuid);
    m.set_point_of_sale_id(pos->id);
    // A missing route and a route without an id are both written as 0.
    m.set_route_id(route && route->id ? *route->id : 0);
    m.set_status(ss(status));
    *m.mutable_order_date() = toTimestamp(*orderDate);
    m.set_locked(locked);
    if (note)
        m.set_note(ss(*note));
    for (const auto& line : items)
        if (line)
            *m.add_items() = line->toGrpc();
    if (visitId)
        m.mutable_visit_id()->set_value(*visitId);
    return m;
}

int UIPickOrder::totalItems() const
{
    int total = 0;
    for (const auto& line : items)
        if (line)
            total += line->amount;
    return total;
}

// A picked line counts with its full amount; there is no partly picked state.
int UIPickOrder::pickedItems() const
{
    int total = 0;
    for (const auto& line : items)
        if (line && line->picked)
            total += line->amount;
    return total;
}

int UIPickOrder::pickedPercentage() const
{
    // The wider type keeps the multiplication by 100 from overflowing int, which would happen
    // above about 21 million items.
    const long long total = totalItems();
    if (total == 0)
        return 0;
    // Whole-number arithmetic: 29 of 100 is 29 %, where 29.0 / 100 * 100 rounds down to 28.
    const long long scaled = static_cast<long long>(pickedItems()) * 100;
    long long quotient = scaled / total;
    // Integer division cuts toward zero, so a negative inexact result is lowered by one to round
    // down: -100 / 3 gives -33 and becomes -34. For 1 of 3 picked, 100 / 3 stays 33.
    if ((scaled % total != 0) && ((scaled < 0) != (total < 0)))
        --quotient;
    return static_cast<int>(quotient);
}

std::vector<int> UIPickOrder::pickers() const
{
    // Goes by the attached user, not by pickedBy: a line with pickedBy 7 but no picker adds
    // nothing.
    std::vector<int> ids;
    for (const auto& line : items)
        if (line && line->picker)
            ids.push_back(line->picker->id);
    return ids;
}

QStringList UIPickOrder::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    // An empty search text gives no categories, whatever the fields hold. The tests below are
    // independent, so one text can give several names.
    if (text.isEmpty())
        return out;
    if (pos && containsIgnoringCase(pos->code, text))
        out << QStringLiteral("Pos code");
    if (route && containsIgnoringCase(route->code, text))
        out << QStringLiteral("Route code");
    if (containsIgnoringCase(status, text))
        out << QStringLiteral("Status");
    return out;
}

} // namespace olp
