// The tax of a delivery invoice: the stand-in's rule and the application's invoice totals
// give the same cents on one table of cases; CreateDelivery and UpdateDeliveryVisit store
// that tax (a line left out of an edit is deleted); and every invoice of the demo account holds the totals the application computes
// for its lines, so editing one changes nothing until a line changes.
#include <algorithm>
#include <map>
#include <tuple>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "delivery.pb.h"
#include "visits.pb.h"
#include "integration/support/BackendSimFixture.h"
#include "DeliveryTax.h"
#include "SeedLoader.h"
#include "blocs/receivables/InvoiceTotals.h"

namespace OLP_TEST_FILE {

using olp::test::unaryCall;

// The defaults describe an active delivery rule for all items, so a case spells out just what it
// varies. A Percentage rate is in percent, while a Fixed rate is in whole currency units per
// piece: 0.05 means 5 cents.
taxes::TaxItem deliveryRule(const char* taxType, float rate, const char* itemType = "All", int productId = 0, int familyId = 0,
                            const char* saleType = "Delivery", bool active = true)
{
    taxes::TaxItem r;
    r.set_sale_type(saleType);
    r.set_item_type(itemType);
    r.set_product_id(productId);
    r.set_product_family_id(familyId);
    r.set_rate(rate);
    r.set_tax_type(taxType);
    r.set_active(active);
    return r;
}

// The rules keep the order they are given in. The cases depend on that when they put a broad rule
// ahead of a more specific one within the same tax.
taxes::Tax taxWith(std::vector<taxes::TaxItem> rules)
{
    taxes::Tax t;
    for (auto& r : rules)
        *t.add_items() = r;
    return t;
}

// A product id of 0 stands for a line without a product. Lines that test product or family rules
// set the ids explicitly.
struct TaxedLine {
    int priceCents;
    int quantity;
    int productId = 0;
    int familyId = 0;
};

// The line as the application's totals see it.
olp::UIVisitItem clientLine(const TaxedLine& l)
{
    olp::UIVisitItem item;
    item.price = l.priceCents;
    item.add = l.quantity;
    // For product id 0 the pointer stays null instead of pointing to an empty product, so the
    // application sees a line that has no product at all.
    if (l.productId) {
        auto p = std::make_shared<products::Product>();
        p->set_id(l.productId);
        p->set_product_family_id(l.familyId);
        item.product = p;
    }
    return item;
}

olp::sim::DeliveryTaxLine simLine(const TaxedLine& l)
{
    // The price is widened before the multiplication, so the line total is computed in 64 bits and
    // cannot overflow an int first.
    return {static_cast<std::int64_t>(l.priceCents) * l.quantity, l.quantity, l.productId, l.familyId};
}

// Both calculations are compared with a written number of cents instead of with each other. A
// mistake they had in common would therefore still fail.
TEST(DeliveryTax, TheStandInAndTheApplicationTaxALikeToTheCent)
{
    struct Case {
        const char* name;
        std::vector<TaxedLine> lines;
        std::vector<taxes::Tax> taxes;
        std::int64_t tax;
    };
    // Taxes add up, but one tax applies a single rule to a line. In the first case 375 c at 8.25 %
    // is 30.94, rounded to 31, and 3 pieces at 5 c add 15, giving 46. Rounding is per line and per
    // tax: 199 c gives 12 at 6.25 % and 14 at 7.25 %, so 26, where the combined 13.5 % would give
    // 27. The 0.7 % case guards against float noise: widened to double, 0.7f lies just under 0.7,
    // and a plain product of 3.49999994 would round to 3 instead of 4.
    const std::vector<Case> cases = {
        {"3 at 125 c, 8.25 % and 0.05 fixed", {{125, 3}}, {taxWith({deliveryRule("Percentage", 8.25f)}), taxWith({deliveryRule("Fixed", 0.05f)})},
         46},
        {"25 c at 50 % rounds half away to 13 c", {{25, 1}}, {taxWith({deliveryRule("Percentage", 50.0f)})}, 13},
        {"115 c at 50 % gives 58 c", {{115, 1}}, {taxWith({deliveryRule("Percentage", 50.0f)})}, 58},
        {"500 c at 0.7 % gives 4 c", {{500, 1}}, {taxWith({deliveryRule("Percentage", 0.7f)})}, 4},
        {"each line rounded on its own", {{25, 1}, {25, 1}}, {taxWith({deliveryRule("Percentage", 50.0f)})}, 26},
        {"a product rule beats an earlier family rule", {{1000, 1, 7, 3}},
         {taxWith({deliveryRule("Percentage", 10.0f, "ProductFamily", 0, 3), deliveryRule("Percentage", 5.0f, "Product", 7)})}, 50},
        {"a family rule beats an earlier All rule", {{1000, 1, 7, 3}},
         {taxWith({deliveryRule("Percentage", 1.0f), deliveryRule("Percentage", 10.0f, "ProductFamily", 0, 3)})}, 100},
        {"an inactive rule is never chosen", {{1000, 1, 7, 3}},
         {taxWith({deliveryRule("Percentage", 1.0f), deliveryRule("Percentage", 5.0f, "Product", 7, 0, "Delivery", false)})}, 10},
        {"a vending rule is never chosen", {{1000, 1, 7, 3}},
         {taxWith({deliveryRule("Percentage", 1.0f), deliveryRule("Percentage", 5.0f, "Product", 7, 0, "Vending")})}, 10},
        {"\"delivery\" in lower case is not Delivery", {{1000, 1}}, {taxWith({deliveryRule("Percentage", 5.0f, "All", 0, 0, "delivery")})}, 0},
        {"a line without a product takes only All rules", {{1000, 1}},
         {taxWith({deliveryRule("Percentage", 5.0f, "Product", 0), deliveryRule("Percentage", 2.0f)})}, 20},
        {"an unknown tax type adds nothing", {{1000, 1}}, {taxWith({deliveryRule("Flat", 2.0f)})}, 0},
        {"the demo's rates on 199 c", {{199, 1}}, {taxWith({deliveryRule("Percentage", 6.25f)}), taxWith({deliveryRule("Percentage", 7.25f)})},
         26},
        {"fixed 0.05 on 7 pieces", {{90, 7, 4, 3}}, {taxWith({deliveryRule("Fixed", 0.05f, "ProductFamily", 0, 3)})}, 35},
        {"quantity 0 adds nothing", {{125, 0}}, {taxWith({deliveryRule("Percentage", 8.25f)})}, 0},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh area. Taxes left over from an earlier case would otherwise add to
        // its result.
        taxes::TaxArea area;
        for (const auto& t : c.taxes)
            *area.add_taxes() = t;
        std::vector<olp::UIVisitItem> items;
        std::vector<olp::sim::DeliveryTaxLine> lines;
        for (const auto& l : c.lines) {
            // The same line goes into both input forms, so a difference in the results comes from
            // the calculation and not from the data.
            items.push_back(clientLine(l));
            lines.push_back(simLine(l));
        }
        EXPECT_EQ(olp::sim::deliveryTaxCents(&area, lines), c.tax) << c.name;
        EXPECT_EQ(olp::invoicetotals::invoiceCents(items, &area).tax, c.tax) << c.name;
    }
    // The area is passed as a pointer because a point of sale may have none. Null must give 0 for
    // a line that is otherwise taxable.
    EXPECT_EQ(olp::sim::deliveryTaxCents(nullptr, {simLine({125, 3})}), 0) << "no tax area, no tax";
}

class DeliveryTaxTest : public olp::test::BackendSimFixture {
protected:
    // This static function hides the one in the base class, so the base version has to be called
    // by name to start the backend. The demo data is then read once for the whole suite.
    static void SetUpTestSuite()
    {
        BackendSimFixture::SetUpTestSuite();
        std::string error;
        ASSERT_TRUE(olp::sim::readSeedFile(OLP_SIM_DEMO_DATA, &seed_, &error)) << error;
    }

    // The result points into seed_ and stays valid while the seed is left unchanged. An unknown
    // code gives null, which callers check before use.
    static const locations::Location* pos(const std::string& code)
    {
        for (const auto& l : seed_.locations())
            if (l.has_point_of_sale() && l.point_of_sale().code() == code)
                return &l;
        return nullptr;
    }
    static const taxes::TaxArea* area(int id)
    {
        for (const auto& a : seed_.tax_areas())
            if (a.id() == id)
                return &a;
        return nullptr;
    }
    // The product is copied into its own shared pointer, so a page line can hold it independently
    // of the seed. A SKU that no product lists gives null.
    static std::shared_ptr<const products::Product> productOfSku(int skuId)
    {
        for (const auto& p : seed_.products())
            for (const auto& s : p.skus())
                if (s.id() == skuId)
                    return std::make_shared<const products::Product>(p);
        return nullptr;
    }
    // The visit's lines as the invoice page holds them.
    static std::vector<olp::UIVisitItem> pageLines(const visits::Visit& v)
    {
        std::vector<olp::UIVisitItem> items;
        for (const auto& i : v.items())
            items.push_back(olp::UIVisitItem::fromGrpc(i, i.sku_id(), productOfSku(i.sku_id())));
        return items;
    }

    static std::vector<delivery::Invoice> invoicesOf(int customerId)
    {
        // A gRPC client context serves a single call, so each request builds a new one and
        // attaches the session to it.
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        delivery::ListInvoicesRequest req;
        req.add_customer_ids()->set_value(customerId);
        delivery::ListInvoicesResponse out;
        // EXPECT is used because the function returns a value. After a failed call the test is
        // marked as failed and the caller gets whatever the response holds.
        EXPECT_TRUE(unaryCall(channel(), "/delivery.DeliveryService/ListInvoices", &ctx, req, &out).ok());
        return {out.invoices().begin(), out.invoices().end()};
    }
    static visits::Visit visitById(int id)
    {
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        visits::GetVisitRequest req;
        req.set_id(id);
        visits::Visit out;
        EXPECT_TRUE(unaryCall(channel(), "/visits.VisitsService/GetVisit", &ctx, req, &out).ok());
        return out;
    }

    // The inline static member needs no definition outside the class and is shared by all tests of
    // the suite. The tests read it and do not change it.
    static inline olp_sim::Seed seed_;
};

TEST_F(DeliveryTaxTest, ADeliveryAndItsEditTakeTheTaxOfThePointOfSalesArea)
{
    const locations::Location* pantry = pos("P2017");
    ASSERT_TRUE(pantry);
    const taxes::TaxArea* taxArea = area(pantry->point_of_sale().tax_area_id());
    ASSERT_TRUE(taxArea);
    const int customerId = pantry->position().customer_id();
    // Product 1 has a rule of its own in the area; another product takes the area's All rule.
    int ownRuleSku = 0, otherSku = 0;
    for (const auto& p : seed_.products())
        if (!p.skus().empty()) {
            if (p.id() == 1)
                ownRuleSku = p.skus(0).id();
            else if (!otherSku)
                otherSku = p.skus(0).id();
        }
    ASSERT_TRUE(ownRuleSku && otherSku);

    visits::CreateDeliveryRequest create;
    create.set_point_of_sale_id(pantry->point_of_sale().id());
    create.set_complete_visit(true);
    // The lines come to 3 × 115 = 345 c and 7 × 199 = 1393 c, so the subtotal is 1738 c.
    for (const auto& [sku, amount, price] : std::vector<std::tuple<int, int, int>>{{ownRuleSku, 3, 115}, {otherSku, 7, 199}}) {
        auto* item = create.add_items();
        item->set_sku_id(sku);
        item->set_pinned_amount(amount);
        item->mutable_price()->set_value(price);
    }
    {
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        visits::Empty out;
        ASSERT_TRUE(unaryCall(channel(), "/visits.VisitsService/CreateDelivery", &ctx, create, &out).ok());
    }
    auto invoices = invoicesOf(customerId);
    ASSERT_FALSE(invoices.empty());
    // The customer may have older invoices, and CreateDelivery returns an empty message. The
    // invoice just made is therefore found by its highest id.
    auto newest = *std::max_element(invoices.begin(), invoices.end(), [](const auto& a, const auto& b) { return a.id() < b.id(); });
    visits::Visit visit = visitById(newest.visit_id());
    ASSERT_EQ(visit.items_size(), 2);
    // The expected totals are computed from the visit as stored, through the same conversion the
    // invoice page uses. This also covers the way the lines were saved.
    auto expected = olp::invoicetotals::invoiceCents(pageLines(visit), taxArea);
    // 345 c at 8.5 % is 29.325, rounded to 29, and 1393 c at 6.25 % is 87.0625, rounded to 87.
    // With the tax of 116 the total is 1854 c.
    EXPECT_EQ(expected.tax, 29 + 87) << "8.5 % of 345 c and 6.25 % of 1393 c";
    EXPECT_EQ(newest.subtotal(), expected.subtotal);
    EXPECT_EQ(newest.tax(), expected.tax);
    EXPECT_EQ(newest.amount(), expected.total);
    // Nothing has been paid on the new invoice, so the unpaid amount equals the total.
    EXPECT_EQ(newest.unpaid_amount(), expected.total);
    EXPECT_EQ(visit.invoice().tax(), expected.tax);

    // An edited line: the tax follows by the same rule.
    visits::UpdateDeliveryVisitRequest update;
    update.set_visit_id(visit.id());
    // The first line changes its quantity and the second its price, so both factors are seen to
    // reach the tax: 5 × 115 = 575 c and 7 × 250 = 1750 c.
    for (const auto& [sku, amount, price] : std::vector<std::tuple<int, int, int>>{{ownRuleSku, 5, 115}, {otherSku, 7, 250}}) {
        auto* line = update.add_visit_items();
        line->set_sku_id(sku);
        line->set_add_actual(amount);
        line->set_price(price);
    }
    {
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        visits::Empty out;
        ASSERT_TRUE(unaryCall(channel(), "/visits.VisitsService/UpdateDeliveryVisit", &ctx, update, &out).ok());
    }
    // The visit is read again, because the copy in hand still has the lines from before the edit.
    visit = visitById(visit.id());
    expected = olp::invoicetotals::invoiceCents(pageLines(visit), taxArea);
    // 575 c at 8.5 % is 48.875, rounded to 49, and 1750 c at 6.25 % is 109.375, rounded to 109.
    // The new tax is 158 on a subtotal of 2325.
    EXPECT_EQ(expected.tax, 49 + 109) << "8.5 % of 575 c and 6.25 % of 1750 c";
    for (const auto& inv : invoicesOf(customerId))
        if (inv.id() == newest.id()) {
            EXPECT_EQ(inv.subtotal(), expected.subtotal);
            EXPECT_EQ(inv.tax(), expected.tax);
            EXPECT_EQ(inv.amount(), expected.total);
        }
    // The visit carries invoice figures of its own. They have to follow the edit together with
    // those in the invoice list.
    EXPECT_EQ(visit.invoice().tax(), expected.tax);
    EXPECT_EQ(visit.invoice().amount(), expected.total);

    // The request holds every line as it is to be: a line left out was deleted, and is
    // neither billed nor taxed any more.
    update.mutable_visit_items()->RemoveLast();
    {
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        visits::Empty out;
        ASSERT_TRUE(unaryCall(channel(), "/visits.VisitsService/UpdateDeliveryVisit", &ctx, update, &out).ok());
    }
    visit = visitById(visit.id());
    // The second line was the last one added to the request, so product 1's SKU must be the one
    // that remains. Its 575 c and 49 c of tax make the 624 c below.
    ASSERT_EQ(visit.items_size(), 1);
    EXPECT_EQ(visit.items(0).sku_id(), ownRuleSku);
    for (const auto& inv : invoicesOf(customerId))
        if (inv.id() == newest.id()) {
            EXPECT_EQ(inv.subtotal(), 575);
            EXPECT_EQ(inv.tax(), 49);
            EXPECT_EQ(inv.amount(), 624);
        }
}

TEST_F(DeliveryTaxTest, EveryDemoInvoiceHoldsTheTotalsOfItsLines)
{
    // The maps hold pointers into seed_ to avoid copying. This works because nothing adds to or
    // removes from the seed during the test.
    std::map<int, const visits::Visit*> visits;
    for (const auto& v : seed_.visits())
        visits[v.id()] = &v;
    std::map<int, const locations::Location*> bySkuLocation;
    for (const auto& l : seed_.locations())
        bySkuLocation[l.sku_location_id()] = &l;
    // With no invoices the loop below would check nothing and still pass, so an empty list is
    // refused first.
    ASSERT_GT(seed_.invoices_size(), 0);
    for (const auto& inv : seed_.invoices()) {
        ASSERT_TRUE(visits.count(inv.visit_id())) << "invoice " << inv.id();
        const visits::Visit& v = *visits[inv.visit_id()];
        // The index operator yields null for an unknown location id, and the next assertion
        // catches that before the pointer is used.
        const locations::Location* l = bySkuLocation[v.sku_location_id()];
        ASSERT_TRUE(l && l->has_point_of_sale()) << "invoice " << inv.id();
        // The tax area comes from the chain of invoice, visit, location and point of sale. The
        // lines come from the visit, since the invoice is the thing being checked.
        const auto totals = olp::invoicetotals::invoiceCents(pageLines(v), area(l->point_of_sale().tax_area_id()));
        EXPECT_EQ(inv.subtotal(), totals.subtotal) << "invoice " << inv.id();
        EXPECT_EQ(inv.tax(), totals.tax) << "invoice " << inv.id();
        EXPECT_EQ(inv.amount(), totals.total) << "invoice " << inv.id();
        EXPECT_EQ(v.invoice().tax(), totals.tax) << "invoice " << inv.id();
    }
}

} // namespace OLP_TEST_FILE
