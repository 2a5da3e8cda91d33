// The catalogue of a generated account: product families, products with their skus and
// pictures, and two near-duplicates for the merge tool.
#include "SeedGeneratorState.h"

#include <algorithm>

namespace olp::sim::seedgen {

namespace {

// Fills the seed with product families and products, and gives later steps a way to find a
// product's sku. addFamilyAndProducts deals the products out over the table in families() and
// takes sku ids from the shared counter g.nextSku. addCatalogueCorners changes the first two
// products, so it has to run after that. skuOf relies on the order in which the skus were added:
// the single unit first, the case second.
const char* kBrands[] = {"Brookfield", "Sunny Acre", "Tall Pine", "Red Kettle", "Copper Hill", "Blue Heron", "Wildmeadow",
    "Northgate", "Harvest Lane", "Silver Creek", "Old Mill", "Lakeshore"};

const char* kSizes[] = {"1 oz", "1.5 oz", "2 oz", "3 oz", "12 oz", "16.9 oz", "20 oz", "Single", "Snack Size", "King Size"};

} // namespace

// The table is built once and shared by reference. Its order carries meaning: a family's id is its
// position plus 1, and the product code tests positions 2, 3 and 6 (Soft Drinks, Water, Fresh
// Food) directly, so a new family belongs at the end. The last two numbers are the lowest and
// highest price in cents.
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
    // At most 300 pictures are made; later products share them by wrapping round, so product 301
    // uses picture 1 again.
    const int images = std::min(g.size.products, 300);
    for (int i = 0; i < g.size.products; ++i) {
        const size_t fi = static_cast<size_t>(i) % fams.size();
        const Family& fam = fams[fi];
        auto* p = g.seed.add_products();
        const int id = i + 1;
        p->set_id(id);
        p->set_code(std::to_string(10000 + id));
        // The brand moves on after each full round of families, and the item after each full round
        // of brands. For i = 13 the family is 13 % 11 = 2, the brand index 1 and the item index (0
        // + 2) % 6 = 2, Root Beer.
        std::string title = std::string(pick(kBrands, static_cast<size_t>(i) / fams.size())) + " "
            + fam.items[(static_cast<size_t>(i) / fams.size() / std::size(kBrands) + fi) % fam.items.size()];
        // 11 families times 12 brands make 132 titles without a size; from i = 132 on a size is
        // added, starting at index 1.
        if (static_cast<size_t>(i) >= fams.size() * std::size(kBrands))
            title += std::string(" ") + pick(kSizes, static_cast<size_t>(i) / (fams.size() * std::size(kBrands)));
        p->set_title(title);
        p->set_product_family_id(static_cast<int>(fi + 1));
        // Rounds down to a multiple of 5, so 187 becomes 185. The lowest prices in the table are
        // multiples of 5 themselves, so rounding does not go below them.
        p->set_price((g.rnd(fam.minPrice, fam.maxPrice) / 5) * 5);
        // The first archived product is the one with id 97; a smaller account has none from this
        // loop.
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
        // Writes the cost as big-endian bytes by putting each higher byte in front: 300 becomes
        // 0x01 0x2C. With the scale of 2 that reads as 3.00. The value must not be negative, or
        // the shift would never reach zero.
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
        // Steps of ten keep the last digit at 0, which leaves room for the extra barcode ending in
        // 9 that addCatalogueCorners adds.
        each->add_barcodes(std::to_string(712345000000LL + id * 10));
        each->set_default_for_vending(true);
        each->set_default_for_micromarket(true);
        // Drinks and water are delivered by the case and the rest by the unit; the case sku below
        // sets the opposite, so exactly one of the two is the delivery default.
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
        // A case costs ten percent less than its units: 150 cents times 24 is 3600, times 9 / 10
        // is 3240.
        cs->mutable_price()->set_value(p->price() * cs->conversion_factor() * 9 / 10);
        if (i < images) {
            auto* img = g.seed.add_product_images();
            img->set_id(i + 1);
            img->set_name(title);
            img->set_ext("jpeg");
            // The picture record's path and the stored image's name both come from this string and
            // have to match.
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
        // The copy brings along the fifth product's id, code and sku ids, so these are replaced by
        // new ones. Its barcodes are cleared so that no two products share one, and a trailing
        // space is the only difference in the title.
        dup->set_id(g.size.products + 1);
        dup->set_code(std::to_string(10000 + dup->id()));
        dup->set_title(g.seed.products(4).title() + " ");
        for (auto& s : *dup->mutable_skus()) {
            s.set_id(g.nextSku++);
            s.clear_barcodes();
        }
    }
}

// Catalogue corners the editors show: a SKU with two barcodes, an archived SKU and an
// archived family. Added after everything else, so no other record changes.
void addCatalogueCorners(Gen& g)
{
    if (g.seed.products_size() < 2)
        return;
    auto* first = g.seed.mutable_products(0)->mutable_skus(0);
    first->add_barcodes(std::to_string(712345000000LL + 9));
    auto* second = g.seed.mutable_products(1);
    // Added behind the unit and the case, so the positions skuOf uses do not shift.
    auto* tray = second->add_skus();
    tray->set_id(g.nextSku++);
    tray->set_unit_of_measure("Tray");
    tray->set_conversion_factor(6);
    tray->add_barcodes(std::to_string(912345000000LL + second->id() * 10));
    tray->set_active(false);
    g.ts(tray->mutable_archived_at(), g.today - 45 * 86400);
    auto* old = g.seed.add_product_families();
    old->set_id(static_cast<int>(families().size()) + 1);
    old->set_name("Seasonal");
    old->set_code("SSN");
    old->set_active(false);
    old->add_tags("Category:Seasonal");
    g.ts(old->mutable_created_at(), g.today - 500 * 86400);
    g.ts(old->mutable_updated_at(), g.today - 90 * 86400);
}

// productIndex counts from 0, so it is the product id minus 1, and it must lie within the list.
int skuOf(const Gen& g, int productIndex, bool caseSku)
{
    return g.seed.products(productIndex).skus(caseSku ? 1 : 0).id();
}

} // namespace olp::sim::seedgen
