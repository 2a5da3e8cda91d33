// The orders of the demo's worked examples: pick orders, delivery orders and an invoice.
#include "SeedGeneratorShowcase.h"

#include <algorithm>

#include <QDateTime>
#include <QTimeZone>

#include "Reflect.h"

namespace olp::sim::seedgen {

namespace {

std::string showcaseDay(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

} // namespace

pick_orders::PickOrder* showcasePickOrder(Showcase& s, const locations::Location& l, std::int64_t day, const std::string& status,
    const std::string& note, int lines)
{
    auto* po = s.seed.add_pick_orders();
    po->set_id(s.nextPickOrderId++);
    po->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
    po->set_point_of_sale_id(l.point_of_sale().id());
    po->set_route_id(l.point_of_sale().route_id().value());
    po->set_status(status);
    po->set_note(note);
    po->mutable_order_date()->set_seconds(day);
    po->mutable_planned_date()->set_seconds(day);
    po->mutable_warehouse_id()->set_value(l.point_of_sale().has_warehouse_id() ? l.point_of_sale().warehouse_id().value() : 1);
    po->mutable_created_at()->set_seconds(day - 14 * kShowcaseHour);
    po->mutable_updated_at()->set_seconds(day - 13 * kShowcaseHour);
    int total = 0;
    if (const locations::LocationV3* inv = s.inventory(l.sku_location_id())) {
        for (int k = 0; k < std::min(lines, inv->inventory_size()); ++k) {
            const auto& line = inv->inventory(k);
            auto* item = po->add_items();
            item->set_id(po->id() * 100 + k + 1);
            item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
            item->set_sku_id(line.sku_id());
            item->set_position(line.position());
            item->set_amount(std::max(1, line.par() - line.amount()));
            item->mutable_original_amount()->set_value(item->amount());
            item->mutable_estimated_balance()->set_value(line.amount());
            item->mutable_telemetry_sales()->set_value(static_cast<int>(line.ads() * 3));
            item->set_ads(line.ads());
            item->mutable_price()->set_value(s.priceOf(line.sku_id()) > 0 && l.point_of_sale().kind() == enums::DELIVERY
                    ? s.priceOf(line.sku_id())
                    : line.price());
            item->set_pinned(k % 4 == 1);
            total += item->amount();
        }
    }
    po->set_total_items(total);
    return po;
}

void showcaseDeliveryOrder(Showcase& s, const locations::Location& l, const std::string& status, int lines, std::int64_t created)
{
    auto* d = s.seed.add_delivery_orders();
    d->set_id(s.nextDeliveryOrderId++);
    d->set_uuid(newUuid());
    d->set_point_of_sale_id(l.point_of_sale().id());
    d->set_status(status);
    d->mutable_created_at()->set_seconds(created);
    d->mutable_updated_at()->set_seconds(created);
    const locations::LocationV3* inv = s.inventory(l.sku_location_id());
    for (int k = 0; inv && k < std::min(lines, inv->inventory_size()); ++k) {
        const auto& line = inv->inventory(k * 2);
        auto* item = d->add_items();
        item->set_id(d->id() * 100 + k + 1);
        item->set_uuid(newUuid());
        item->set_sku_id(line.sku_id());
        item->set_amount(2 + k % 3);
        item->set_price(s.priceOf(line.sku_id()));
        item->mutable_created_at()->set_seconds(created);
    }
}

void showcaseInvoice(Showcase& s, visits::Visit* v, int customerId, const std::vector<std::string>& recipients, const std::string& note)
{
    auto* inv = s.seed.add_invoices();
    inv->set_id(s.nextInvoiceId++);
    inv->set_uuid(newUuid());
    inv->set_visit_id(v->id());
    inv->set_customer_id(customerId);
    int subtotal = 0;
    for (const auto& item : v->items()) {
        auto* ii = inv->add_items();
        ii->set_id(inv->id() * 100 + inv->items_size());
        ii->set_sku_id(item.sku_id());
        ii->set_qty(item.add());
        ii->set_price(item.price().value());
        ii->set_amount(static_cast<std::int64_t>(item.add()) * item.price().value());
        subtotal += item.add() * item.price().value();
    }
    inv->set_subtotal(subtotal);
    inv->set_tax(subtotal * 7 / 100);
    inv->set_amount(inv->subtotal() + inv->tax());
    inv->set_unpaid_amount(inv->amount());
    inv->set_invoice_date(showcaseDay(v->started_at().seconds()));
    inv->mutable_invoice_timestamp()->set_seconds(v->completed_at().seconds());
    inv->mutable_created_at()->set_seconds(v->completed_at().seconds());
    inv->set_sent(true);
    inv->set_email_status("sent");
    inv->set_note(note);
    for (const auto& r : recipients)
        inv->add_recipients(r);
    auto* vi = v->mutable_invoice();
    vi->set_id(inv->id());
    vi->set_uuid(inv->uuid());
    vi->set_customer_id(customerId);
    vi->set_amount(inv->amount());
    vi->set_tax(inv->tax());
    vi->set_subtotal(inv->subtotal());
    vi->set_sent(true);
    vi->set_note(note);
    for (const auto& r : recipients)
        vi->add_recipients(r);
    *vi->mutable_created_at() = inv->created_at();
    v->set_total_product_sales(subtotal);
    v->set_total_actual_sales(inv->amount());
    v->set_total_cashless_sales(0);
    v->set_total_cash_sales(0);
}

} // namespace olp::sim::seedgen
