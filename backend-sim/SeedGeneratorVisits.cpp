// The visits of a generated account with their DEX files and invoices, the money room's
// unassigned bags, the DEX providers and a sales recalculation.
#include "SeedGeneratorState.h"

#include <algorithm>
#include <map>

namespace olp::sim::seedgen {

namespace {

// Spreads visits over the points of sale and the past days by index arithmetic, then derives each
// visit's sales, cash and taxes from its item lines or, where it has none, from one drawn count.
// The lines come first, because the totals and a delivery's invoice are summed from them; the DEX
// text comes from dexText, which reads the machine's inventory instead. The functions share only
// the Gen, appending to its seed and drawing numbers and uuids from it. The seed's inventories
// must be filled before addVisits runs; the other two functions use nothing it makes.
std::string dexText(const std::string& serial, const locations::LocationV3& inv)
{
    std::string d = "DXS*9252131001*VA*V0/6*1\nST*001*0001\nID1*" + serial + "*GF5*6014\nCA1*VC*7000\n";
    int total = 0;
    for (const auto& line : inv.inventory()) {
        d += "PA1*" + line.position() + "*" + std::to_string(line.price()) + "\nPA2*" + std::to_string(line.cum_vends()) + "*"
            + std::to_string(line.cum_vends() * line.price()) + "\n";
        // The same product as the PA2 value above, so the VA1 total equals the sum of the PA2
        // values.
        total += line.cum_vends() * line.price();
    }
    // The SE count covers the segments from ST to SE: two for each inventory line plus ST, ID1,
    // CA1, VA1 and SE itself. Ten lines give 25. A segment added to this text must be counted here
    // too.
    d += "VA1*" + std::to_string(total) + "*" + std::to_string(total / 150) + "\nSE*" + std::to_string(inv.inventory_size() * 2 + 5)
        + "*0001\nDXE*1*1\n";
    return d;
}

} // namespace

// Works in rounds: n is the round, k the point of sale, and a round offers each point of sale one
// visit. The ids count from 1 in local variables, so this is meant to run once, on a seed without
// visits, DEX files or invoices.
void addVisits(Gen& g, const std::vector<PosInfo>& poses)
{
    // A positive size.visits sets the number outright. Otherwise it follows from the days: 60
    // points of sale over 30 days give 60 * 30 / 3 + 60 / 6 = 610.
    const int total = g.size.visits > 0 ? g.size.visits
                                        : static_cast<int>(poses.size()) * g.size.visitDays / 3 + static_cast<int>(poses.size()) / 6;
    // Continuing with 610 visits for 60 points of sale: 10 rounds, 3 days apart, which makes 600
    // visits, as the division drops the rest. With fewer visits than points of sale the quotient 0
    // becomes 1, and the single round stops at total, leaving the later ones without a visit. The
    // inner max keeps an empty list from dividing by zero.
    const int perPos = std::max(1, total / std::max<int>(1, static_cast<int>(poses.size())));
    const int spacing = std::max(1, g.size.visitDays / perPos);
    // Holds pointers into the seed's own messages, so the inventories must stay in place while the
    // loop below runs.
    std::map<int, const locations::LocationV3*> invBySku;
    for (const auto& inv : g.seed.inventories())
        invBySku[inv.sku_location_id()] = &inv;
    const DeliveryTaxBook taxBook(g.seed);
    int id = 1, dexId = 1, invoiceId = 1, made = 0;
    for (int n = 0; n < perPos && made < total; ++n) {
        for (size_t k = 0; k < poses.size() && made < total; ++k) {
            const PosInfo& p = poses[k];
            // k shifts the points of sale against each other within a round, so that they are not
            // all visited on one day. With spacing 3, k = 4 in round 2 lies 1 + 6 = 7 days back.
            const int daysBack = static_cast<int>((k % static_cast<size_t>(spacing)) + static_cast<size_t>(n * spacing));
            // Happens only when there are more rounds than days: spacing is then 1 and the later
            // rounds fall before the period. These are not counted in made, so the result can stay
            // below total.
            if (daysBack >= g.size.visitDays)
                continue;
            ++made;
            auto* v = g.seed.add_visits();
            v->set_id(id++);
            // Start times run from 13:00 to 20:50 counted from the day's start; k = 10 gives
            // 15:40.
            const std::int64_t start = g.today - daysBack * 86400 + (13 + static_cast<int>(k % 8)) * 3600 + static_cast<int>(k % 6) * 600;
            v->mutable_started_at()->set_seconds(start);
            v->mutable_created_at()->set_seconds(start);
            v->mutable_updated_at()->set_seconds(start + 1200);
            v->mutable_uuid()->set_value(g.uuidBytes());
            v->set_sku_location_id(p.skuLocationId);
            v->set_route_id(p.routeId);
            v->set_user_id(p.routeId == 1 ? 3 : 2 + p.routeId);
            v->set_account_id(1);
            const bool today = daysBack == 0;
            const bool open = today && k % 3 == 0;
            // An open visit takes precedence over a skipped one. k = 5 in round 2 gives 7 and is
            // skipped; it still gets a completion time below, as only open visits go without.
            v->set_status(open ? "incomplete" : (k + static_cast<size_t>(n)) % 23 == 7 ? "skipped" : "completed");
            if (!open)
                v->mutable_completed_at()->set_seconds(start + 900 + static_cast<int>(k % 10) * 60);
            // Delivery wins over the rest; a vending machine is collected in the odd rounds and
            // serviced in the even ones, beginning with service in the latest round.
            v->set_type_of_work(p.delivery ? "delivery" : (n % 2 && p.vending) ? "collect" : "service");
            v->set_type_of_work_actual(v->type_of_work());
            v->set_sync_status("synced");
            if (v->type_of_work() == "collect")
                v->set_cash_bag_number("B" + std::to_string(50000 + v->id()));
            const bool withLines = daysBack < 7;
            int sales = 0, sold = 0, adds = 0, stockouts = 0;
            if (withLines && invBySku.count(p.skuLocationId)) {
                for (const auto& line : invBySku[p.skuLocationId]->inventory()) {
                    auto* item = v->add_items();
                    item->set_visit_id(v->id());
                    item->mutable_uuid()->set_value(g.uuidBytes());
                    item->set_sku_id(line.sku_id());
                    item->set_position(line.position());
                    // Keeps 0 <= current <= prev <= capacity for stock that starts within its
                    // capacity. With capacity 10, amount 8 and par 9, draws of 5 and 3 give prev
                    // 10, current 7, add 2, end 9 and 3 sold. Stock above par gets add 0; nothing
                    // is taken out.
                    const int prev = std::min(line.capacity(), line.amount() + g.rnd(0, 6));
                    const int current = std::max(0, prev - g.rnd(0, 5));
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
                    // back() needs a position that is not empty. The ending picks the lines, so k
                    // = 26 marks position 13 but not 12.
                    if (k % 13 == 0 && line.position().back() == '3')
                        item->set_spoiled(1);
                    if (k % 17 == 0 && line.position().back() == '2')
                        item->set_bringbacks(1);
                    item->set_dex_price(line.price());
                    item->set_dex_cummulative(line.cum_vends());
                    sales += item->product_sales();
                    sold += item->qty_sold();
                    adds += add;
                    stockouts += current == 0 ? 1 : 0;
                }
            } else {
                // Visits of a week ago or older, and those without an inventory, get a drawn count
                // at a flat price: 40 sold make 7400. Their adds and stockouts stay 0.
                sold = g.rnd(20, 90);
                sales = sold * 185;
            }
            v->set_total_product_sales(sales);
            v->set_total_actual_sales(sales + g.rnd(-200, 200));
            v->set_total_cashless_sales(sales * 45 / 100);
            // Cash is what remains of the actual sales, so cash and cashless always add up to
            // them. Sales of 1000 with a draw of -50 give 950 actual, 450 cashless and 500 cash.
            v->set_total_cash_sales(v->total_actual_sales() - v->total_cashless_sales());
            v->set_total_sal_taxes(sales * 7 / 100);
            v->set_sold_amount(sold);
            v->set_adds(adds);
            v->set_number_of_stockout_exceptions(stockouts);
            v->mutable_filled()->set_to_par_start(0.6);
            v->mutable_filled()->set_to_par_end(1.0);
            v->mutable_exceptions()->set_stockout(stockouts > 2);
            if (v->type_of_work() == "collect") {
                auto* c = v->mutable_collect();
                c->set_visit_id(v->id());
                c->set_actual_sales_bills(v->total_cash_sales() * 8 / 10);
                // Coins take the remainder, so the rounding of the bills loses nothing: cash of
                // 503 splits into 402 and 101.
                c->set_actual_sales_coins(v->total_cash_sales() - c->actual_sales_bills());
                c->set_total_actual_sales(v->total_actual_sales());
                c->set_total_product_sales(sales);
                c->mutable_product_os()->set_value(v->total_actual_sales() - sales);
                auto* op = v->add_count_money_operations();
                op->set_cash_bag_number(v->cash_bag_number());
                op->set_bills(c->actual_sales_bills());
                op->set_coins(c->actual_sales_coins());
                op->set_uuid(g.uuid());
                op->set_route_id(p.routeId);
                op->set_user_id(1);
                // Counted a day after the visit. Collections fall in odd rounds, at least one day
                // back, so the count is dated today at the latest.
                op->mutable_timestamp()->set_seconds(start + 86400);
                op->mutable_created_at()->set_seconds(start + 86400);
            }
            if (p.vending && g.size.dexFiles && withLines && !open) {
                auto* d = g.seed.add_dex_files();
                d->set_id(dexId++);
                d->set_uuid(g.uuid());
                // Depends on the point of sale alone, so its DEX files all carry one serial
                // number: posId 3 gives SN880026.
                d->set_serial_number("SN" + std::to_string(880000 + (p.posId - 1) * 13));
                d->set_data(dexText(d->serial_number(), *invBySku[p.skuLocationId]));
                d->set_log("read in 4.2 s");
                d->set_remote(k % 4 == 0);
                d->mutable_created_at()->set_seconds(start + 300);
                d->mutable_updated_at()->set_seconds(start + 300);
                v->set_dex_file_id(d->id());
            }
            if (p.delivery && !open) {
                auto* inv = g.seed.add_invoices();
                inv->set_id(invoiceId++);
                inv->set_uuid(g.uuid());
                inv->set_visit_id(v->id());
                inv->set_customer_id(p.customerId);
                // The lines as the invoice counts them, taxed as the stand-in taxes them; an
                // older visit without lines is one line of its sales.
                std::int64_t subtotal = 0;
                for (const auto& item : v->items())
                    subtotal += static_cast<std::int64_t>(item.add()) * item.price().value();
                inv->set_subtotal(v->items().empty() ? sales : static_cast<int>(subtotal));
                // taxOf is given only the visit, so the visit's lines must be complete by now;
                // without lines the tax is worked out from the sales and the count sold.
                inv->set_tax(v->items().empty() ? taxBook.taxOfSales(*v, sales, sold) : taxBook.taxOf(*v));
                inv->set_amount(inv->subtotal() + inv->tax());
                inv->set_unpaid_amount(inv->amount());
                inv->set_invoice_date(g.day(start));
                inv->mutable_invoice_timestamp()->set_seconds(start + 900);
                inv->mutable_created_at()->set_seconds(start + 900);
                inv->set_sent(true);
                inv->set_email_status("sent");
                inv->add_recipients("ap@" + std::to_string(p.customerId) + ".customer.example");
                for (const auto& item : v->items()) {
                    auto* ii = inv->add_items();
                    ii->set_id(static_cast<int>(inv->id() * 100 + inv->items_size()));
                    ii->set_sku_id(item.sku_id());
                    ii->set_qty(item.add());
                    ii->set_price(item.price().value());
                    ii->set_amount(static_cast<std::int64_t>(item.add()) * item.price().value());
                }
                // The visit carries its own summary of the invoice, filled last because it copies
                // the finished amounts; a change to them above must come before this.
                auto* vi = v->mutable_invoice();
                vi->set_id(inv->id());
                vi->set_uuid(inv->uuid());
                vi->set_customer_id(p.customerId);
                vi->set_amount(inv->amount());
                vi->set_tax(inv->tax());
                vi->set_subtotal(inv->subtotal());
                vi->set_sent(true);
            }
        }
    }
}

// Unassigned bags of the money room.
void addCountOperations(Gen& g)
{
    for (int i = 0; i < 2; ++i) {
        auto* op = g.seed.add_count_operations();
        op->set_uuid(g.uuid());
        // Visits number their bags from B50001 by visit id, so these two stay distinct from them
        // below visit id 40010.
        op->set_cash_bag_number("B" + std::to_string(90010 + i));
        op->set_bills(4200 + i * 1350);
        op->set_coins(735 + i * 120);
        op->set_route_id(1 + i);
        op->set_user_id(1);
        op->set_note(i ? "" : "Found in truck 101");
        // Yesterday morning in Chicago (12:00 UTC), still yesterday evening in Tokyo.
        const std::int64_t at = g.today - 12 * 3600 + i * 1800;
        op->mutable_timestamp()->set_seconds(at);
        op->mutable_created_at()->set_seconds(at);
    }
}

void addDexProvidersAndRecalculation(Gen& g)
{
    for (int i = 0; i < 2; ++i) {
        auto* prov = g.seed.add_dex_providers();
        prov->set_id(i + 1);
        prov->set_title(i ? "CloudVend Telemetry" : "MarketLink Remote");
    }
    auto* task = g.seed.add_recalculate_tasks();
    task->set_id(1);
    task->set_status("completed");
    task->set_user_id(1);
    task->set_starting_from(g.day(g.today - 5 * 86400));
    task->add_point_of_sale_ids(1);
    // Created, started and finished keep their order: 01:00:00, 01:01:40 and 01:05:00 after the
    // start of the day the recalculation begins from.
    task->mutable_created_at()->set_seconds(g.today - 5 * 86400 + 3600);
    task->mutable_started_at()->set_seconds(g.today - 5 * 86400 + 3700);
    task->mutable_finished_at()->set_seconds(g.today - 5 * 86400 + 3900);
}

} // namespace olp::sim::seedgen
