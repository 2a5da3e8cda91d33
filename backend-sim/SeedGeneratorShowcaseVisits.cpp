// The visits of the demo's worked examples: finished and not started ones with their lines,
// meters, DEX files, recorded planograms, pictures, signatures and the driver's device, the
// food machine they are shown at and a warehouse count.
#include "SeedGeneratorShowcase.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>

#include "Reflect.h"

namespace olp::sim::seedgen {

namespace {

// Route 1 gives user 3, route 2 user 4 and route 3 user 5, so the drivers' user ids run on without
// a gap.
int showcaseUserOfRoute(int routeId)
{
    // The driver login drives route 1; the other routes' drivers follow the three logins.
    return routeId == 1 ? 3 : 2 + routeId;
}

// Fills what the finished, not started and warehouse visits have in common. Status, start and
// completion times are left to the caller. The seed owns the returned visit, and the pointer stays
// valid while further visits are added.
visits::Visit* showcaseVisitShell(Showcase& s, const locations::Location& l, std::int64_t start, const std::string& typeOfWork)
{
    auto* v = s.seed.add_visits();
    v->set_id(s.nextVisitId++);
    v->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
    v->set_sku_location_id(l.sku_location_id());
    // A place without a point of sale, such as a warehouse, falls back to route 1 and so to its
    // driver; showcaseWarehouseCount then sets its own user.
    const int route = l.has_point_of_sale() ? l.point_of_sale().route_id().value() : 1;
    v->set_route_id(route);
    v->set_user_id(showcaseUserOfRoute(route));
    v->set_account_id(1);
    v->set_type_of_work(typeOfWork);
    v->set_type_of_work_actual(typeOfWork);
    v->set_sync_status("synced");
    v->mutable_created_at()->set_seconds(start);
    // Twenty minutes after the start, which is two minutes after a finished visit completes. A
    // visit not yet started has to overwrite this.
    v->mutable_updated_at()->set_seconds(start + 1200);
    return v;
}

// Photos, videos and signatures live in the image storage; the seed's pictures are drawn
// in the given colours when the account loads.
void showcaseImage(Showcase& s, const std::string& name, const char* color, const std::string& label)
{
    // The name is the bare uuid text that the callers also build the medium's path from; the path
    // adds the extension, the name does not.
    auto* img = s.seed.add_images();
    img->set_name(name);
    img->set_color(color);
    img->set_label(label);
}

} // namespace

// A finished visit whose lines come from the machine's stock, with its totals.
visits::Visit* showcaseCompletedVisit(Showcase& s, const locations::Location& l, std::int64_t start, const std::string& typeOfWork,
    const std::vector<std::string>& emptiedPositions)
{
    // Each inventory line becomes one visit item, and the sums gathered on the way feed the
    // visit's totals. The showcase functions for meters, DEX, planogram and signature read what is
    // set here, so they have to run afterwards.
    visits::Visit* v = showcaseVisitShell(s, l, start, typeOfWork);
    v->mutable_started_at()->set_seconds(start);
    v->set_status("completed");
    v->mutable_completed_at()->set_seconds(start + 1080);
    int sales = 0, sold = 0, adds = 0, stockouts = 0;
    // With no inventory for the location the visit gets no items and the four sums stay 0, but the
    // totals below are still written.
    if (const locations::LocationV3* inv = s.inventory(l.sku_location_id())) {
        for (const auto& line : inv->inventory()) {
            auto* item = v->add_items();
            item->set_visit_id(v->id());
            item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
            item->set_sku_id(line.sku_id());
            // A sku missing from the index keeps its line; only the product id stays unset.
            if (auto it = s.skus.find(line.sku_id()); it != s.skus.end())
                item->set_product_id(it->second.product->id());
            item->set_position(line.position());
            const bool emptied = std::find(emptiedPositions.begin(), emptiedPositions.end(), line.position()) != emptiedPositions.end();
            // The stock before the visit is today's amount plus up to 5, at least 2 and never
            // above capacity. Amount 4, draw 3 and capacity 6 give 6, not 7.
            const int prev = std::min(line.capacity(), std::max(2, line.amount() + s.rnd(0, 5)));
            // A listed position is forced to 0 and draws no random number, so changing the list
            // also changes how many numbers are drawn. Other slots sell 1 to 5 and stop at 0, so a
            // slot can run empty without being listed.
            const int current = emptied ? 0 : std::max(0, prev - s.rnd(1, 5));
            // Refills up to par and never takes stock out. With prev 6, a draw of 2 and par 5,
            // current is 4, add 1, end 5 and sold 2.
            const int add = std::max(0, line.par() - current);
            item->set_prev(prev);
            item->set_current(current);
            // Here -1 stands for "no separate count", because 0 would be a real quantity. The
            // warehouse count uses the same mark.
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
            // Tests the resulting stock and not the list, so slots emptied by the draw are flagged
            // and counted too.
            if (current == 0)
                item->mutable_exceptions()->set_stockout(true);
            sales += item->product_sales();
            sold += item->qty_sold();
            adds += add;
            stockouts += current == 0 ? 1 : 0;
        }
    }
    v->set_total_product_sales(sales);
    // The money taken differs from the product sales by up to 150 either way, which gives the
    // visit an over or short amount to show.
    v->set_total_actual_sales(sales + s.rnd(-150, 150));
    v->set_total_cashless_sales(sales * 42 / 100);
    // Cash is the remainder, so cash and cashless always add up to the actual sales. Sales of 1000
    // with a draw of 50 give 1050 actual, 420 cashless and 630 cash.
    v->set_total_cash_sales(v->total_actual_sales() - v->total_cashless_sales());
    v->set_total_sal_taxes(sales * 7 / 100);
    v->set_sold_amount(sold);
    v->set_adds(adds);
    v->set_number_of_stockout_exceptions(stockouts);
    v->mutable_filled()->set_to_par_start(0.58);
    // The fill levels are fixed shares, not worked out from the items; a single stockout is enough
    // to lower the end level.
    v->mutable_filled()->set_to_par_end(stockouts > 0 ? 0.94 : 1.0);
    // The visit's own flag needs at least three empty slots, while each empty item carries its
    // flag regardless.
    v->mutable_exceptions()->set_stockout(stockouts > 2);
    // Only this type of work gets a cash bag, a collect part and a money count. Other visits leave
    // collect unset, which showcaseMeters relies on.
    if (typeOfWork == "collect") {
        v->set_cash_bag_number("B" + std::to_string(60000 + v->id()));
        auto* c = v->mutable_collect();
        c->set_visit_id(v->id());
        c->set_actual_sales_bills(v->total_cash_sales() * 8 / 10);
        // Coins take what the rounded-down 80 percent in bills leaves, so both add up to the cash:
        // 630 splits into 504 and 126.
        c->set_actual_sales_coins(v->total_cash_sales() - c->actual_sales_bills());
        c->set_total_actual_sales(v->total_actual_sales());
        c->set_total_product_sales(sales);
        c->set_total_cashless_sales(v->total_cashless_sales());
        // Actual less product sales, which is exactly the random difference drawn above: 1050 -
        // 1000 = 50.
        c->mutable_product_os()->set_value(v->total_actual_sales() - sales);
        auto* op = v->add_count_money_operations();
        // The count repeats the visit's bag number, bills and coins, so it agrees with the collect
        // part. It is dated one day after the visit.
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
    // The difference equals tube cash less expected coins, 4240 - 4275 = -35. These three values
    // have to change together, along with the collect part's copy below.
    m->mutable_coin_mech_os()->set_value(-35);
    m->mutable_expected_coins_in_tubes()->set_value(4275);
    m->mutable_tube_cash()->set_value(4240);
    m->mutable_cash_out()->set_value(1250);
    m->mutable_coinmech_dex_content()->set_value(4240);
    m->mutable_prev_coinmech_dex_content()->set_value(3890);
    m->mutable_cum_vended_cash()->set_value(cumVendedCash);
    // Calling mutable_collect() unasked would create a collect part on a visit that has none, so
    // its presence is checked first.
    if (v->has_collect())
        v->mutable_collect()->mutable_meter_os()->set_value(-35);
}

void showcaseDex(Showcase& s, visits::Visit* v, const locations::Location& l)
{
    // The inventory only decides whether lines are written; their content comes from the visit's
    // items, which must already be filled in.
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
            // Each item adds two records: its position with the price, then its running vend count
            // with that count's value. Price 150 and 200 vends give "PA1*A1*150" and
            // "PA2*200*30000" for slot A1.
            text += "PA1*" + item.position() + "*" + std::to_string(price) + "\nPA2*" + std::to_string(item.dex_cummulative()) + "*"
                + std::to_string(item.dex_cummulative() * price) + "\n";
            total += item.dex_cummulative() * price;
            ++lines;
        }
    }
    // The SE figure counts the records from ST to SE, both included: ST, ID1, CA1, VA1 and SE make
    // five, plus two per item, so ten items give 25. A new fixed record between them must raise
    // the 5.
    text += "VA1*" + std::to_string(total) + "*" + std::to_string(total / 150) + "\nSE*" + std::to_string(lines * 2 + 5) + "*0001\nDXE*1*1\n";
    d->set_data(text);
    d->set_log("read in 3.8 s");
    d->set_remote(false);
    // Four minutes after the start, so started_at has to be set before this is called.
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
    // The planogram is a JSON array of rows, each an array of position names. Text that does not
    // parse yields no rows, and the recorded planogram becomes an empty array.
    const QJsonDocument rows = QJsonDocument::fromJson(QByteArray::fromStdString(l.point_of_sale().planogram()));
    std::map<std::string, bool> stockout;
    // A position without an item is not entered here; the lookup below then yields false and the
    // slot keeps its plain label.
    for (const auto& item : v->items())
        stockout[item.position()] = item.current() == 0;
    QJsonArray recorded;
    for (const auto& row : rows.array()) {
        QJsonArray out;
        for (const auto& cell : row.toArray()) {
            const std::string position = cell.toString().toStdString();
            std::string label = position;
            // The first match wins: a slot left empty on purpose is never marked otherwise, and a
            // mismatched slot shows ":mismatch" even when its stock is 0.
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

void showcasePhotos(Showcase& s, visits::Visit* v, const std::vector<std::pair<const char*, const char*>>& photos)
{
    for (const auto& [kind, color] : photos) {
        // One uuid ties the photo record, its path and the drawn picture together, so it is made
        // once per photo.
        const std::string uuid = newUuid();
        auto* p = v->add_images();
        // Photos, videos and signatures draw from the same counter, so their ids do not clash with
        // one another.
        p->set_id(s.nextMediaId++);
        p->set_name(std::string(kind) + ".jpeg");
        p->mutable_uuid()->set_value(uuidBytesFromText(uuid));
        p->set_ext("jpeg");
        p->set_path(uuid + ".jpeg");
        *p->mutable_visit_uuid() = v->uuid();
        // Counted from the media id, so consecutive photos lie 7 seconds apart: id 12 is taken 384
        // seconds after the start.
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
    // Unlike a photo, whose path is only the file name, a video and a signature store the path
    // with its base in front.
    video->set_path("@images@/static/" + uuid + ".mp4");
    *video->mutable_visit_uuid() = v->uuid();
    video->mutable_created_at()->set_seconds(v->started_at().seconds() + 600);
    video->mutable_updated_at()->set_seconds(v->started_at().seconds() + 600);
    video->set_metadata("{\"duration\":" + std::to_string(seconds) + "}");
    video->set_url("@images@/static");
    // The seed holds no footage; a plain coloured picture is stored under the video's uuid.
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
    // One minute before the end of the visit, so the visit must already have its completion time.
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
    // The raw text repeats the version and the system set above; keep them in step.
    ua->set_raw("RouteDriver/4.12.1 (Android 13; SM-T220)");
}

// A food machine at the hospital, stocked with fresh food, pastry and healthy snacks.
locations::Location* showcaseFoodMachine(Showcase& s)
{
    // The new machine is a copy of this neighbour, so without P2007 none is made and the caller
    // gets null.
    const locations::Location* beside = s.pos("P2007");
    if (!beside)
        return nullptr;
    // The highest ids are found before the copy is added, so the new machine's ids lie one past
    // all existing ones.
    int topSku = 0, topPos = 0;
    for (const auto& l : s.seed.locations()) {
        topSku = std::max(topSku, l.sku_location_id());
        if (l.has_point_of_sale())
            topPos = std::max(topPos, l.point_of_sale().id());
    }
    auto* l = s.seed.add_locations();
    *l = *beside;
    // The copy brings over the neighbour's site and route; everything that identifies a machine
    // has to be replaced from here on, or two locations would share it.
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
    // The copied list must be emptied first, since adding would only append to the neighbour's
    // types.
    p->clear_product_types();
    p->add_product_types(locations::Snack);
    p->clear_commission_subsidy_id();
    p->clear_pay_to_customer_id();
    p->mutable_created_at()->set_seconds(s.today - 150 * kShowcaseDay);
    p->mutable_updated_at()->set_seconds(s.today - 12 * kShowcaseDay);
    QJsonArray rows;
    auto* inv = s.seed.add_inventories();
    inv->set_sku_location_id(l->sku_location_id());
    // Four rows A to D of five slots each, 20 in all; the row letter comes from the index in this
    // list.
    const std::vector<std::pair<int, int>> shelves = {{6, 5}, {6, 5}, {5, 5}, {8, 5}}; // family index, slots
    std::map<int, int> usedOfFamily;
    for (std::size_t r = 0; r < shelves.size(); ++r) {
        QJsonArray row;
        for (int c = 1; c <= shelves[r].second; ++c) {
            const std::string position = std::string(1, static_cast<char>('A' + r)) + std::to_string(c);
            row.append(QString::fromStdString(position));
            const int family = shelves[r].first;
            // The counter runs on across rows of the same family, so row B continues with the
            // products after those of row A instead of starting over.
            const int pi = s.productIndexOfFamily(family, usedOfFamily[family]++);
            const auto& product = s.seed.products(pi);
            auto* line = inv->add_inventory();
            line->set_sku_id(product.skus(0).id());
            line->set_position(position);
            line->set_capacity(family == 6 ? 6 : 10);
            line->set_par(family == 6 ? 5 : 8);
            // Between 1 and par, so the machine starts with no empty slot.
            line->set_amount(s.rnd(1, line->par()));
            line->set_price(product.price());
            line->set_cum_vends(s.rnd(150, 1800));
            line->set_ads(s.rnd(5, 25) / 10.0);
            line->mutable_restock()->set_value(2);
        }
        rows.append(row);
    }
    // Built from the same position names as the inventory lines, so every planogram slot has its
    // stock line.
    p->set_planogram(QJsonDocument(rows).toJson(QJsonDocument::Compact).toStdString());
    return l;
}

visits::Visit* showcaseNotStartedVisit(Showcase& s, const locations::Location& l, std::int64_t created, const std::string& typeOfWork)
{
    visits::Visit* v = showcaseVisitShell(s, l, created, typeOfWork);
    v->set_status("incomplete");
    // Replaces the shell's later time, as nothing has happened to the visit since it was created.
    // Start and completion times stay unset.
    v->mutable_updated_at()->set_seconds(created);
    return v;
}

// A stock count in the main warehouse: a visit at a place that is no point of sale.
void showcaseWarehouseCount(Showcase& s, std::int64_t start)
{
    const locations::Location* warehouse = nullptr;
    for (const auto& l : s.seed.locations())
        if (l.has_warehouse() && l.warehouse().id() == 1)
            warehouse = &l;
    const locations::LocationV3* stock = warehouse ? s.inventory(warehouse->sku_location_id()) : nullptr;
    // Without warehouse 1 or its stock there is nothing to count, and no visit is added.
    if (!stock)
        return;
    visits::Visit* v = showcaseVisitShell(s, *warehouse, start, "inventory");
    v->set_route_id(1);
    v->set_user_id(8);
    v->set_inventory(true);
    v->set_status("completed");
    v->mutable_started_at()->set_seconds(start);
    v->mutable_completed_at()->set_seconds(start + 2 * kShowcaseHour);
    // Counts the first 14 stock lines, or fewer if the warehouse holds fewer.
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

} // namespace olp::sim::seedgen
