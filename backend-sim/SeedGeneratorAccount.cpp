// The account itself: its settings and tags, the users, reason codes, help, the audit
// log and the report models and presets.
#include "SeedGeneratorState.h"

#include <tuple>

#include "Auth.h"
#include "SimServer.h"

namespace olp::sim::seedgen {

// Fills the one account message of the seed in place; the tag values of "Category" come from the
// product families, the rest are fixed text.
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
    // Refers by name to the image added just below; the two strings have to stay equal or the logo
    // points at nothing.
    c->set_logo("account-logo");
    auto* logo = g.seed.add_images();
    logo->set_name("account-logo");
    logo->set_color("#db2800");
    struct TagDef {
        const char* name;
        const char* kind;
        std::vector<const char*> values;
    };
    // An empty value list is a marker, not a tag without values: the loop below fills such a tag
    // with the names of the product families. Only "Category" uses it, so a new family shows up
    // there without a change here.
    const std::vector<TagDef> tags = {{"Category", "Products", {}}, {"Diet", "Products", {"Regular", "Sugar Free", "Gluten Free"}},
        {"Region", "Points of sale", {"North", "South", "East", "West"}}, {"Segment", "Customers", {"Healthcare", "Industrial", "Office", "Education"}},
        {"Area", "Routes", {"Downtown", "Suburbs", "Industrial Park"}}, {"Shelf", "Product families", {"Top", "Middle", "Bottom"}},
        {"Division", "Routes", {"South", "North", "Central"}}};
    // Ids follow the order of the table, from 1 for "Category" to 7 for "Division". A row put in
    // the middle renumbers the ones after it, so new tags belong at the end.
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
    // Ages are whole days in seconds, taken back from today's midnight, so they move with the
    // anchor date. The product is computed as int: 900 days is 77760000, and anything above 24855
    // days would overflow.
    g.ts(a->mutable_created_at(), g.today - 900 * 86400);
    g.ts(a->mutable_updated_at(), g.today - 10 * 86400);
}

// Users; the demo logins sign in with known passwords.
void addUsers(Gen& g)
{
    // User ids run without a gap: the three office logins take 1 to 3, the drivers of routes 2 and
    // up take route + 2, and the warehouse user takes the next one. With 8 routes the drivers are
    // 4 to 10 and the warehouse user is 11.
    const int nRoutes = g.routeCount();
    // The list of logins is split by position: the first three here, the rest in addSuperAdmins.
    // Fewer than three entries would make the range below invalid, and a new office login needs
    // the 3 changed in both places.
    const auto& all = demoLogins();
    // The office logins come first; the super administrator is the last user of all.
    const std::vector<DemoLogin> logins(all.begin(), all.begin() + 3);
    // Paired with the logins by index, so the array needs at least as many names as there are
    // office logins.
    const char* names[] = {"Dana Whitlock", "Morgan Ashford", "Riley Brennan"};
    for (size_t i = 0; i < logins.size(); ++i) {
        auto* su = g.seed.add_users();
        auto* u = su->mutable_user();
        u->set_id(static_cast<int>(i + 1));
        u->set_name(names[i]);
        u->add_roles(logins[i].role);
        // Roles add up, so a manager holds sales as well as the login's own role.
        if (logins[i].role == "manager")
            u->add_roles("sales");
        // The demo driver takes route 1, which is why the loop for the other drivers starts at
        // route 2.
        if (logins[i].role == "driver")
            u->set_route_id(1);
        u->set_active(true);
        // Set for the first login only; the other two get an explicit false.
        u->set_notify_all_service_calls(i == 0);
        g.ts(u->mutable_created_at(), g.today - 700 * 86400);
        g.ts(u->mutable_updated_at(), g.today - 30 * 86400);
        su->set_email(logins[i].email);
        // The seed keeps the hash alone; the password text stays in the list of demo logins.
        su->set_password_hash(Auth::hashPassword(logins[i].password));
    }
    // One driver for each remaining route. With a single route the loop does not run, and the
    // warehouse user follows the logins directly with id 4.
    for (int r = 2; r <= nRoutes; ++r) {
        auto* su = g.seed.add_users();
        auto* u = su->mutable_user();
        u->set_id(static_cast<int>(logins.size()) + r - 1);
        // Both names are picked from the route number, the surname with a stride of five: route 3
        // asks for first name 3 and surname 15. Nothing random is involved, so the same route
        // keeps the same driver.
        u->set_name(std::string(pick(kFirst, static_cast<size_t>(r))) + " " + pick(kLast, static_cast<size_t>(r) * 5));
        // Unlike the demo logins, these drivers and the warehouse user get neither an email nor a
        // password hash.
        u->add_roles("driver");
        u->set_route_id(r);
        u->set_active(true);
        g.ts(u->mutable_created_at(), g.today - 500 * 86400);
    }
    auto* wh = g.seed.add_users();
    // One past the last driver, whose id is the login count + the route count - 1.
    wh->mutable_user()->set_id(static_cast<int>(logins.size()) + nRoutes);
    wh->mutable_user()->set_name("Hayden Oakes");
    wh->mutable_user()->add_roles("warehouse");
    wh->mutable_user()->set_active(true);
}

// Adds the logins that addUsers left out, from the fourth entry on. Ids continue from the highest
// one found by scanning the seed instead of being computed from the route count, so users added by
// any step in between cannot collide with them.
void addSuperAdmins(Gen& g)
{
    const auto& all = demoLogins();
    // Raised before use, so the first new id is the highest + 1; a seed without users would start
    // at 1.
    int nextUser = 0;
    for (const auto& u : g.seed.users())
        nextUser = std::max(nextUser, u.user().id());
    // Starts where addUsers stopped; with exactly three logins there is nothing to add.
    for (auto it = all.begin() + 3; it != all.end(); ++it) {
        auto* su = g.seed.add_users();
        auto* u = su->mutable_user();
        u->set_id(++nextUser);
        u->set_name("Quinn Halloway");
        u->add_roles(it->role);
        // Holds admin next to the login's own role, as the manager holds sales.
        u->add_roles("admin");
        u->set_active(true);
        g.ts(u->mutable_created_at(), g.today - 300 * 86400);
        g.ts(u->mutable_updated_at(), g.today - 20 * 86400);
        su->set_email(it->email);
        su->set_password_hash(Auth::hashPassword(it->password));
    }
}

// Adds the reason codes and one help entry, then hands over to addAuditLogs for the log.
void addAccountRecords(Gen& g)
{
    // Each row is code, kind, type of point of sale and kind of location. NO_LOCATION is a marker
    // that leaves the location unset, as for SHRINK, while NO_POS is written into the record like
    // any other value.
    const std::vector<std::tuple<const char*, const char*, enums::PosType, enums::LocationType>> codes = {
        {"EXPIRED", "Remove", enums::VENDING, enums::POINTOFSALE}, {"DAMAGED", "Remove", enums::NO_POS, enums::WAREHOUSE},
        {"FOUND_STOCK", "Add", enums::NO_POS, enums::WAREHOUSE}, {"RECALL", "Remove", enums::MICROMARKET, enums::POINTOFSALE},
        {"TRUCK_RETURN", "Add", enums::NO_POS, enums::TRUCK}, {"SHRINK", "Remove", enums::NO_POS, enums::NO_LOCATION}};
    for (const auto& [code, kind, pos, loc] : codes) {
        auto* rc = g.seed.add_reason_codes();
        rc->set_code(code);
        rc->set_kind(kind);
        rc->set_pos_type(pos);
        // A code for any kind of location carries none.
        if (loc != enums::NO_LOCATION)
            rc->set_location_type(loc);
        rc->mutable_created_at()->set_seconds(g.today - 200 * 86400);
    }
    auto* help = g.seed.add_help_entries();
    help->set_key("visits_page");
    // One Markdown text built from adjacent literals, which the compiler joins without a
    // separator; the spaces and line breaks at the seams must be inside the quotes.
    help->set_value("# Visits\n\nThe visits of the chosen days, planned and done. Pick routes at the top, open a visit for its "
                    "lines, cash and DEX data.\n\n- **Grid**, **List** and **Table** show the same visits.\n- A red mark "
                    "flags stockouts.");
    addAuditLogs(g);
}

// Declares the report models first and then the presets and a saved snapshot that use them. A
// preset names its model by report_type and its columns as "table.field"; since a run is checked
// against the models, renaming a table or field here means changing the preset texts below as
// well.
void addReports(Gen& g)
{
    // One column of a model: its table and field as queries name them, the label shown, and the
    // type that decides its format.
    struct F {
        const char* table;
        const char* field;
        const char* name;
        const char* type;
    };
    // Turns the field lists into one report model. An empty dateType leaves the date type unset,
    // for a report without a date; the pointer itself must not be null, since its first character
    // is read.
    auto model = [&](const char* name, const char* type, const char* dateType,
                     const std::vector<std::pair<const char*, std::vector<F>>>& tables) {
        auto* m = g.seed.add_report_models();
        m->set_name(name);
        m->set_report_type(type);
        if (*dateType)
            m->set_date_type(dateType);
        for (const auto& [tname, fields] : tables) {
            auto* t = m->add_tables();
            t->set_name(tname);
            // The table's own database name is taken from its first field, so a group must have at
            // least one field and all its fields should share one table.
            t->set_db_table_name(fields.front().table);
            for (const auto& f : fields) {
                auto* fm = t->add_fields();
                fm->set_name(f.name);
                fm->set_db_table_name(f.table);
                fm->set_db_field_name(f.field);
                fm->set_field_type(f.type);
                // Only cents get a digit count. The others leave the wrapper message absent, which
                // a reader can tell apart from a count of 0.
                if (std::string(f.type) == "cents")
                    fm->mutable_fractional_digits()->set_value(2);
            }
        }
        // Every model gets this same total in cents, including the ones whose tables hold no
        // amounts.
        auto* total = m->add_totals();
        total->set_name("Total");
        total->set_field_name("total");
        total->set_field_type("cents");
    };
    // The tables carry the names the client's links know; each entity table has an "id".
    const std::vector<F> report = {{"report", "date", "Date", "datetime"}, {"report", "day", "Day", "date"},
        {"report", "time", "Time", "time"}};
    // These lists are shared between models: this one is used by all four, so a field added to it
    // appears in each of them.
    const std::vector<F> pos = {{"points_of_sale", "id", "Id", "number"}, {"points_of_sale", "title", "Title", "string"},
        {"points_of_sale", "code", "Code", "string"}, {"points_of_sale", "tags", "Tags", "tags"},
        {"points_of_sale", "entity", "Point of sale", "entity"}};
    const std::vector<F> route = {{"routes", "id", "Id", "number"}, {"routes", "code", "Code", "string"},
        {"routes", "entity", "Route", "entity"}};
    const std::vector<F> customer = {{"customers", "id", "Id", "number"}, {"customers", "name", "Name", "string"},
        {"customers", "entity", "Account", "entity"}};
    // Types differ among the amounts: the three totals are cents and so get two digits, whereas
    // average_sale is money and gets no digit count.
    const std::vector<F> visit = {{"visits", "id", "Id", "number"}, {"visits", "type_of_work", "Type of work", "string"},
        {"visits", "status", "Status", "string"}, {"visits", "total_actual_sales", "Actual sales", "cents"},
        {"visits", "total_cashless_sales", "Cashless", "cents"}, {"visits", "total_product_sales", "Product sales", "cents"},
        {"visits", "average_sale", "Average sale", "money"}, {"visits", "cashless_share", "Cashless share", "percent"},
        {"visits", "units_per_stop", "Units per minute", "float_number"}, {"visits", "sold_amount", "Units sold", "number"},
        {"visits", "stockouts", "Stockouts", "number"}, {"visits", "completed", "Completed", "bool"},
        {"visits", "duration", "Duration", "duration"}};
    // The second argument is the key that a preset's report_type repeats; presets 1 and 3 rely on
    // "sales".
    model("Sales by Point of Sale", "sales", "range", {{"Report", report}, {"Point of sale", pos}, {"Route", route},
        {"Account", customer}, {"Visit", visit}});
    // The only model with products, families and visit lines, so a preset with visit_items
    // columns, such as preset 2, must use "products".
    model("Product Sales", "products", "range",
        {{"Report", report}, {"Point of sale", pos}, {"Route", route},
            {"Product", {{"products", "id", "Id", "number"}, {"products", "title", "Title", "string"}, {"products", "code", "Code", "string"},
                            {"products", "tags", "Tags", "tags"}, {"products", "entity", "Product", "entity"}}},
            {"Product family", {{"product_families", "id", "Id", "number"}, {"product_families", "name", "Name", "string"},
                                   {"product_families", "entity", "Family", "entity"}}},
            {"Line", {{"visit_items", "qty_sold", "Units sold", "number"}, {"visit_items", "product_sales", "Sales", "cents"},
                         {"visit_items", "spoiled", "Spoiled", "number"}, {"visit_items", "price", "Price", "cents"}}}});
    // One day's visits, and the points of sale without a date.
    model("Visits of a Day", "day_visits", "single", {{"Report", report}, {"Point of sale", pos}, {"Route", route}, {"Visit", visit}});
    // The empty date type means no period is asked for, and accordingly the "Report" table with
    // its date fields is left out.
    model("Points of Sale", "points_of_sale", "", {{"Point of sale", pos}, {"Account", customer}});

    // Returns the new preset so that the caller can add usage figures; presets 2 and 4 have none
    // and ignore the result.
    auto preset = [&](int id, const char* name, const char* description, bool global, bool special, const std::string& query) {
        auto* p = g.seed.add_report_presets();
        p->set_id(id);
        p->set_name(name);
        p->set_description(description);
        p->set_global(global);
        p->set_special(special);
        p->set_query(query);
        return p;
    };
    // The raw literals join into one JSON object, so each piece has to end where the next can
    // continue, commas included. Rows are grouped by route code: the grouping column has the
    // operator None, and each figure has Sum.
    auto* p1 = preset(1, "Weekly sales by route", "Actual sales per route for the last seven days", true, false,
        R"({"name":"Weekly sales by route","report_type":"sales","representation":"Table","filters":[],"groups":[{"name":"Route Code","grpcName":"routes.code","by":""}],)"
        R"("views":[{"fieldName":"Route Code","grpcName":"routes.code","operator":{"name":"None","number":0},"type":"string","inversed":false,"grandTotal":true},)"
        R"({"fieldName":"Visit Actual sales","grpcName":"visits.total_actual_sales","operator":{"name":"Sum","number":5},"type":"cents","inversed":false,"grandTotal":true},)"
        R"({"fieldName":"Visit Units sold","grpcName":"visits.sold_amount","operator":{"name":"Sum","number":5},"type":"number","inversed":false,"grandTotal":true}],)"
        R"("order":[{"fieldName":"Visit Actual sales","grpcName":"visits.total_actual_sales","order":0}],"date_range_type":"Last Week","date_range":null,)"
        R"("subgroup_field_name":[],"subtotal_field_name":"","subaverage_field_name":"","notes_column":false,"limit":20,"createdById":1})");
    p1->set_number_of_use(14);
    // Written as a day text, not a timestamp; with an anchor of 2024-01-15 it reads 2024-01-14.
    p1->set_date_of_last_use(g.day(g.today - 86400));
    preset(2, "Top products", "Best selling products", true, true,
        R"({"name":"Top products","report_type":"products","representation":"Table","filters":[],"groups":[{"name":"Product Title","grpcName":"products.title","by":""}],)"
        R"("views":[{"fieldName":"Product Title","grpcName":"products.title","operator":{"name":"None","number":0},"type":"string","inversed":false,"grandTotal":true},)"
        R"({"fieldName":"Line Units sold","grpcName":"visit_items.qty_sold","operator":{"name":"Sum","number":5},"type":"number","inversed":false,"grandTotal":true},)"
        R"({"fieldName":"Line Sales","grpcName":"visit_items.product_sales","operator":{"name":"Sum","number":5},"type":"cents","inversed":false,"grandTotal":true}],)"
        R"("order":[{"fieldName":"Line Units sold","grpcName":"visit_items.qty_sold","order":0}],"date_range_type":"Current Month","date_range":null,)"
        R"("subgroup_field_name":[],"subtotal_field_name":"","subaverage_field_name":"","notes_column":false,"limit":10,"createdById":1})");
    // The account's own: visits by route and point of sale, with a sub-total.
    const std::int64_t weekAgo = (g.today - 7 * 86400) * 1000;
    // Milliseconds, unlike the seconds used in the rest of the seed. For an anchor of 2024-01-15
    // the range runs from 1704672000000 (8 January) to 1705190400000 (14 January), both at
    // midnight UTC.
    const std::int64_t yesterday = (g.today - 86400) * 1000;
    // No groups and null operators, so each visit stays a row of its own. The first piece is
    // wrapped in std::string because two literals cannot be added with +; the computed dates are
    // then spliced into the JSON as bare numbers.
    auto* p3 = preset(3, "Route visits in detail", "Every visit of the last days by route and point of sale, with notes", false, false,
        std::string(R"({"name":"Route visits in detail","report_type":"sales","representation":"Table",)")
            + R"("filters":[{"operator":{"name":"Not equal to","number":4},"fieldName":"Visit Status","grpcName":"visits.status","value1":"skipped","values":null,)"
              R"("dateUnitOfMeasure":null,"caseSensitive":false,"as_parameter":true,"entity_name":null,"value_title":null}],"groups":[],)"
              R"("views":[{"fieldName":"Route Code","grpcName":"routes.code","operator":null,"type":"string","inversed":false,"grandTotal":true},)"
              R"({"fieldName":"Point of sale","grpcName":"points_of_sale.entity","operator":null,"type":"entity","inversed":false,"grandTotal":true},)"
              R"({"fieldName":"Date","grpcName":"report.date","operator":null,"type":"datetime","inversed":false,"grandTotal":false},)"
              R"({"fieldName":"Actual sales","grpcName":"visits.total_actual_sales","operator":null,"type":"cents","inversed":false,"grandTotal":true},)"
              R"({"fieldName":"Duration","grpcName":"visits.duration","operator":null,"type":"duration","inversed":false,"grandTotal":false}],)"
              R"("order":[{"fieldName":"Date","grpcName":"report.date","order":1}],"date_range_type":"Custom Range","date_range":{"start":)"
            + std::to_string(weekAgo) + R"(,"end":)" + std::to_string(yesterday)
            + R"(},"subgroup_field_name":["routes.code"],"subtotal_field_name":"visits.total_actual_sales","subaverage_field_name":"",)"
              R"("notes_column":true,"limit":200,"createdById":1})");
    p3->set_number_of_use(3);
    p3->set_date_of_last_use(g.day(g.today - 2 * 86400));
    // Uses the model with the "single" date type, so the range has only a start, yesterday's
    // midnight, and a null end.
    preset(4, "Visits on a day", "The visits of one day", false, false,
        std::string(R"({"name":"Visits on a day","report_type":"day_visits","representation":"Table","filters":[],"groups":[],)")
            + R"("views":[{"fieldName":"Point of sale","grpcName":"points_of_sale.entity","operator":null,"type":"entity","inversed":false,"grandTotal":true},)"
              R"({"fieldName":"Time","grpcName":"report.time","operator":null,"type":"time","inversed":false,"grandTotal":false},)"
              R"({"fieldName":"Units sold","grpcName":"visits.sold_amount","operator":null,"type":"number","inversed":false,"grandTotal":true}],)"
              R"("order":null,"date_range_type":"On Day","date_range":{"start":)"
            + std::to_string(yesterday) + R"(,"end":null},"subgroup_field_name":[],"subtotal_field_name":"","subaverage_field_name":"",)"
              R"("notes_column":false,"limit":100,"createdById":1})");
    // A saved table of the detailed report.
    auto* snap = g.seed.add_report_snapshots();
    // Tied to other records by fixed ids: preset 3 is the detailed report above, and owner 1 is
    // the first user that addUsers creates.
    snap->set_id(1);
    snap->set_preset_id(3);
    snap->set_owner_id(1);
    // The row as JSON, keyed by the column names of preset 3. The preset's five views are followed
    // by its notes column, hence the key "notes.6" for the sixth.
    snap->set_description(R"([{"routes.code":{"value":"R1","type":"string"},"points_of_sale.entity":{"value":"Id: 3.0 | Name: Harborview Snack","type":"entity"},)"
                          R"("report.date":{"value":"Jan 14 09:40","type":"datetime"},"visits.total_actual_sales":{"value":"245.50","type":"cents"},)"
                          R"("visits.duration":{"value":"18m 0s","type":"duration"},"notes.6":{"value":"Checked with the driver","type":"value"}}])");
    // The same row as a table: a header line and a data line of six cells each, in the order of
    // the JSON. Commas part the cells, semicolons the parts of a cell and CRLF the lines, so the
    // cell texts contain none of these.
    snap->set_data("16;Color(0xffeeeeee);Route Code,16;Color(0xffeeeeee);Point of sale,16;Color(0xffeeeeee);Date,"
                   "16;Color(0xffeeeeee);Actual sales,16;Color(0xffeeeeee);Duration,16;Color(0xffeeeeee);Notes 6\r\n"
                   "14;Color(0xffffffff);R1,14;Color(0xffffffff);Id: 3.0 | Name: Harborview Snack,14;Color(0xffffffff);Jan 14 09:40,"
                   "14;Color(0xffffffff);$245.50,14;Color(0xffffffff);18m 0s,14;Color(0xffffffff);Checked with the driver");
    // Yesterday at 15:00 UTC. With an anchor of 2024-01-15 that is 14 January, a few hours after
    // the 09:40 visit in the saved row.
    snap->mutable_created_at()->set_seconds(g.today - 86400 + 15 * 3600);
}

} // namespace olp::sim::seedgen
