#include "SeedGenerator.h"

#include <algorithm>
#include <array>
#include <random>

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include "Auth.h"
#include "Reflect.h"
#include "SimServer.h"

namespace olp::sim {

AccountSize AccountSize::large(int pointsOfSale)
{
    AccountSize s;
    s.pointsOfSale = pointsOfSale;
    s.products = pointsOfSale * 4;
    s.visits = pointsOfSale * 20;
    s.visitDays = 60;
    s.slotsPerMachine = 24;
    s.dexFiles = false;
    s.showcase = false;
    return s;
}

namespace {

const char* kBrands[] = {"Brookfield", "Sunny Acre", "Tall Pine", "Red Kettle", "Copper Hill", "Blue Heron", "Wildmeadow",
    "Northgate", "Harvest Lane", "Silver Creek", "Old Mill", "Lakeshore"};

struct Family {
    const char* name;
    const char* code;
    const char* color;
    std::vector<const char*> items;
    int minPrice;
    int maxPrice;
};

const std::vector<Family>& families()
{
    static const std::vector<Family> f = {
        {"Snacks", "SNK", "#d9822b", {"Sea Salt Chips", "Kettle Chips", "Cheese Crackers", "Pretzel Twists", "Corn Puffs", "Veggie Straws", "Popcorn"}, 125, 225},
        {"Candy", "CND", "#c2185b", {"Milk Chocolate Bar", "Peanut Cups", "Fruit Chews", "Caramel Bites", "Mint Drops", "Sour Ropes"}, 110, 200},
        {"Soft Drinks", "SDR", "#1565c0", {"Cola", "Lemon Soda", "Root Beer", "Orange Soda", "Ginger Ale", "Cherry Cola"}, 150, 250},
        {"Water", "WTR", "#4fc3f7", {"Spring Water", "Sparkling Water", "Lime Seltzer", "Berry Seltzer"}, 100, 200},
        {"Energy", "NRG", "#43a047", {"Energy Drink", "Zero Energy", "Citrus Energy", "Cold Brew Shot"}, 250, 375},
        {"Pastry", "PST", "#8d6e63", {"Blueberry Muffin", "Cinnamon Roll", "Honey Bun", "Banana Bread", "Oat Cookie"}, 150, 275},
        {"Fresh Food", "FRS", "#ef6c00", {"Turkey Sandwich", "Chicken Wrap", "Garden Salad", "Fruit Cup", "Yogurt Parfait", "Egg Bites"}, 350, 650},
        {"Coffee", "COF", "#5d4037", {"Iced Latte", "Mocha Bottle", "Vanilla Cold Brew"}, 275, 400},
        {"Healthy", "HLT", "#7cb342", {"Protein Bar", "Trail Mix", "Almond Pack", "Granola Bar", "Rice Cakes"}, 175, 325},
        {"Gum and Mints", "GUM", "#26a69a", {"Spearmint Gum", "Cinnamon Gum", "Peppermint Tin"}, 100, 175},
        {"Frozen", "FRZ", "#90caf9", {"Ice Cream Sandwich", "Fruit Bar", "Frozen Burrito"}, 200, 400},
    };
    return f;
}

const char* kSizes[] = {"1 oz", "1.5 oz", "2 oz", "3 oz", "12 oz", "16.9 oz", "20 oz", "Single", "Snack Size", "King Size"};
const char* kStreets[] = {"Oak", "Cedar", "Willow", "Harbor", "Summit", "Meadow", "River", "Prairie", "Juniper", "Granite", "Elm", "Spruce"};
const char* kCities[] = {"Fairhaven", "Millbrook", "Eastport", "Westvale", "Kingsford", "Ashby", "Brightwater", "Stonebridge"};
const char* kSites[] = {"Clinic", "Warehouse", "Office Park", "Campus", "Plant", "Depot", "Hospital", "Library", "Fitness Center",
    "Call Center", "Hotel", "Garage"};
const char* kPrefixes[] = {"Maple Ridge", "Harborview", "Pinecrest", "Riverside", "Summit", "Lakeview", "Fox Hollow", "Granite Bay",
    "Cedar Point", "Elm Street", "Northfield", "Sunset"};
const char* kFirst[] = {"Avery", "Jordan", "Riley", "Morgan", "Casey", "Quinn", "Rowan", "Emerson", "Parker", "Sawyer", "Hayden", "Reese"};
const char* kLast[] = {"Calloway", "Thornbury", "Whitlock", "Ashford", "Brennan", "Halloran", "Merriweather", "Pemberton", "Kinsley",
    "Lockhart", "Vance", "Oakes"};
const char* kVendors[] = {"Prairie Wholesale Foods", "Bluewater Beverage Supply", "Cornerstone Candy Distributors",
    "Fresh Fields Commissary", "Summit Coffee Roasters", "Lakeside Paper and Goods", "Great Plains Snack Co.", "Tri-County Ice"};

template <class T, size_t N>
const T& pick(const T (&list)[N], size_t i)
{
    return list[i % N];
}

struct Gen {
    const AccountSize& size;
    olp_sim::Seed seed{};
    std::mt19937 rng{20240115};
    std::int64_t today = 0; // UTC midnight of the anchor date
    int nextSku = 1;

    int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    void ts(google::protobuf::Timestamp* t, std::int64_t s) { t->set_seconds(s); }
    std::string day(std::int64_t s) { return QDateTime::fromSecsSinceEpoch(s, QTimeZone::utc()).date().toString("yyyy-MM-dd").toStdString(); }
    std::string uuid() { return newUuid(); }
    std::string uuidBytes() { return uuidBytesFromText(newUuid()); }
};

void addFamilyAndProducts(Gen& g)
{
    const auto& fams = families();
    for (size_t i = 0; i < fams.size(); ++i) {
        auto* f = g.seed.add_product_families();
        f->set_id(static_cast<int>(i + 1));
        f->set_name(fams[i].name);
        f->set_code(fams[i].code);
        f->set_active(true);
        f->add_tags(std::string("Category:") + fams[i].name);
        if (i % 4 == 0)
            f->mutable_round_amount()->set_value(6);
        g.ts(f->mutable_created_at(), g.today - 400 * 86400);
        g.ts(f->mutable_updated_at(), g.today - 30 * 86400);
    }
    const int images = std::min(g.size.products, 300);
    for (int i = 0; i < g.size.products; ++i) {
        const size_t fi = static_cast<size_t>(i) % fams.size();
        const Family& fam = fams[fi];
        auto* p = g.seed.add_products();
        const int id = i + 1;
        p->set_id(id);
        p->set_code(std::to_string(10000 + id));
        std::string title = std::string(pick(kBrands, static_cast<size_t>(i) / fams.size())) + " "
            + fam.items[(static_cast<size_t>(i) / fams.size() / std::size(kBrands) + fi) % fam.items.size()];
        if (static_cast<size_t>(i) >= fams.size() * std::size(kBrands))
            title += std::string(" ") + pick(kSizes, static_cast<size_t>(i) / (fams.size() * std::size(kBrands)));
        p->set_title(title);
        p->set_product_family_id(static_cast<int>(fi + 1));
        p->set_price((g.rnd(fam.minPrice, fam.maxPrice) / 5) * 5);
        p->set_active(i % 97 != 96);
        if (!p->active())
            g.ts(p->mutable_archived_at(), g.today - 20 * 86400);
        p->add_tags(std::string("Category:") + fam.name);
        if (i % 3 == 0)
            p->add_tags("Diet:Regular");
        if (fi == 6)
            p->set_kind(i % 2 ? "Cooler" : "Fresh Shelf");
        p->set_sequence_number(id);
        p->set_product_image_id((i % images) + 1);
        const int costCents = p->price() * g.rnd(38, 55) / 100;
        p->mutable_cost()->set_scale(2);
        std::string bytes;
        for (int v = costCents; v; v >>= 8)
            bytes.insert(bytes.begin(), static_cast<char>(v & 0xff));
        p->mutable_cost()->mutable_int_val()->set_value(bytes);
        p->set_vendor_id((i % 6) + 1);
        p->add_vendor_ids((i % 6) + 1);
        g.ts(p->mutable_created_at(), g.today - (400 - i % 300) * 86400);
        g.ts(p->mutable_updated_at(), g.today - (i % 40) * 86400);
        g.ts(p->mutable_last_picked_at(), g.today - (i % 9) * 86400);
        auto* each = p->add_skus();
        each->set_id(g.nextSku++);
        each->set_unit_of_measure("Each");
        each->set_conversion_factor(1);
        each->add_barcodes(std::to_string(712345000000LL + id * 10));
        each->set_default_for_vending(true);
        each->set_default_for_micromarket(true);
        each->set_default_for_delivery(fi != 2 && fi != 3);
        each->set_default_for_food(fi == 6);
        each->set_default_for_picking(true);
        each->set_active(true);
        auto* cs = p->add_skus();
        cs->set_id(g.nextSku++);
        cs->set_unit_of_measure("Case");
        cs->set_conversion_factor(fi == 2 || fi == 3 ? 24 : 12);
        cs->add_barcodes(std::to_string(812345000000LL + id * 10));
        cs->set_default_for_ordering(true);
        cs->set_default_for_storage(true);
        cs->set_default_for_delivery(fi == 2 || fi == 3);
        cs->set_active(true);
        cs->mutable_price()->set_value(p->price() * cs->conversion_factor() * 9 / 10);
        if (i < images) {
            auto* img = g.seed.add_product_images();
            img->set_id(i + 1);
            img->set_name(title);
            img->set_ext("jpeg");
            const std::string name = "product-" + std::to_string(i + 1);
            img->set_path(name + ".jpeg");
            img->set_url("@images@/static");
            g.ts(img->mutable_created_at(), g.today - 300 * 86400);
            g.ts(img->mutable_updated_at(), g.today - 300 * 86400);
            auto* si = g.seed.add_images();
            si->set_name(name);
            si->set_color(fam.color);
            si->set_label(title);
        }
    }
    // Two near-duplicates for the merge tool.
    if (g.size.products >= 20) {
        auto* dup = g.seed.add_products();
        *dup = g.seed.products(4);
        dup->set_id(g.size.products + 1);
        dup->set_code(std::to_string(10000 + dup->id()));
        dup->set_title(g.seed.products(4).title() + " ");
        for (auto& s : *dup->mutable_skus()) {
            s.set_id(g.nextSku++);
            s.clear_barcodes();
        }
    }
}

int skuOf(const Gen& g, int productIndex, bool caseSku = false)
{
    return g.seed.products(productIndex).skus(caseSku ? 1 : 0).id();
}

struct PosInfo {
    int posId;
    int skuLocationId;
    int routeId;
    int customerId;
    bool vending;
    bool delivery;
};

void addPeopleAndPlaces(Gen& g, std::vector<PosInfo>* poses)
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

    const int nRoutes = std::max(3, g.size.pointsOfSale / 12);

    // Users; the demo logins sign in with known passwords.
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

    // Warehouses and trucks: sku locations 1 and 2, then one truck per route.
    int nextSkuLocation = 1;
    const char* whNames[] = {"Main Warehouse", "North Depot"};
    for (int w = 0; w < 2; ++w) {
        auto* l = g.seed.add_locations();
        l->set_sku_location_id(nextSkuLocation++);
        l->set_kind("warehouse");
        l->mutable_warehouse()->set_id(w + 1);
        l->mutable_warehouse()->set_code(w == 0 ? "WH-MAIN" : "WH-NORTH");
        l->mutable_warehouse()->set_description(whNames[w]);
        l->mutable_warehouse()->set_active(true);
        l->set_lat(41.80 + w * 0.2);
        l->set_lon(-88.10 + w * 0.1);
    }
    for (int r = 1; r <= nRoutes; ++r) {
        auto* l = g.seed.add_locations();
        l->set_sku_location_id(nextSkuLocation++);
        l->set_kind("truck");
        auto* t = l->mutable_truck();
        t->set_id(r);
        t->set_code("T" + std::to_string(100 + r));
        t->set_name("Truck " + std::to_string(100 + r));
        t->set_number(std::to_string(100 + r));
        t->set_license_plate("MV" + std::to_string(4000 + r * 37));
        t->set_category("Box truck");
        t->set_route_id(r);
        t->set_gvwr("14500");
        t->set_active(true);
    }
    for (int r = 1; r <= nRoutes; ++r) {
        auto* route = g.seed.add_routes();
        route->set_id(r);
        route->set_code("R" + std::to_string(r) + " " + pick(kCities, static_cast<size_t>(r)));
        route->set_truck_id(r);
        route->set_warehouse_id(r % 3 == 0 ? 2 : 1);
        route->set_active(true);
        route->add_tags(std::string("Area:") + (r % 3 == 0 ? "Industrial Park" : r % 2 ? "Downtown" : "Suburbs"));
        route->add_tags(std::string("Division:") + std::array<const char*, 3>{"South", "North", "Central"}[static_cast<size_t>(r) % 3]);
        g.ts(route->mutable_created_at(), g.today - 600 * 86400);
        g.ts(route->mutable_updated_at(), g.today - 14 * 86400);
    }

    // Customers with their sites.
    const int nCustomers = std::max(4, g.size.pointsOfSale / 2);
    int siteId = 1;
    for (int i = 0; i < nCustomers; ++i) {
        auto* cu = g.seed.add_customers();
        cu->set_id(i + 1);
        cu->set_code("C" + std::to_string(1000 + i + 1));
        const std::string title = std::string(pick(kPrefixes, static_cast<size_t>(i))) + " "
            + pick(kSites, static_cast<size_t>(i) / std::size(kPrefixes) + static_cast<size_t>(i));
        cu->set_title(i >= static_cast<int>(std::size(kPrefixes) * std::size(kSites)) ? title + " " + std::to_string(i) : title);
        cu->set_addr_1(std::to_string(100 + i * 7) + " " + pick(kStreets, static_cast<size_t>(i)) + " Street");
        cu->set_city(pick(kCities, static_cast<size_t>(i)));
        cu->set_state("IL");
        cu->set_zip(std::to_string(60100 + i % 800));
        cu->set_route_id(i % nRoutes + 1);
        static const char* kSegments[] = {"Healthcare", "Industrial", "Office", "Education"};
        cu->add_tags(std::string("Segment:") + pick(kSegments, static_cast<size_t>(i)));
        cu->add_emails("ap@" + std::to_string(i + 1) + ".customer.example");
        cu->set_active(true);
        cu->set_phone_number("(555) 01" + std::to_string(10 + i % 90) + "-" + std::to_string(1000 + i));
        cu->set_contact_name(std::string(pick(kFirst, static_cast<size_t>(i) + 3)) + " " + pick(kLast, static_cast<size_t>(i) + 7));
        cu->mutable_payment_method()->set_value(i % 3 == 0 ? "CHECK" : "BANK_TRANSFER");
        cu->mutable_payment_period()->set_value(i % 4 == 0 ? "Quarterly" : "Monthly");
        cu->mutable_tax_area()->set_id(i % 2 + 1);
        cu->mutable_tax_area()->set_name(i % 2 ? "Westvale City" : "Fairhaven County");
        g.ts(cu->mutable_created_at(), g.today - (800 - i % 500) * 86400);
        g.ts(cu->mutable_updated_at(), g.today - (i % 60) * 86400);
        const int sites = 1 + i % 3;
        for (int s = 0; s < sites; ++s) {
            auto* site = cu->add_locations();
            site->set_id(siteId++);
            site->set_code(cu->code() + "-" + std::to_string(s + 1));
            site->set_title(s == 0 ? "Main building" : "Building " + std::string(1, static_cast<char>('A' + s)));
            site->set_address(std::to_string(200 + i * 11 + s) + " " + pick(kStreets, static_cast<size_t>(i + s)) + " Avenue");
            site->set_city(cu->city());
            site->set_state("IL");
            site->set_zip(cu->zip());
            site->set_lat(static_cast<float>(41.6 + (i % 40) * 0.01));
            site->set_lon(static_cast<float>(-88.3 + (i % 37) * 0.012));
            site->mutable_contacts()->set_name(cu->contact_name());
            site->mutable_contacts()->add_phones(cu->phone_number());
        }
    }

    // Points of sale at the customers' sites.
    for (int i = 0; i < g.size.pointsOfSale; ++i) {
        const auto& cu = g.seed.customers(i % nCustomers);
        const auto& site = cu.locations(i / nCustomers % cu.locations_size());
        auto* l = g.seed.add_locations();
        l->set_sku_location_id(nextSkuLocation++);
        l->set_kind("pointofsale");
        l->set_lat(site.lat());
        l->set_lon(site.lon());
        auto* pos = l->mutable_point_of_sale();
        pos->set_id(i + 1);
        const bool market = i % 7 == 3;
        const bool delivery = i % 11 == 5;
        const bool vending = !market && !delivery;
        pos->set_kind(market ? enums::MICROMARKET : delivery ? enums::DELIVERY : enums::VENDING);
        pos->set_code("P" + std::to_string(2000 + i + 1));
        pos->set_title(cu.title() + (market ? " Market" : delivery ? " Pantry" : i % 2 ? " Snack" : " Drink"));
        pos->set_location_id(site.id());
        pos->set_sku_location_id(l->sku_location_id());
        pos->set_machine(vending ? (i % 2 ? "Glassfront 5-wide" : "Cold drink 8-select") : market ? "Micro market" : "");
        pos->set_serial_number(vending ? "SN" + std::to_string(880000 + i * 13) : "");
        pos->set_has_dex(vending);
        pos->set_active(true);
        pos->set_delivery_type(i % 9 == 4 ? "P" : "");
        pos->set_tax_area_id(i % 2 + 1);
        pos->add_tags(std::string("Region:") + std::array<const char*, 4>{"North", "South", "East", "West"}[static_cast<size_t>(i) % 4]);
        const int route = i % nRoutes + 1;
        pos->mutable_route_id()->set_value(route);
        pos->set_schedule_route_id(route);
        pos->mutable_warehouse_id()->set_value(route % 3 == 0 ? 2 : 1);
        if (i % 5 == 0) {
            pos->set_commission_subsidy_id(1 + i % 2);
            pos->mutable_pay_to_customer_id()->set_value(cu.id());
        }
        if (market)
            pos->set_vdi_mms_provider_id(1);
        pos->mutable_pick_order_trigger()->set_value(40);
        pos->add_product_types(locations::Snack);
        if (i % 2 == 0)
            pos->add_product_types(locations::Drink);
        g.ts(pos->mutable_created_at(), g.today - (600 - i % 400) * 86400);
        g.ts(pos->mutable_updated_at(), g.today - (i % 30) * 86400);
        g.ts(pos->mutable_last_visited_at(), 0);
        auto* position = l->mutable_position();
        copyByName(site, position, true);
        position->set_customer_id(cu.id());
        poses->push_back(PosInfo{pos->id(), l->sku_location_id(), route, cu.id(), vending, delivery});
    }
}

void addInventories(Gen& g, const std::vector<PosInfo>& poses)
{
    const int nProducts = g.size.products;
    for (size_t k = 0; k < poses.size(); ++k) {
        const PosInfo& p = poses[k];
        auto* inv = g.seed.add_inventories();
        inv->set_sku_location_id(p.skuLocationId);
        auto* loc = g.seed.mutable_locations(static_cast<int>(g.seed.locations_size() - poses.size() + k));
        if (p.vending) {
            const int slots = g.size.slotsPerMachine;
            const int perRow = slots >= 36 ? 6 : 4;
            QJsonArray rows;
            for (int r = 0; r * perRow < slots; ++r) {
                QJsonArray row;
                for (int c = 1; c <= perRow; ++c)
                    row.append(QString(QString(QChar('A' + r)) + QString::number(c)));
                rows.append(row);
            }
            loc->mutable_point_of_sale()->set_planogram(QJsonDocument(rows).toJson(QJsonDocument::Compact).toStdString());
            for (int s = 0; s < slots; ++s) {
                const int pi = static_cast<int>((k * 7 + static_cast<size_t>(s) * 13) % static_cast<size_t>(nProducts));
                auto* line = inv->add_inventory();
                line->set_sku_id(skuOf(g, pi));
                line->set_position(std::string(1, static_cast<char>('A' + s / perRow)) + std::to_string(s % perRow + 1));
                line->set_capacity(s / perRow < 2 ? 15 : 10);
                line->set_par(line->capacity() - 2);
                line->set_amount(g.rnd(0, line->capacity()));
                line->set_price(g.seed.products(pi).price());
                line->set_cum_vends(g.rnd(200, 4000));
                line->set_ads(g.rnd(2, 30) / 10.0);
                line->mutable_restock()->set_value(3);
            }
        } else {
            const int lines = p.delivery ? 12 : 40;
            for (int s = 0; s < lines; ++s) {
                const int pi = static_cast<int>((k * 5 + static_cast<size_t>(s) * 7) % static_cast<size_t>(nProducts));
                auto* line = inv->add_inventory();
                line->set_sku_id(skuOf(g, pi, p.delivery));
                line->set_position(g.seed.products(pi).code() + (s >= nProducts ? "-" + std::to_string(s) : ""));
                line->set_capacity(p.delivery ? 10 : 24);
                line->set_par(p.delivery ? 6 : 18);
                line->set_amount(g.rnd(0, line->capacity()));
                line->set_price(g.seed.products(pi).price());
                line->set_ads(g.rnd(2, 40) / 10.0);
            }
        }
    }
    // Warehouse stock: every SKU in the main warehouse, half of them in the depot.
    for (int w = 1; w <= 2; ++w) {
        auto* inv = g.seed.add_inventories();
        inv->set_sku_location_id(w);
        for (int i = 0; i < nProducts; ++i) {
            if (w == 2 && i % 2)
                continue;
            auto* line = inv->add_inventory();
            line->set_sku_id(skuOf(g, i));
            line->set_position(std::string(1, static_cast<char>('A' + i % 12)) + "-" + std::to_string(i / 12 + 1));
            line->set_amount(g.rnd(0, 300));
            line->set_par(120);
            line->set_capacity(400);
            line->set_cost(g.seed.products(i).price() * 0.45 / 100.0);
            if (i < 200 || w == 1) {
                auto* pl = g.seed.add_warehouse_placements();
                pl->set_warehouse_id(w);
                pl->set_product_id(g.seed.products(i).id());
                pl->set_ident(line->position());
                pl->mutable_sequence_number()->set_value(i + 1);
                pl->mutable_auto_par_days()->set_value(7);
            }
        }
    }
}

void addSchedules(Gen& g, const std::vector<PosInfo>& poses)
{
    // Monday of the anchor week.
    const QDate anchor = QDateTime::fromSecsSinceEpoch(g.today, QTimeZone::utc()).date();
    const QDate monday = anchor.addDays(1 - anchor.dayOfWeek()).addDays(-28);
    const std::int64_t start = QDateTime(monday, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    std::map<int, std::map<int, std::vector<int>>> sequences; // route -> weekday -> pos ids
    int itemId = 1;
    for (size_t k = 0; k < poses.size(); ++k) {
        const PosInfo& p = poses[k];
        auto* route = g.seed.mutable_routes(p.routeId - 1);
        const int visitsPerWeek = p.delivery ? 1 : 2;
        for (int v = 0; v < visitsPerWeek; ++v) {
            auto* item = route->add_schedule();
            item->set_id(itemId++);
            const int dayInCycle = static_cast<int>((k + static_cast<size_t>(v) * 3) % 5);
            item->set_day_in_cycle(dayInCycle);
            item->set_type_of_work(v == 0 ? "service" : p.vending ? "collect" : "service");
            item->set_route_id(p.routeId);
            item->set_point_of_sale_id(p.posId);
            item->set_weeks_in_rotation(1);
            item->set_inventory(k % 10 == 0 && v == 0);
            item->set_avg_visit_time(15 + static_cast<double>(k % 20));
            item->mutable_start_date()->set_seconds(start);
            item->mutable_range_start()->set_year(monday.year());
            item->mutable_range_start()->set_month(monday.month());
            item->mutable_range_start()->set_day(monday.day());
            item->mutable_range_end()->set_year(2100);
            item->mutable_range_end()->set_month(1);
            item->mutable_range_end()->set_day(1);
            item->mutable_created_at()->set_seconds(start);
            sequences[p.routeId][dayInCycle + 1].push_back(p.posId);
        }
    }
    for (auto& [routeId, days] : sequences)
        for (auto& [dow, ids] : days) {
            auto* seq = g.seed.mutable_routes(routeId - 1)->add_location_sequences();
            seq->set_day_of_week(dow);
            for (int id : ids)
                seq->add_location_ids(id);
        }
    // A few one-day changes around today, a holiday and a pick-order adjustment.
    for (int i = 0; i < std::min<int>(4, static_cast<int>(poses.size())); ++i) {
        auto* o = g.seed.add_one_day_overrides();
        o->set_id(i + 1);
        o->set_route_id(poses[static_cast<size_t>(i)].routeId);
        o->set_point_of_sale_id(poses[static_cast<size_t>(i)].posId);
        o->mutable_planned_date()->set_seconds(g.today + (i - 1) * 86400);
        o->set_type_of_work(i == 2 ? "" : "collect");
        o->set_canceled(i == 2);
        o->set_source("manual");
        if (i != 2)
            o->mutable_number_of_visits()->set_value(1);
        o->mutable_created_at()->set_seconds(g.today - 5 * 86400);
    }
    auto* holiday = g.seed.add_schedule_ranges();
    holiday->set_id(1);
    holiday->set_kind(routes::Holiday);
    holiday->mutable_holiday();
    holiday->set_customer_id(1);
    holiday->mutable_start_at()->set_seconds(g.today + 20 * 86400);
    holiday->mutable_end_at()->set_seconds(g.today + 21 * 86400);
    auto* adj = g.seed.add_schedule_ranges();
    adj->set_id(2);
    adj->set_kind(routes::PickOrderAdjustment);
    adj->mutable_pick_order_adjustment()->set_adjustment(0.15f);
    adj->set_point_of_sale_id(poses.empty() ? 0 : poses[0].posId);
    adj->mutable_start_at()->set_seconds(g.today - 3 * 86400);
    adj->mutable_end_at()->set_seconds(g.today + 11 * 86400);
}

std::string dexText(const std::string& serial, const locations::LocationV3& inv)
{
    std::string d = "DXS*9252131001*VA*V0/6*1\nST*001*0001\nID1*" + serial + "*GF5*6014\nCA1*VC*7000\n";
    int total = 0;
    for (const auto& line : inv.inventory()) {
        d += "PA1*" + line.position() + "*" + std::to_string(line.price()) + "\nPA2*" + std::to_string(line.cum_vends()) + "*"
            + std::to_string(line.cum_vends() * line.price()) + "\n";
        total += line.cum_vends() * line.price();
    }
    d += "VA1*" + std::to_string(total) + "*" + std::to_string(total / 150) + "\nSE*" + std::to_string(inv.inventory_size() * 2 + 5)
        + "*0001\nDXE*1*1\n";
    return d;
}

void addVisits(Gen& g, const std::vector<PosInfo>& poses)
{
    const int total = g.size.visits > 0 ? g.size.visits
                                        : static_cast<int>(poses.size()) * g.size.visitDays / 3 + static_cast<int>(poses.size()) / 6;
    const int perPos = std::max(1, total / std::max<int>(1, static_cast<int>(poses.size())));
    const int spacing = std::max(1, g.size.visitDays / perPos);
    std::map<int, const locations::LocationV3*> invBySku;
    for (const auto& inv : g.seed.inventories())
        invBySku[inv.sku_location_id()] = &inv;
    int id = 1, dexId = 1, invoiceId = 1, made = 0;
    for (int n = 0; n < perPos && made < total; ++n) {
        for (size_t k = 0; k < poses.size() && made < total; ++k) {
            const PosInfo& p = poses[k];
            const int daysBack = static_cast<int>((k % static_cast<size_t>(spacing)) + static_cast<size_t>(n * spacing));
            if (daysBack >= g.size.visitDays)
                continue;
            ++made;
            auto* v = g.seed.add_visits();
            v->set_id(id++);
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
            v->set_status(open ? "incomplete" : (k + static_cast<size_t>(n)) % 23 == 7 ? "skipped" : "completed");
            if (!open)
                v->mutable_completed_at()->set_seconds(start + 900 + static_cast<int>(k % 10) * 60);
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
                sold = g.rnd(20, 90);
                sales = sold * 185;
            }
            v->set_total_product_sales(sales);
            v->set_total_actual_sales(sales + g.rnd(-200, 200));
            v->set_total_cashless_sales(sales * 45 / 100);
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
                op->mutable_timestamp()->set_seconds(start + 86400);
                op->mutable_created_at()->set_seconds(start + 86400);
            }
            if (p.vending && g.size.dexFiles && withLines && !open) {
                auto* d = g.seed.add_dex_files();
                d->set_id(dexId++);
                d->set_uuid(g.uuid());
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
                inv->set_subtotal(sales);
                inv->set_tax(sales * 7 / 100);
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
    // One invoice paid in full, one in part.
    for (int i = 0; i < std::min(2, g.seed.invoices_size()); ++i) {
        auto* inv = g.seed.mutable_invoices(i);
        auto* pay = g.seed.add_payments();
        pay->set_id(i + 1);
        pay->set_uuid(g.uuid());
        pay->set_customer_id(inv->customer_id());
        pay->set_owner_id(1);
        pay->set_payment_type(i ? enums::CASH : enums::CHECK);
        pay->set_amount(i ? inv->amount() / 2 : inv->amount());
        pay->add_invoice_ids(inv->id());
        pay->set_payment_date(inv->invoice_date());
        pay->mutable_payment_timestamp()->set_seconds(g.today - 86400);
        pay->set_ref_id(i ? "" : "CHK-4471");
        auto* ip = inv->add_invoice_payments();
        ip->set_payment_id(pay->id());
        ip->set_amount(pay->amount());
        inv->set_payment_id(pay->id());
        inv->set_payment_amount(pay->amount());
        inv->set_unpaid_amount(inv->amount() - pay->amount());
        inv->set_paid(inv->unpaid_amount() == 0);
    }
    if (g.seed.invoices_size() > 2) {
        auto* memo = g.seed.add_credit_memos();
        memo->set_id(1);
        memo->set_uuid(g.uuid());
        memo->set_customer_id(g.seed.invoices(2).customer_id());
        memo->set_memo_date(g.day(g.today - 2 * 86400));
        memo->set_amount(500);
        memo->set_notes("Damaged case credited");
        memo->mutable_created_at()->set_seconds(g.today - 2 * 86400);
    }
    // Unassigned bags of the money room.
    for (int i = 0; i < 2; ++i) {
        auto* op = g.seed.add_count_operations();
        op->set_uuid(g.uuid());
        op->set_cash_bag_number("B" + std::to_string(90010 + i));
        op->set_bills(4200 + i * 1350);
        op->set_coins(735 + i * 120);
        op->set_route_id(1 + i);
        op->set_user_id(1);
        op->set_note(i ? "" : "Found in truck 101");
        op->mutable_timestamp()->set_seconds(g.today - 86400);
        op->mutable_created_at()->set_seconds(g.today - 86400);
    }
}

void addOffice(Gen& g, const std::vector<PosInfo>& poses)
{
    const int nVendors = 6;
    for (int i = 0; i < nVendors; ++i) {
        auto* v = g.seed.add_vendors();
        v->set_id(i + 1);
        v->set_code("V" + std::to_string(300 + i + 1));
        v->set_title(kVendors[i]);
        v->set_vendor_type(i == 5 ? "C" : "S");
        v->set_address(std::to_string(40 + i * 9) + " Commerce Drive, " + pick(kCities, static_cast<size_t>(i) + 2) + ", IL");
        v->set_email("orders@vendor" + std::to_string(i + 1) + ".example");
        v->set_phone("(555) 020-" + std::to_string(1100 + i));
        v->set_contact_person_name(std::string(pick(kFirst, static_cast<size_t>(i) + 6)) + " " + pick(kLast, static_cast<size_t>(i) + 2));
        v->set_account_number("ACCT-" + std::to_string(77100 + i));
        v->set_order_frequency(i % 2 ? "Weekly" : "Every other week");
        v->set_delivery("Dock 2, mornings");
        v->add_method(i % 2 ? "Email" : "Web Portal");
        if (i == 2)
            v->add_method("Phone");
        v->set_active(true);
        v->mutable_created_at()->set_seconds(g.today - 700 * 86400);
    }
    for (int i = 0; i < std::min(60, g.size.products); ++i) {
        auto* vp = g.seed.add_vendor_products();
        vp->set_id(i + 1);
        vp->set_uuid(g.uuid());
        vp->set_vendor_id(i % nVendors + 1);
        vp->set_title(g.seed.products(i).title() + " case");
        vp->set_vendor_code("VC-" + std::to_string(5000 + i));
        if (i % 5 != 4)
            vp->mutable_product_id()->set_value(g.seed.products(i).id());
    }
    auto* fuel = g.seed.add_vendor_products();
    fuel->set_id(61);
    fuel->set_uuid(g.uuid());
    fuel->set_vendor_id(1);
    fuel->set_title("");
    fuel->set_vendor_code("FUEL");
    const char* poStatus[] = {"Draft", "InProgress", "Completed", "Completed"};
    for (int i = 0; i < 4; ++i) {
        auto* po = g.seed.add_purchase_orders();
        po->set_id(i + 1);
        po->set_uuid(g.uuid());
        po->set_status(poStatus[i]);
        po->set_vendor_id(i % 3 + 1);
        po->set_owner_id(2);
        po->set_sku_location_id(1);
        po->set_order_date(g.day(g.today - (12 - i * 3) * 86400));
        po->set_active(true);
        po->set_vendor_po_number("VPO-" + std::to_string(8800 + i));
        int total = 0;
        for (int k = 0; k < 6; ++k) {
            const int pi = (i * 11 + k * 5) % g.size.products;
            auto* item = po->add_items();
            item->set_id(i * 10 + k + 1);
            item->set_uuid(g.uuid());
            item->set_sku_id(skuOf(g, pi, true));
            item->set_qty(2 + k % 4);
            item->set_price(g.seed.products(pi).price() * 12 * 45 / 100);
            total += item->qty() * item->price();
        }
        po->set_total_price(total);
        po->mutable_created_at()->set_seconds(g.today - (12 - i * 3) * 86400);
        if (i >= 2) {
            auto* r = g.seed.add_receipts();
            r->set_id(i - 1);
            r->set_uuid(g.uuid());
            r->set_purchase_order_id(po->id());
            r->set_vendor_id(po->vendor_id());
            r->set_sku_location_id(1);
            r->set_status("Completed");
            r->set_active(true);
            r->set_effective_date(po->order_date());
            r->set_vendor_po_number("INV-" + std::to_string(31000 + i));
            r->mutable_completed_at()->set_seconds(g.today - (10 - i * 3) * 86400);
            r->mutable_created_at()->set_seconds(g.today - (11 - i * 3) * 86400);
            int cost = 0;
            for (const auto& pi : po->items()) {
                auto* ri = r->add_items();
                ri->set_id(r->id() * 10 + r->items_size() + 1);
                ri->set_uuid(g.uuid());
                ri->set_sku_id(pi.sku_id());
                ri->set_qty(pi.qty());
                ri->set_cost(pi.price());
                cost += pi.qty() * pi.price();
            }
            auto* disc = r->add_items();
            disc->set_id(r->id() * 10 + 9);
            disc->set_uuid(g.uuid());
            disc->set_qty(1);
            disc->set_cost(-500);
            disc->mutable_vendor_product_id()->set_value(1);
            r->set_total_cost(cost - 500);
            r->mutable_purchase_order_total_price()->set_value(po->total_price());
        }
    }
    auto* draft = g.seed.add_receipts();
    draft->set_id(3);
    draft->set_uuid(g.uuid());
    draft->set_purchase_order_id(0);
    draft->set_vendor_id(4);
    draft->set_sku_location_id(2);
    draft->set_status("Draft");
    draft->set_active(true);
    draft->set_effective_date(g.day(g.today));

    // Taxes.
    const char* areaNames[] = {"Fairhaven County", "Westvale City"};
    for (int a = 0; a < 2; ++a) {
        auto* area = g.seed.add_tax_areas();
        area->set_id(a + 1);
        area->set_name(areaNames[a]);
        area->set_code(a ? "WVC" : "FHC");
        area->set_state("IL");
        area->set_county(a ? "" : "Fairhaven");
        area->set_city(a ? "Westvale" : "");
        area->set_active(true);
        auto* tax = area->add_taxes();
        tax->set_id(a + 1);
        tax->set_description(a ? "Westvale sales tax" : "County sales tax");
        tax->set_code(a ? "WV-SALES" : "FH-SALES");
        tax->set_report_as("Sales tax");
        tax->set_price_includes_tax(a == 0);
        tax->set_active(true);
        const char* saleTypes[] = {"Vending", "Micromarket", "Delivery"};
        for (int s = 0; s < 3; ++s) {
            auto* item = tax->add_items();
            item->set_id(a * 10 + s + 1);
            item->set_sale_type(saleTypes[s]);
            item->set_item_type("All");
            item->set_rate(a ? 7.25f : 6.25f);
            item->set_tax_type("Percentage");
            item->set_active(true);
        }
        auto* bev = tax->add_items();
        bev->set_id(a * 10 + 5);
        bev->set_sale_type("Vending");
        bev->set_item_type("ProductFamily");
        bev->set_product_family_id(3);
        bev->set_rate(0.05f);
        bev->set_tax_type("Fixed");
        bev->set_active(true);
    }
    auto* loose = g.seed.add_unassigned_taxes();
    loose->set_id(3);
    loose->set_description("Bottle deposit");
    loose->set_code("DEPOSIT");
    loose->set_active(true);

    // Commissions and subsidies.
    for (int c = 0; c < 2; ++c) {
        auto* cs = g.seed.add_commissions();
        cs->set_id(c + 1);
        cs->set_name(c ? "Hospital subsidy" : "Standard commission");
        cs->set_code(c ? "SUB-HOSP" : "COM-STD");
        cs->set_description(c ? "Subsidised fresh food" : "10 % of vending sales");
        cs->set_active(true);
        cs->mutable_backout_tax()->set_value(c == 0);
        cs->mutable_backout_cost()->set_value(false);
        auto* item = cs->add_items();
        item->set_id(c + 1);
        item->set_commission_subsidy_id(cs->id());
        item->set_sale_type(c ? "Micromarket" : "Vending");
        item->set_item_type(c ? "ProductFamily" : "All");
        item->set_product_family_id(c ? 7 : 0);
        item->set_rate(c ? 0.5 : 10);
        item->set_rate_type(c ? "PerUnitAmount" : "Percentage");
        item->set_kind(c ? "Subsidy" : "Commission");
        item->set_active(true);
    }

    // Equipment at the vending machines and in the warehouse.
    int eqId = 1;
    for (const auto& p : poses) {
        if (!p.vending || eqId > 80)
            continue;
        auto* e = g.seed.add_equipment();
        e->set_id(eqId);
        e->set_code("EQ-" + std::to_string(7000 + eqId));
        e->set_account_id(1);
        e->set_make(eqId % 2 ? "Northwind Vendors" : "Glacier Coolers");
        e->set_model(eqId % 2 ? "GF-5" : "CD-8");
        e->set_manufacturer(e->make());
        e->set_pos_type("vending");
        e->set_serial_number("SN" + std::to_string(880000 + (p.posId - 1) * 13));
        e->set_asset_number("A-" + std::to_string(1500 + eqId));
        e->set_description(eqId % 2 ? "Glassfront snack machine" : "Cold drink machine");
        e->set_key_code("K" + std::to_string(200 + eqId % 40));
        e->set_sku_location_id(p.skuLocationId);
        e->set_cost_paid(385000 + eqId * 1250);
        e->set_dex_type("DDCMP");
        e->set_active(true);
        e->add_tags("Region:North");
        e->mutable_purchase_date()->set_seconds(g.today - (900 - eqId * 3) * 86400);
        auto* h = e->add_placement_history();
        h->set_id(eqId);
        h->set_equipment_id(eqId);
        h->set_sku_location_id(p.skuLocationId);
        h->mutable_placed_at()->set_seconds(g.today - (600 - eqId) * 86400);
        ++eqId;
    }
    auto* spare = g.seed.add_equipment();
    spare->set_id(eqId);
    spare->set_code("EQ-SPARE");
    spare->set_make("Northwind Vendors");
    spare->set_model("GF-5");
    spare->set_serial_number("SN-SPARE-01");
    spare->set_description("Spare glassfront in the warehouse");
    spare->set_sku_location_id(1);
    spare->set_active(true);

    // Service calls.
    const char* problems[] = {"Bill validator jammed", "Coil B3 not turning", "Cooler too warm", "Card reader offline",
        "Door lock sticks", "Display blank", "Coin mech rejects quarters", "Spiral A1 bent"};
    for (int i = 0; i < 8 && i < static_cast<int>(poses.size()); ++i) {
        auto* sc = g.seed.add_service_calls();
        const PosInfo& p = poses[static_cast<size_t>(i * 3) % poses.size()];
        sc->set_id(i + 1);
        sc->set_uuid(g.uuid());
        sc->set_problem(problems[i]);
        sc->set_point_of_sale_id(p.posId);
        sc->set_customer_id(p.customerId);
        sc->set_priority(i % 3 == 0 ? "High" : "Low");
        sc->set_received_by(2);
        sc->mutable_opened_at()->set_seconds(g.today - (i * 2) * 86400 + 10 * 3600);
        if (i % 2) {
            sc->set_dispatched_to(3);
            sc->mutable_dispatched_at()->set_seconds(sc->opened_at().seconds() + 3600);
        }
        if (i >= 4) {
            sc->mutable_closed_at()->set_seconds(sc->opened_at().seconds() + 86400);
            sc->set_resolution("Repaired on site");
        }
        sc->set_equipment_id(i < eqId - 1 ? i + 1 : 0);
        sc->mutable_created_at()->set_seconds(sc->opened_at().seconds());
        sc->mutable_updated_at()->set_seconds(sc->opened_at().seconds() + 7200);
    }

    // Pick orders for tomorrow's first stops.
    for (int i = 0; i < 5 && i < static_cast<int>(poses.size()); ++i) {
        const PosInfo& p = poses[static_cast<size_t>(i)];
        auto* po = g.seed.add_pick_orders();
        po->set_id(i + 1);
        po->mutable_uuid()->set_value(g.uuidBytes());
        po->set_point_of_sale_id(p.posId);
        po->set_route_id(p.routeId);
        po->set_status(i == 0 ? "picked" : i == 1 ? "planned" : "new");
        po->mutable_order_date()->set_seconds(g.today + 86400);
        po->mutable_planned_date()->set_seconds(g.today + 86400);
        po->mutable_warehouse_id()->set_value(p.routeId % 3 == 0 ? 2 : 1);
        po->mutable_created_at()->set_seconds(g.today - 3600);
        int totalItems = 0;
        for (const auto& inv : g.seed.inventories()) {
            if (inv.sku_location_id() != p.skuLocationId)
                continue;
            for (int k = 0; k < std::min(8, inv.inventory_size()); ++k) {
                const auto& line = inv.inventory(k);
                auto* item = po->add_items();
                item->set_id(i * 100 + k + 1);
                item->mutable_uuid()->set_value(g.uuidBytes());
                item->set_sku_id(line.sku_id());
                item->set_position(line.position());
                item->set_amount(std::max(1, line.par() - line.amount()));
                item->set_ads(line.ads());
                item->mutable_price()->set_value(line.price());
                item->set_picked(i == 0);
                totalItems += item->amount();
            }
        }
        po->set_total_items(totalItems);
        po->set_picked_items(i == 0 ? totalItems : 0);
    }
    // A pending delivery order.
    for (const auto& p : poses) {
        if (!p.delivery)
            continue;
        auto* d = g.seed.add_delivery_orders();
        d->set_id(1);
        d->set_uuid(g.uuid());
        d->set_point_of_sale_id(p.posId);
        d->set_status("pending");
        auto* item = d->add_items();
        item->set_id(1);
        item->set_uuid(g.uuid());
        item->set_sku_id(skuOf(g, 2, true));
        item->set_amount(3);
        item->set_price(g.seed.products(2).price() * 12);
        break;
    }

    // Warehouse work.
    auto* count = g.seed.add_warehouse_inventories();
    count->set_id(1);
    count->set_uuid(g.uuid());
    count->set_sku_location_id(1);
    count->set_status("Completed");
    count->set_counts(true);
    count->mutable_started_at()->set_seconds(g.today - 8 * 86400);
    count->mutable_completed_at()->set_seconds(g.today - 8 * 86400 + 5400);
    for (int i = 0; i < std::min(10, g.size.products); ++i) {
        auto* item = count->add_items();
        item->set_id(i + 1);
        item->set_uuid(g.uuid());
        item->set_sku_id(skuOf(g, i));
        item->set_product_id(g.seed.products(i).id());
        item->set_item_type(locations::CURRENT);
        item->mutable_amount()->set_value(40 + i);
        item->mutable_user_id()->set_value(7);
    }
    count->set_counted_positions(count->items_size());
    count->set_total_positions(count->items_size());
    auto* tr = g.seed.add_inventory_transfers();
    tr->set_id(1);
    tr->set_uuid(g.uuid());
    tr->set_src_sku_location_id(1);
    tr->set_dst_sku_location_id(2);
    tr->set_reason("Restock depot");
    tr->set_status("Completed");
    tr->set_active(true);
    tr->mutable_created_at()->set_seconds(g.today - 4 * 86400);
    tr->mutable_completed_at()->set_seconds(g.today - 4 * 86400 + 3600);
    for (int i = 0; i < std::min(4, g.size.products); ++i) {
        auto* item = tr->add_items();
        item->set_id(i + 1);
        item->set_uuid(g.uuid());
        item->set_sku_id(skuOf(g, i * 2));
        item->set_amount(24);
        item->mutable_cost()->set_value(g.seed.products(i * 2).price() * 0.45 / 100.0);
        tr->set_total_cost(tr->total_cost() + item->amount() * item->cost().value());
    }

    // Reason codes, help, audit log, DEX providers, a recalculation.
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
    task->mutable_created_at()->set_seconds(g.today - 5 * 86400 + 3600);
    task->mutable_started_at()->set_seconds(g.today - 5 * 86400 + 3700);
    task->mutable_finished_at()->set_seconds(g.today - 5 * 86400 + 3900);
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

} // namespace

olp_sim::Seed generateAccount(const AccountSize& size, const std::string& anchorDate)
{
    Gen g{size, {}};
    const QDate anchor = QDate::fromString(QString::fromStdString(anchorDate), "yyyy-MM-dd");
    g.today = QDateTime(anchor.isValid() ? anchor : QDate(2024, 1, 15), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    g.seed.set_anchor_date(anchor.isValid() ? anchorDate : "2024-01-15");
    std::vector<PosInfo> poses;
    addFamilyAndProducts(g);
    addPeopleAndPlaces(g, &poses);
    addInventories(g, poses);
    addSchedules(g, poses);
    addVisits(g, poses);
    addOffice(g, poses);
    addReports(g);
    if (size.showcase)
        addDemoShowcase(&g.seed);
    return g.seed;
}

} // namespace olp::sim
