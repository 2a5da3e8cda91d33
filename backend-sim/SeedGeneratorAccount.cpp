// The account itself: its settings and tags, the users, reason codes, help, the audit
// log and the report models and presets.
#include "SeedGeneratorState.h"

#include <tuple>

#include "Auth.h"
#include "SimServer.h"

namespace olp::sim::seedgen {

void addAccount(Gen& g)
{
    auto* a = g.seed.mutable_account();
    a->set_id(1);
    a->set_title("Maplecrest Vending Co.");
    a->set_code(kDemoAccountCode);
    a->set_time_zone("America/Chicago");
    a->add_time_zones("America/Chicago");
    a->set_limit_to_par(true);
    a->set_barcode_field(enums::POS);
    a->set_stockout_threshold(2);
    a->set_product_type("snacks");
    a->set_payment_url("https://pay.maplecrest.example/invoices");
    a->set_invoice_permanent_note("Thank you for choosing Maplecrest. Payment is due within 30 days.");
    a->set_statement_email_body("Please find your statement attached. Questions? Call our office.");
    auto* c = a->mutable_contacts();
    c->set_phone("(555) 010-4400");
    c->set_email("office@maplecrest.example");
    c->set_address("1200 Granite Way, Fairhaven, IL 60000");
    c->set_logo("account-logo");
    auto* logo = g.seed.add_images();
    logo->set_name("account-logo");
    logo->set_color("#db2800");
    struct TagDef {
        const char* name;
        const char* kind;
        std::vector<const char*> values;
    };
    const std::vector<TagDef> tags = {{"Category", "Products", {}}, {"Diet", "Products", {"Regular", "Sugar Free", "Gluten Free"}},
        {"Region", "Points of sale", {"North", "South", "East", "West"}}, {"Segment", "Customers", {"Healthcare", "Industrial", "Office", "Education"}},
        {"Area", "Routes", {"Downtown", "Suburbs", "Industrial Park"}}, {"Shelf", "Product families", {"Top", "Middle", "Bottom"}}};
    int tagId = 1;
    for (const auto& t : tags) {
        auto* tag = a->add_tags();
        tag->set_id(tagId++);
        tag->set_name(t.name);
        tag->set_kind(t.kind);
        if (t.values.empty())
            for (const auto& f : families())
                tag->add_values(f.name);
        for (const char* v : t.values)
            tag->add_values(v);
    }
    auto* prov = a->add_vdi_mms_providers();
    prov->set_id(1);
    prov->set_code("MARKETLINK");
    g.ts(a->mutable_created_at(), g.today - 900 * 86400);
    g.ts(a->mutable_updated_at(), g.today - 10 * 86400);
}

// Users; the demo logins sign in with known passwords.
void addUsers(Gen& g)
{
    const int nRoutes = g.routeCount();
    const auto& logins = demoLogins();
    const char* names[] = {"Dana Whitlock", "Morgan Ashford", "Riley Brennan"};
    for (size_t i = 0; i < logins.size(); ++i) {
        auto* su = g.seed.add_users();
        auto* u = su->mutable_user();
        u->set_id(static_cast<int>(i + 1));
        u->set_name(names[i]);
        u->add_roles(logins[i].role);
        if (logins[i].role == "manager")
            u->add_roles("sales");
        if (logins[i].role == "driver")
            u->set_route_id(1);
        u->set_active(true);
        u->set_notify_all_service_calls(i == 0);
        g.ts(u->mutable_created_at(), g.today - 700 * 86400);
        g.ts(u->mutable_updated_at(), g.today - 30 * 86400);
        su->set_email(logins[i].email);
        su->set_password_hash(Auth::hashPassword(logins[i].password));
    }
    for (int r = 2; r <= nRoutes; ++r) {
        auto* su = g.seed.add_users();
        auto* u = su->mutable_user();
        u->set_id(static_cast<int>(logins.size()) + r - 1);
        u->set_name(std::string(pick(kFirst, static_cast<size_t>(r))) + " " + pick(kLast, static_cast<size_t>(r) * 5));
        u->add_roles("driver");
        u->set_route_id(r);
        u->set_active(true);
        g.ts(u->mutable_created_at(), g.today - 500 * 86400);
    }
    auto* wh = g.seed.add_users();
    wh->mutable_user()->set_id(static_cast<int>(logins.size()) + nRoutes);
    wh->mutable_user()->set_name("Hayden Oakes");
    wh->mutable_user()->add_roles("warehouse");
    wh->mutable_user()->set_active(true);
}

void addAccountRecords(Gen& g)
{
    const std::vector<std::tuple<const char*, const char*, enums::PosType, enums::LocationType>> codes = {
        {"EXPIRED", "Remove", enums::VENDING, enums::POINTOFSALE}, {"DAMAGED", "Remove", enums::NO_POS, enums::WAREHOUSE},
        {"FOUND_STOCK", "Add", enums::NO_POS, enums::WAREHOUSE}, {"RECALL", "Remove", enums::MICROMARKET, enums::POINTOFSALE},
        {"TRUCK_RETURN", "Add", enums::NO_POS, enums::TRUCK}};
    for (const auto& [code, kind, pos, loc] : codes) {
        auto* rc = g.seed.add_reason_codes();
        rc->set_code(code);
        rc->set_kind(kind);
        rc->set_pos_type(pos);
        rc->set_location_type(loc);
        rc->mutable_created_at()->set_seconds(g.today - 200 * 86400);
    }
    auto* help = g.seed.add_help_entries();
    help->set_key("visits_page");
    help->set_value("# Visits\n\nThe visits of the chosen days, planned and done. Pick routes at the top, open a visit for its "
                    "lines, cash and DEX data.\n\n- **Grid**, **List** and **Table** show the same visits.\n- A red mark "
                    "flags stockouts.");
    const char* kinds[] = {"UPSERT_POINT_OF_SALE", "PRODUCT_PRICE_CHANGE", "CREATE_USER", "DELETE_ABANDONED_COUNT_OPERATIONS", "PRICE_MISMATCH"};
    for (int i = 0; i < 5; ++i) {
        auto* log = g.seed.add_audit_logs();
        log->set_id(i + 1);
        log->set_uuid(g.uuid());
        log->set_kind(kinds[i]);
        log->set_event(i == 2 ? accounts::CREATE : i == 3 ? accounts::DELETE : i == 4 ? accounts::NOTICE : accounts::UPDATE);
        log->set_user_id(i == 4 ? 999 : 1);
        log->set_account_id(1);
        log->set_data(i == 1 ? "{\"sku_location_id\":3,\"sku_location_title\":\"Harborview Snack\",\"product_title\":\"Brookfield Sea Salt Chips\"}"
                             : "{\"user_name\":\"Dana Whitlock\"}");
        log->set_changed(i == 4 ? 1 : 0);
        log->mutable_created_at()->set_seconds(g.today - i * 86400 + 11 * 3600);
    }
}

void addReports(Gen& g)
{
    struct F {
        const char* table;
        const char* field;
        const char* name;
        const char* type;
    };
    auto model = [&](const char* name, const char* type, const std::vector<std::pair<const char*, std::vector<F>>>& tables) {
        auto* m = g.seed.add_report_models();
        m->set_name(name);
        m->set_report_type(type);
        m->set_date_type("range");
        for (const auto& [tname, fields] : tables) {
            auto* t = m->add_tables();
            t->set_name(tname);
            t->set_db_table_name(fields.front().table);
            for (const auto& f : fields) {
                auto* fm = t->add_fields();
                fm->set_name(f.name);
                fm->set_db_table_name(f.table);
                fm->set_db_field_name(f.field);
                fm->set_field_type(f.type);
                if (std::string(f.type) == "cents")
                    fm->mutable_fractional_digits()->set_value(2);
            }
        }
        auto* total = m->add_totals();
        total->set_name("Total");
        total->set_field_name("total");
        total->set_field_type("cents");
    };
    const std::vector<F> report = {{"report", "date", "Date", "datetime"}};
    const std::vector<F> pos = {{"pos", "title", "Title", "string"}, {"pos", "code", "Code", "string"},
        {"pos", "tags", "Tags", "tags"}, {"pos", "entity", "Point of sale", "entity"}};
    const std::vector<F> route = {{"route", "code", "Code", "string"}};
    model("Sales by Point of Sale", "sales",
        {{"Report", report}, {"Point of sale", pos}, {"Route", route},
            {"Visit", {{"visit", "type_of_work", "Type of work", "string"}, {"visit", "status", "Status", "string"},
                          {"visit", "total_actual_sales", "Actual sales", "cents"}, {"visit", "total_cashless_sales", "Cashless", "cents"},
                          {"visit", "total_product_sales", "Product sales", "cents"}, {"visit", "sold_amount", "Units sold", "number"},
                          {"visit", "stockouts", "Stockouts", "number"}, {"visit", "completed", "Completed", "bool"},
                          {"visit", "duration", "Duration", "duration"}}}});
    model("Product Sales", "products",
        {{"Report", report}, {"Point of sale", pos}, {"Route", route},
            {"Product", {{"product", "title", "Title", "string"}, {"product", "code", "Code", "string"},
                            {"product", "tags", "Tags", "tags"}, {"product", "entity", "Product", "entity"}}},
            {"Family", {{"family", "name", "Name", "string"}}},
            {"Line", {{"item", "qty_sold", "Units sold", "number"}, {"item", "product_sales", "Sales", "cents"},
                         {"item", "spoiled", "Spoiled", "number"}, {"item", "price", "Price", "cents"}}}});
    auto* p1 = g.seed.add_report_presets();
    p1->set_id(1);
    p1->set_name("Weekly sales by route");
    p1->set_description("Actual sales per route for the last seven days");
    p1->set_global(true);
    p1->set_number_of_use(14);
    p1->set_date_of_last_use(g.day(g.today - 86400));
    p1->set_query("{\"name\":\"Weekly sales by route\",\"report_type\":\"sales\",\"view\":[{\"field\":\"route.code\",\"operator\":\"NONE\"},"
                  "{\"field\":\"visit.total_actual_sales\",\"operator\":\"SUM\"}],\"group_by\":[{\"field\":\"route.code\"}],\"limit\":20}");
    auto* p2 = g.seed.add_report_presets();
    p2->set_id(2);
    p2->set_name("Top products");
    p2->set_description("Best selling products");
    p2->set_special(true);
    p2->set_query("{\"name\":\"Top products\",\"report_type\":\"products\",\"view\":[{\"field\":\"product.title\",\"operator\":\"NONE\"},"
                  "{\"field\":\"item.qty_sold\",\"operator\":\"SUM\"}],\"group_by\":[{\"field\":\"product.title\"}],\"limit\":10}");
}

} // namespace olp::sim::seedgen
