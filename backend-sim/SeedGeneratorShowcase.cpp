// The demo account's worked examples: the visits, machines, pick orders and delivery
// orders that show every part of the visit page and of delivery planning at least once.
// They are added on top of the generated account and refer to its points of sale by
// code, so the demo file and the generator agree on them.
#include "SeedGenerator.h"

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include "Reflect.h"

namespace olp::sim {

namespace {

constexpr std::int64_t kShowcaseDay = 86400;
constexpr std::int64_t kShowcaseHour = 3600;

struct ShowcaseSku {
    const products::Product* product = nullptr;
    const products::ProductSku* sku = nullptr;
};

struct Showcase {
    explicit Showcase(olp_sim::Seed& account) : seed(account) {}
    olp_sim::Seed& seed;
    std::int64_t today = 0; // UTC midnight of the anchor date
    std::mt19937 rng{20240216};
    std::map<int, ShowcaseSku> skus;
    int nextVisitId = 1;
    int nextDexId = 1;
    int nextInvoiceId = 1;
    int nextPickOrderId = 1;
    int nextDeliveryOrderId = 1;
    int nextMediaId = 1;

    int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    int priceOf(int skuId) const
    {
        auto it = skus.find(skuId);
        if (it == skus.end())
            return 0;
        if (it->second.sku->has_price())
            return it->second.sku->price().value();
        return it->second.product->price() * std::max(1, it->second.sku->conversion_factor());
    }

    locations::Location* pos(const std::string& code)
    {
        for (auto& l : *seed.mutable_locations())
            if (l.has_point_of_sale() && l.point_of_sale().code() == code)
                return &l;
        return nullptr;
    }

    const locations::LocationV3* inventory(int skuLocationId) const
    {
        for (const auto& inv : seed.inventories())
            if (inv.sku_location_id() == skuLocationId)
                return &inv;
        return nullptr;
    }

    // The nth pick among the family's active products, striding through them so that
    // neighbouring picks differ in brand and kind.
    int productIndexOfFamily(int familyIndex, int nth) const
    {
        std::vector<int> members;
        for (int i = 0; i < seed.products_size(); ++i)
            if (seed.products(i).product_family_id() == familyIndex + 1 && seed.products(i).active())
                members.push_back(i);
        if (members.empty())
            return 0;
        return members[static_cast<std::size_t>(nth * 7) % members.size()];
    }
};

template <class Field>
int showcaseMaxId(const Field& records)
{
    int top = 0;
    for (const auto& r : records)
        top = std::max(top, static_cast<int>(r.id()));
    return top;
}

std::string showcaseDay(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

int showcaseUserOfRoute(int routeId)
{
    // The driver login drives route 1; the other routes' drivers follow the three logins.
    return routeId == 1 ? 3 : 2 + routeId;
}

visits::Visit* showcaseVisitShell(Showcase& s, const locations::Location& l, std::int64_t start, const std::string& typeOfWork)
{
    auto* v = s.seed.add_visits();
    v->set_id(s.nextVisitId++);
    v->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
    v->set_sku_location_id(l.sku_location_id());
    const int route = l.has_point_of_sale() ? l.point_of_sale().route_id().value() : 1;
    v->set_route_id(route);
    v->set_user_id(showcaseUserOfRoute(route));
    v->set_account_id(1);
    v->set_type_of_work(typeOfWork);
    v->set_type_of_work_actual(typeOfWork);
    v->set_sync_status("synced");
    v->mutable_created_at()->set_seconds(start);
    v->mutable_updated_at()->set_seconds(start + 1200);
    return v;
}

// A finished visit whose lines come from the machine's stock, with its totals.
visits::Visit* showcaseCompletedVisit(Showcase& s, const locations::Location& l, std::int64_t start, const std::string& typeOfWork,
    const std::vector<std::string>& emptiedPositions = {})
{
    visits::Visit* v = showcaseVisitShell(s, l, start, typeOfWork);
    v->mutable_started_at()->set_seconds(start);
    v->set_status("completed");
    v->mutable_completed_at()->set_seconds(start + 1080);
    int sales = 0, sold = 0, adds = 0, stockouts = 0;
    if (const locations::LocationV3* inv = s.inventory(l.sku_location_id())) {
        for (const auto& line : inv->inventory()) {
            auto* item = v->add_items();
            item->set_visit_id(v->id());
            item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
            item->set_sku_id(line.sku_id());
            if (auto it = s.skus.find(line.sku_id()); it != s.skus.end())
                item->set_product_id(it->second.product->id());
            item->set_position(line.position());
            const bool emptied = std::find(emptiedPositions.begin(), emptiedPositions.end(), line.position()) != emptiedPositions.end();
            const int prev = std::min(line.capacity(), std::max(2, line.amount() + s.rnd(0, 5)));
            const int current = emptied ? 0 : std::max(0, prev - s.rnd(1, 5));
            const int add = std::max(0, line.par() - current);
            item->set_prev(prev);
            item->set_current(current);
            item->set_current_actual(-1);
            item->set_add(add);
            item->set_add_actual(-1);
            item->set_end(current + add);
            item->set_qty_sold(prev - current);
            item->mutable_price()->set_value(line.price());
            item->set_product_sales(item->qty_sold() * line.price());
            item->mutable_par()->set_value(line.par());
            item->mutable_capacity()->set_value(line.capacity());
            item->set_ads(line.ads());
            item->set_dex_price(line.price());
            item->set_dex_cummulative(line.cum_vends());
            if (current == 0)
                item->mutable_exceptions()->set_stockout(true);
            sales += item->product_sales();
            sold += item->qty_sold();
            adds += add;
            stockouts += current == 0 ? 1 : 0;
        }
    }
    v->set_total_product_sales(sales);
    v->set_total_actual_sales(sales + s.rnd(-150, 150));
    v->set_total_cashless_sales(sales * 42 / 100);
    v->set_total_cash_sales(v->total_actual_sales() - v->total_cashless_sales());
    v->set_total_sal_taxes(sales * 7 / 100);
    v->set_sold_amount(sold);
    v->set_adds(adds);
    v->set_number_of_stockout_exceptions(stockouts);
    v->mutable_filled()->set_to_par_start(0.58);
    v->mutable_filled()->set_to_par_end(stockouts > 0 ? 0.94 : 1.0);
    v->mutable_exceptions()->set_stockout(stockouts > 2);
    if (typeOfWork == "collect") {
        v->set_cash_bag_number("B" + std::to_string(60000 + v->id()));
        auto* c = v->mutable_collect();
        c->set_visit_id(v->id());
        c->set_actual_sales_bills(v->total_cash_sales() * 8 / 10);
        c->set_actual_sales_coins(v->total_cash_sales() - c->actual_sales_bills());
        c->set_total_actual_sales(v->total_actual_sales());
        c->set_total_product_sales(sales);
        c->set_total_cashless_sales(v->total_cashless_sales());
        c->mutable_product_os()->set_value(v->total_actual_sales() - sales);
        auto* op = v->add_count_money_operations();
        op->set_cash_bag_number(v->cash_bag_number());
        op->set_bills(c->actual_sales_bills());
        op->set_coins(c->actual_sales_coins());
        op->set_uuid(newUuid());
        op->set_route_id(v->route_id());
        op->set_user_id(1);
        op->mutable_timestamp()->set_seconds(start + kShowcaseDay);
        op->mutable_created_at()->set_seconds(start + kShowcaseDay);
    }
    return v;
}

void showcaseMeters(visits::Visit* v, int cumVendedCash)
{
    auto* m = v->mutable_meters();
    m->mutable_coin_mech_os()->set_value(-35);
    m->mutable_expected_coins_in_tubes()->set_value(4275);
    m->mutable_tube_cash()->set_value(4240);
    m->mutable_cash_out()->set_value(1250);
    m->mutable_coinmech_dex_content()->set_value(4240);
    m->mutable_prev_coinmech_dex_content()->set_value(3890);
    m->mutable_cum_vended_cash()->set_value(cumVendedCash);
    if (v->has_collect())
        v->mutable_collect()->mutable_meter_os()->set_value(-35);
}

void showcaseDex(Showcase& s, visits::Visit* v, const locations::Location& l)
{
    const locations::LocationV3* inv = s.inventory(l.sku_location_id());
    auto* d = s.seed.add_dex_files();
    d->set_id(s.nextDexId++);
    d->set_uuid(newUuid());
    d->set_serial_number(l.point_of_sale().serial_number());
    std::string text = "DXS*9252131001*VA*V0/6*1\nST*001*0001\nID1*" + d->serial_number() + "*GF5*6014\nCA1*VC*7000\n";
    int total = 0, lines = 0;
    if (inv) {
        for (const auto& item : v->items()) {
            const int price = item.dex_price();
            text += "PA1*" + item.position() + "*" + std::to_string(price) + "\nPA2*" + std::to_string(item.dex_cummulative()) + "*"
                + std::to_string(item.dex_cummulative() * price) + "\n";
            total += item.dex_cummulative() * price;
            ++lines;
        }
    }
    text += "VA1*" + std::to_string(total) + "*" + std::to_string(total / 150) + "\nSE*" + std::to_string(lines * 2 + 5) + "*0001\nDXE*1*1\n";
    d->set_data(text);
    d->set_log("read in 3.8 s");
    d->set_remote(false);
    d->mutable_created_at()->set_seconds(v->started_at().seconds() + 240);
    d->mutable_updated_at()->set_seconds(v->started_at().seconds() + 240);
    v->set_dex_file_id(d->id());
}

// The slots as the driver recorded them: every position of the machine's planogram,
// marked ":stockout" where the slot was found empty and ":mismatch" where another
// product stood in it; "-" for a slot left empty on purpose.
void showcasePlanogram(visits::Visit* v, const locations::Location& l, const std::vector<std::string>& mismatches,
    const std::string& emptySlot)
{
    const QJsonDocument rows = QJsonDocument::fromJson(QByteArray::fromStdString(l.point_of_sale().planogram()));
    std::map<std::string, bool> stockout;
    for (const auto& item : v->items())
        stockout[item.position()] = item.current() == 0;
    QJsonArray recorded;
    for (const auto& row : rows.array()) {
        QJsonArray out;
        for (const auto& cell : row.toArray()) {
            const std::string position = cell.toString().toStdString();
            std::string label = position;
            if (position == emptySlot)
                label = "-";
            else if (std::find(mismatches.begin(), mismatches.end(), position) != mismatches.end())
                label += ":mismatch";
            else if (stockout[position])
                label += ":stockout";
            out.append(QString::fromStdString(label));
        }
        recorded.append(out);
    }
    v->set_actual_planogram(QJsonDocument(recorded).toJson(QJsonDocument::Compact).toStdString());
    v->set_hasactualplanogram(true);
}

// Photos, videos and signatures live in the image storage; the seed's pictures are drawn
// in the given colours when the account loads.
void showcaseImage(Showcase& s, const std::string& name, const char* color, const std::string& label)
{
    auto* img = s.seed.add_images();
    img->set_name(name);
    img->set_color(color);
    img->set_label(label);
}

void showcasePhotos(Showcase& s, visits::Visit* v, const std::vector<std::pair<const char*, const char*>>& photos)
{
    for (const auto& [kind, color] : photos) {
        const std::string uuid = newUuid();
        auto* p = v->add_images();
        p->set_id(s.nextMediaId++);
        p->set_name(std::string(kind) + ".jpeg");
        p->mutable_uuid()->set_value(uuidBytesFromText(uuid));
        p->set_ext("jpeg");
        p->set_path(uuid + ".jpeg");
        *p->mutable_visit_uuid() = v->uuid();
        p->mutable_created_at()->set_seconds(v->started_at().seconds() + 300 + p->id() * 7);
        p->mutable_updated_at()->set_seconds(p->created_at().seconds());
        p->set_url("@images@/static");
        p->set_kind(kind);
        showcaseImage(s, uuid, color, std::string("Visit photo: ") + kind);
    }
}

void showcaseVideo(Showcase& s, visits::Visit* v, const std::string& name, int seconds)
{
    const std::string uuid = newUuid();
    auto* video = v->add_video();
    video->set_id(s.nextMediaId++);
    video->set_name(name);
    video->mutable_uuid()->set_value(uuidBytesFromText(uuid));
    video->set_ext("mp4");
    video->set_path("@images@/static/" + uuid + ".mp4");
    *video->mutable_visit_uuid() = v->uuid();
    video->mutable_created_at()->set_seconds(v->started_at().seconds() + 600);
    video->mutable_updated_at()->set_seconds(v->started_at().seconds() + 600);
    video->set_metadata("{\"duration\":" + std::to_string(seconds) + "}");
    video->set_url("@images@/static");
    showcaseImage(s, uuid, "#455a64", "Visit video");
}

void showcaseSign(Showcase& s, visits::Visit* v, const std::string& signer)
{
    const std::string uuid = newUuid();
    auto* sign = v->add_signs();
    sign->set_id(s.nextMediaId++);
    sign->set_name("signature.jpeg");
    sign->mutable_uuid()->set_value(uuidBytesFromText(uuid));
    sign->set_ext("jpeg");
    sign->set_path("@images@/static/" + uuid + ".jpeg");
    *sign->mutable_visit_uuid() = v->uuid();
    sign->mutable_created_at()->set_seconds(v->completed_at().seconds() - 60);
    sign->mutable_updated_at()->set_seconds(v->completed_at().seconds() - 60);
    sign->set_metadata("{\"signer\":\"" + signer + "\"}");
    showcaseImage(s, uuid, "#263238", "Signature of " + signer);
}

void showcaseUserAgent(visits::Visit* v)
{
    auto* ua = v->mutable_user_agent();
    ua->set_client_name("Route Driver");
    ua->set_client_version("4.12.1");
    ua->set_system("Android 13");
    ua->set_raw("RouteDriver/4.12.1 (Android 13; SM-T220)");
}

// A food machine at the hospital, stocked with fresh food, pastry and healthy snacks.
locations::Location* showcaseFoodMachine(Showcase& s)
{
    const locations::Location* beside = s.pos("P2007");
    if (!beside)
        return nullptr;
    int topSku = 0, topPos = 0;
    for (const auto& l : s.seed.locations()) {
        topSku = std::max(topSku, l.sku_location_id());
        if (l.has_point_of_sale())
            topPos = std::max(topPos, l.point_of_sale().id());
    }
    auto* l = s.seed.add_locations();
    *l = *beside;
    l->set_sku_location_id(topSku + 1);
    auto* p = l->mutable_point_of_sale();
    p->set_id(topPos + 1);
    p->set_sku_location_id(l->sku_location_id());
    p->set_kind(enums::FOOD);
    p->set_code("P" + std::to_string(2000 + p->id()));
    p->set_title("Fox Hollow Hospital Fresh");
    p->set_machine("Fresh food 5-wide");
    p->set_serial_number("SN" + std::to_string(881000 + p->id()));
    p->set_has_dex(true);
    p->clear_product_types();
    p->add_product_types(locations::Snack);
    p->clear_commission_subsidy_id();
    p->clear_pay_to_customer_id();
    p->mutable_created_at()->set_seconds(s.today - 150 * kShowcaseDay);
    p->mutable_updated_at()->set_seconds(s.today - 12 * kShowcaseDay);
    QJsonArray rows;
    auto* inv = s.seed.add_inventories();
    inv->set_sku_location_id(l->sku_location_id());
    const std::vector<std::pair<int, int>> shelves = {{6, 5}, {6, 5}, {5, 5}, {8, 5}}; // family index, slots
    std::map<int, int> usedOfFamily;
    for (std::size_t r = 0; r < shelves.size(); ++r) {
        QJsonArray row;
        for (int c = 1; c <= shelves[r].second; ++c) {
            const std::string position = std::string(1, static_cast<char>('A' + r)) + std::to_string(c);
            row.append(QString::fromStdString(position));
            const int family = shelves[r].first;
            const int pi = s.productIndexOfFamily(family, usedOfFamily[family]++);
            const auto& product = s.seed.products(pi);
            auto* line = inv->add_inventory();
            line->set_sku_id(product.skus(0).id());
            line->set_position(position);
            line->set_capacity(family == 6 ? 6 : 10);
            line->set_par(family == 6 ? 5 : 8);
            line->set_amount(s.rnd(1, line->par()));
            line->set_price(product.price());
            line->set_cum_vends(s.rnd(150, 1800));
            line->set_ads(s.rnd(5, 25) / 10.0);
            line->mutable_restock()->set_value(2);
        }
        rows.append(row);
    }
    p->set_planogram(QJsonDocument(rows).toJson(QJsonDocument::Compact).toStdString());
    return l;
}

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

visits::Visit* showcaseNotStartedVisit(Showcase& s, const locations::Location& l, std::int64_t created, const std::string& typeOfWork)
{
    visits::Visit* v = showcaseVisitShell(s, l, created, typeOfWork);
    v->set_status("incomplete");
    v->mutable_updated_at()->set_seconds(created);
    return v;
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

// A stock count in the main warehouse: a visit at a place that is no point of sale.
void showcaseWarehouseCount(Showcase& s, std::int64_t start)
{
    const locations::Location* warehouse = nullptr;
    for (const auto& l : s.seed.locations())
        if (l.has_warehouse() && l.warehouse().id() == 1)
            warehouse = &l;
    const locations::LocationV3* stock = warehouse ? s.inventory(warehouse->sku_location_id()) : nullptr;
    if (!stock)
        return;
    visits::Visit* v = showcaseVisitShell(s, *warehouse, start, "inventory");
    v->set_route_id(1);
    v->set_user_id(8);
    v->set_inventory(true);
    v->set_status("completed");
    v->mutable_started_at()->set_seconds(start);
    v->mutable_completed_at()->set_seconds(start + 2 * kShowcaseHour);
    for (int k = 0; k < std::min(14, stock->inventory_size()); ++k) {
        const auto& line = stock->inventory(k);
        auto* item = v->add_items();
        item->set_visit_id(v->id());
        item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
        item->set_sku_id(line.sku_id());
        if (auto it = s.skus.find(line.sku_id()); it != s.skus.end()) {
            item->set_product_id(it->second.product->id());
            item->mutable_price()->set_value(it->second.product->price());
            item->set_dex_price(it->second.product->price());
        }
        item->set_position(line.position());
        item->set_prev(line.amount());
        const int counted = std::max(0, line.amount() + (k % 5 == 2 ? -3 : k % 7 == 4 ? 2 : 0));
        item->set_current(line.amount());
        item->set_current_actual(k % 3 == 0 ? counted : -1);
        item->set_add_actual(-1);
        item->set_end(counted);
        if (counted == 0)
            item->mutable_exceptions()->set_stockout(true);
    }
    v->set_notes("Quarterly count of aisle A");
}

} // namespace

void addDemoShowcase(olp_sim::Seed* seedOut)
{
    Showcase s(*seedOut);
    const QDate anchor = QDate::fromString(QString::fromStdString(seedOut->anchor_date()), QStringLiteral("yyyy-MM-dd"));
    s.today = QDateTime(anchor.isValid() ? anchor : QDate(2024, 1, 15), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    for (const auto& p : s.seed.products())
        for (const auto& sku : p.skus())
            s.skus[sku.id()] = ShowcaseSku{&p, &sku};
    s.nextVisitId = showcaseMaxId(s.seed.visits()) + 1;
    s.nextDexId = showcaseMaxId(s.seed.dex_files()) + 1;
    s.nextInvoiceId = showcaseMaxId(s.seed.invoices()) + 1;
    s.nextPickOrderId = showcaseMaxId(s.seed.pick_orders()) + 1;
    s.nextDeliveryOrderId = showcaseMaxId(s.seed.delivery_orders()) + 1;
    locations::Location* snack = s.pos("P2002");
    locations::Location* market = s.pos("P2011");
    locations::Location* pantry = s.pos("P2017");
    locations::Location* history = s.pos("P2001");
    if (!snack || !market || !pantry || !history)
        return; // not the demo account
    const std::int64_t t = s.today;

    // A collect at a snack machine with everything a visit can carry.
    {
        visits::Visit* v = showcaseCompletedVisit(s, *snack, t - 2 * kShowcaseDay + 15 * kShowcaseHour + 600, "collect", {"A2", "C4", "E1"});
        for (auto& item : *v->mutable_items())
            if (item.position() == "B3" || item.position() == "D5") {
                item.set_dex_price(item.price().value() + 25);
                item.mutable_exceptions()->set_dex_price_mismatch(true);
            }
        v->mutable_exceptions()->set_dex_price_mismatch(true);
        v->mutable_exceptions()->set_stockout(true);
        showcaseMeters(v, 1482650);
        showcaseDex(s, v, *snack);
        showcasePlanogram(v, *snack, {"B3", "D5"}, "F6");
        showcasePhotos(s, v, {{"before", "#8d6e63"}, {"after", "#43a047"}, {"coil", "#1565c0"}});
        showcaseVideo(s, v, "coil-check.mp4", 42);
        showcaseSign(s, v, "Reese Kinsley");
        showcaseSign(s, v, "Avery Calloway");
        showcaseUserAgent(v);
        v->set_notes("Coil B3 replaced; door gasket worn, order a new one");
    }

    // A food machine: a full service yesterday and a collect earlier in the week.
    if (locations::Location* food = showcaseFoodMachine(s)) {
        visits::Visit* earlier = showcaseCompletedVisit(s, *food, t - 4 * kShowcaseDay + 16 * kShowcaseHour, "collect");
        showcaseMeters(earlier, 96310);
        showcaseDex(s, earlier, *food);
        visits::Visit* v = showcaseCompletedVisit(s, *food, t - kShowcaseDay + 16 * kShowcaseHour + 1200, "service", {"A3", "B1"});
        for (auto& item : *v->mutable_items())
            if (item.position() == "C2") {
                item.set_spoiled(2);
                item.set_removed(1);
            }
        v->set_spoiled(2);
        v->set_removed(1);
        showcaseMeters(v, 98775);
        showcaseDex(s, v, *food);
        showcasePlanogram(v, *food, {"D4"}, "");
        showcasePhotos(s, v, {{"before", "#ef6c00"}, {"after", "#7cb342"}});
        showcaseSign(s, v, "Quinn Halloran");
        showcaseUserAgent(v);
        v->set_notes("Two sandwiches past date pulled");
    }

    // A micromarket service with the counted cash and two photos.
    {
        visits::Visit* v = showcaseCompletedVisit(s, *market, t - 2 * kShowcaseDay + 17 * kShowcaseHour + 300, "service");
        auto* c = v->mutable_collect();
        c->set_visit_id(v->id());
        c->set_actual_sales_bills(v->total_cash_sales() * 7 / 10);
        c->set_actual_sales_coins(v->total_cash_sales() - c->actual_sales_bills());
        c->set_total_actual_sales(v->total_actual_sales());
        c->set_total_product_sales(v->total_product_sales());
        c->set_total_cashless_sales(v->total_cashless_sales());
        c->mutable_product_os()->set_value(v->total_actual_sales() - v->total_product_sales());
        showcasePhotos(s, v, {{"shelves", "#26a69a"}, {"cooler", "#4fc3f7"}});
        showcaseUserAgent(v);
    }

    // A delivery with its invoice sent to three recipients and signed for.
    {
        visits::Visit* v = showcaseCompletedVisit(s, *pantry, t - 3 * kShowcaseDay + 13 * kShowcaseHour + 2400, "delivery");
        // What is delivered is what is sold.
        int sold = 0;
        for (auto& item : *v->mutable_items()) {
            item.set_current(item.prev());
            item.set_add(2 + static_cast<int>(item.sku_id() % 4));
            item.set_end(item.current() + item.add());
            item.mutable_price()->set_value(s.priceOf(item.sku_id()));
            item.set_qty_sold(item.add());
            item.set_product_sales(item.add() * item.price().value());
            item.clear_exceptions();
            sold += item.add();
        }
        v->set_sold_amount(sold);
        v->set_number_of_stockout_exceptions(0);
        v->mutable_exceptions()->set_stockout(false);
        int adds = 0;
        for (const auto& item : v->items())
            adds += item.add();
        v->set_adds(adds);
        const int customer = pantry->position().customer_id();
        const std::string domain = std::to_string(customer) + ".customer.example";
        showcaseInvoice(s, v, customer, {"ap@" + domain, "frontdesk@" + domain, "facilities@" + domain}, "Left with the front desk");
        showcaseSign(s, v, "Jordan Lockhart");
        showcaseUserAgent(v);
    }

    showcaseWarehouseCount(s, t - 3 * kShowcaseDay + 21 * kShowcaseHour);

    // Four months of weekly visits at one machine, the older ones before the demo week.
    for (int week = 0; week < 16; ++week) {
        const std::int64_t start = t - (9 + week * 7) * kShowcaseDay + 14 * kShowcaseHour + (week % 3) * 900;
        visits::Visit* v = showcaseCompletedVisit(s, *history, start, week % 2 ? "service" : "collect");
        if (week % 2 == 0)
            showcaseDex(s, v, *history);
    }

    // The day's work: pick orders for today, with and without a visit, and visits that
    // have not started, with and without a pick order; one planned for tomorrow.
    if (locations::Location* l = s.pos("P2009")) {
        pick_orders::PickOrder* po = showcasePickOrder(s, *l, t, "planned", "Restock cups; check coil C4", 8);
        visits::Visit* v = showcaseNotStartedVisit(s, *l, t + 12 * kShowcaseHour, "service");
        v->mutable_pick_order_id()->set_value(po->id());
        po->mutable_visit_id()->set_value(v->id());
    }
    if (locations::Location* l = s.pos("P2012"))
        showcaseNotStartedVisit(s, *l, t + 12 * kShowcaseHour + 1800, "collect");
    if (locations::Location* l = s.pos("P2020"))
        showcasePickOrder(s, *l, t, "new", "", 8);
    if (locations::Location* l = s.pos("P2050"))
        showcasePickOrder(s, *l, t, "new", "Deliver before 10 am", 6);
    if (locations::Location* l = s.pos("P2028")) {
        // Today's delivery already under way carries its pick order.
        pick_orders::PickOrder* po = showcasePickOrder(s, *l, t, "picked", "", 6);
        for (auto& v : *s.seed.mutable_visits())
            if (v.sku_location_id() == l->sku_location_id() && v.status() == "incomplete" && v.started_at().seconds() >= t) {
                v.mutable_pick_order_id()->set_value(po->id());
                po->mutable_visit_id()->set_value(v.id());
                break;
            }
    }
    if (locations::Location* l = s.pos("P2005")) {
        visits::Visit* v = showcaseNotStartedVisit(s, *l, t + kShowcaseDay + 12 * kShowcaseHour, "service");
        for (const auto& po : s.seed.pick_orders())
            if (po.point_of_sale_id() == l->point_of_sale().id() && po.order_date().seconds() == t + kShowcaseDay)
                v->mutable_pick_order_id()->set_value(po.id());
    }

    // Next orders of delivery points of sale: one pending, one discarded.
    showcaseDeliveryOrder(s, *pantry, "pending", 4, t - kShowcaseDay + 19 * kShowcaseHour);
    if (locations::Location* l = s.pos("P2028"))
        showcaseDeliveryOrder(s, *l, "Discarded", 3, t - 2 * kShowcaseDay + 18 * kShowcaseHour);

    // Each point of sale knows its last finished visit.
    for (auto& l : *s.seed.mutable_locations()) {
        if (!l.has_point_of_sale())
            continue;
        const visits::Visit* last = nullptr;
        for (const auto& v : s.seed.visits())
            if (v.sku_location_id() == l.sku_location_id() && v.status() == "completed"
                && (!last || v.started_at().seconds() > last->started_at().seconds()))
                last = &v;
        if (!last)
            continue;
        l.mutable_point_of_sale()->mutable_last_visit_id()->set_value(last->id());
        l.mutable_point_of_sale()->mutable_last_visited_at()->set_seconds(last->started_at().seconds());
    }
}

} // namespace olp::sim
