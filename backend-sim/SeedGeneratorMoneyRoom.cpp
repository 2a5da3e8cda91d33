// The demo's money room today: completed collect visits on the first two routes, some
// counted and some still to count, and today's remote DEX files of both providers (one
// provider's over five hours old, one file of a machine that no point of sale names).
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include "Reflect.h"
#include "SeedGenerator.h"

namespace olp::sim {

namespace {

template <class Field>
int maxIdOf(const Field& records)
{
    int top = 0;
    for (const auto& r : records)
        top = std::max(top, r.id());
    return top;
}

} // namespace

void addMoneyRoomDemo(olp_sim::Seed* seed)
{
    const QDate anchor = QDate::fromString(QString::fromStdString(seed->anchor_date()), QStringLiteral("yyyy-MM-dd"));
    const std::int64_t today = QDateTime(anchor.isValid() ? anchor : QDate(2024, 1, 15), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    constexpr std::int64_t hour = 3600;

    // Three vending machines of each of the first two routes.
    std::vector<const locations::Location*> machines[2];
    for (const auto& l : seed->locations()) {
        if (!l.has_point_of_sale() || l.point_of_sale().kind() != enums::VENDING)
            continue;
        const int route = l.point_of_sale().route_id().value();
        if ((route == 1 || route == 2) && machines[route - 1].size() < 3)
            machines[route - 1].push_back(&l);
    }
    if (machines[0].empty() || machines[1].empty())
        return; // not the demo account

    int visitId = maxIdOf(seed->visits()) + 1;
    for (int route = 1; route <= 2; ++route) {
        int n = 0;
        for (const auto* l : machines[route - 1]) {
            const std::int64_t start = today + (8 + 2 * n) * hour + route * 900;
            auto* v = seed->add_visits();
            v->set_id(visitId++);
            v->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
            v->mutable_started_at()->set_seconds(start);
            v->mutable_created_at()->set_seconds(start);
            v->mutable_updated_at()->set_seconds(start + 1500);
            v->mutable_completed_at()->set_seconds(start + 1200);
            v->set_sku_location_id(l->sku_location_id());
            v->set_route_id(route);
            v->set_user_id(route == 1 ? 3 : 2 + route);
            v->set_account_id(1);
            v->set_status("completed");
            v->set_sync_status("synced");
            v->set_type_of_work("collect");
            v->set_type_of_work_actual("collect");
            v->set_cash_bag_number("B" + std::to_string(70000 + v->id()));
            const int sales = 9000 + 1850 * (n + route);
            v->set_total_product_sales(sales);
            v->set_total_actual_sales(sales + 120);
            v->set_total_cashless_sales(sales * 45 / 100);
            v->set_total_cash_sales(v->total_actual_sales() - v->total_cashless_sales());
            v->mutable_filled()->set_to_par_start(0.55);
            v->mutable_filled()->set_to_par_end(1.0);
            v->set_change(500);
            v->set_refunds(route == 1 ? 125 : 0);
            auto* c = v->mutable_collect();
            c->set_visit_id(v->id());
            c->set_total_actual_sales(v->total_actual_sales());
            c->set_total_product_sales(sales);
            // The first bag of the first route and the first two of the second are still to count.
            const bool counted = route == 1 ? n > 0 : n > 1;
            if (counted) {
                c->set_actual_sales_bills(v->total_cash_sales() * 8 / 10);
                c->set_actual_sales_coins(v->total_cash_sales() - c->actual_sales_bills());
                auto* op = v->add_count_money_operations();
                op->set_cash_bag_number(v->cash_bag_number());
                op->set_bills(c->actual_sales_bills());
                op->set_coins(c->actual_sales_coins());
                op->set_uuid(newUuid());
                op->set_route_id(route);
                op->set_user_id(1);
                op->mutable_timestamp()->set_seconds(start + 3 * hour);
                op->mutable_created_at()->set_seconds(start + 3 * hour);
                op->mutable_updated_at()->set_seconds(start + 3 * hour);
            }
            ++n;
        }
    }

    // Today's remote DEX files; a file's provider follows its id (odd: the second).
    int dexId = maxIdOf(seed->dex_files()) + 1;
    const std::string sample = seed->dex_files_size() > 0 ? seed->dex_files(0).data() : std::string();
    struct RemoteFile {
        std::string serial;
        std::int64_t at;
    };
    const std::string first = machines[0][0]->point_of_sale().serial_number();
    const std::string second = machines[1][0]->point_of_sale().serial_number();
    // Ids in a row alternate providers: the one of the early file gets it alone. The times
    // are UTC on the anchor day, which the account's zone (Chicago) sees six hours earlier:
    // the early file at 7:00 UTC is 1:00 there, still today, five hours before the others.
    const RemoteFile files[] = {{second, today + 12 * hour}, {first, today + 7 * hour}, {"SN990001", today + 12 * hour + 1800}};
    for (const auto& f : files) {
        auto* d = seed->add_dex_files();
        d->set_id(dexId++);
        d->set_uuid(newUuid());
        d->set_serial_number(f.serial);
        d->set_data(sample);
        d->set_log("remote read");
        d->set_remote(true);
        d->mutable_created_at()->set_seconds(f.at);
        d->mutable_updated_at()->set_seconds(f.at);
    }
}

} // namespace olp::sim
