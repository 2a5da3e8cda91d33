// The demo account's worked examples: the visits, machines, pick orders and delivery
// orders that show every part of the visit page and of delivery planning at least once.
// They are added on top of the generated account and refer to its points of sale by
// code, so the demo file and the generator agree on them. Their pieces are built in
// SeedGeneratorShowcaseVisits.cpp and SeedGeneratorShowcaseOrders.cpp.
#include "SeedGeneratorShowcase.h"

#include <algorithm>

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace olp::sim {

namespace {

template <class Field>
int showcaseMaxId(const Field& records)
{
    int top = 0;
    for (const auto& r : records)
        top = std::max(top, static_cast<int>(r.id()));
    return top;
}

} // namespace

void addDemoShowcase(olp_sim::Seed* seedOut)
{
    using namespace seedgen;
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
    showcaseReceivables(s, pantry->position().customer_id());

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
        // Today's delivery already under way carries its pick order, picked last night by the
        // warehouse user and the manager in turns.
        pick_orders::PickOrder* po = showcasePickOrder(s, *l, t, "picked", "", 6);
        int warehouseUser = 0;
        for (const auto& su : s.seed.users())
            for (const auto& role : su.user().roles())
                if (role == "warehouse" && warehouseUser == 0)
                    warehouseUser = su.user().id();
        for (int k = 0; k < po->items_size(); ++k) {
            auto* item = po->mutable_items(k);
            item->set_picked(true);
            item->mutable_picked_by()->set_value(k % 2 == 0 && warehouseUser != 0 ? warehouseUser : 2);
            item->mutable_picked_at()->set_seconds(t - 2 * kShowcaseHour + k * 120);
        }
        po->set_picked_items(po->total_items());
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
}

void markLastVisits(olp_sim::Seed* seed)
{
    for (auto& l : *seed->mutable_locations()) {
        if (!l.has_point_of_sale())
            continue;
        const visits::Visit* last = nullptr;
        for (const auto& v : seed->visits())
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
