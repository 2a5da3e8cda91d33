// The actions log's lines: each kind's title, text and record type, the change lists with
// their exclusions, titles and formatters, the value forms and the time of day.
#include <gtest/gtest.h>

#include "blocs/settings/AuditLogTexts.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::auditlogs;

// A function that returns a value cannot use the ASSERT macros, so unreadable text is reported by
// EXPECT and an empty Json goes on to the test.
Json dataOf(const char* text)
{
    const auto j = Json::parse(QString::fromUtf8(text));
    EXPECT_TRUE(j.has_value()) << text;
    return j.value_or(Json());
}

// Vendor 7 is the only one known, so the receipt cases cover both a found name and the Unknown
// fallback.
std::optional<QString> vendorNamed(std::int64_t id)
{
    if (id == 7)
        return QStringLiteral("Summit Foods");
    return std::nullopt;
}

TEST(AuditLogTexts, EachKindHasItsTitleTextAndType)
{
    // The number called changed is the log's own field, apart from the changed object inside data.
    // An empty expected means the entry gives no line at all, which differs from a line with an
    // empty text.
    struct Case {
        const char* name;
        const char* kind;
        const char* data;
        int changed;
        std::optional<EntryText> expected;
    };
    // Price [150,175] is in cents and gives $1.50 -> $1.75, while par [5,5] did not change and
    // shows 5 once. An old product alone reads as a removed column, a new one alone as a new
    // column. A price mismatch gives a line only when the log's changed number is 1. Cash bag
    // amounts are divided by 100: bills 1250 give 12.5, and missing coins count as 0.0. The
    // service call sets no zone itself: 19:05 UTC reads as 02:05 PM where local time is five hours
    // behind UTC in May, as in Chicago.
    const std::vector<Case> cases = {
        {"inventory change, the worked example", "UPSERT_INVENTORY",
         R"({"sku_location_title":"Lobby","ident":"A1","old_product_title":"Chips","new_product_title":"Soda",)"
         R"("changed":{"price":[150,175],"par":[5,5]}})",
         0, EntryText{"Lobby", "Column A1 Changed Chips -> Soda Changes:  Price $1.50 -> $1.75 Par 5", "POS"}},
        {"product change keeps the head", "GLOBAL_PRODUCT_CHANGE", R"({"sku_location_title":"Gym","ident":"B2","product_title":"Gum"})", 0,
         EntryText{"Gym", "Column B2 Gum ", "POS"}},
        {"placement removed", "UPDATE_SKU_PLACEMENT_ON_VISIT", R"({"ident":"C3","old_product_title":"Tea"})", 0,
         EntryText{"", "Removed column C3 Tea ", "POS"}},
        {"placement added, update times of both spellings left out", "UPSERT_INVENTORY",
         R"({"ident":"C4","new_product_title":"Cola","changed":{"udpated_at":["2024-01-01T00:00:00Z","2024-01-02T00:00:00Z"],)"
         R"("updated_at":["2024-01-01T00:00:00Z","2024-01-02T00:00:00Z"],"created_at":["x","y"],"on_product_change":[null,{"replace_stock":true}]}})",
         0, EntryText{"", "New column C4 Cola Changes:  Remove before placement (unset) -> true", "POS"}},
        {"price change", "PRODUCT_PRICE_CHANGE", R"({"sku_location_title":"Lobby","ident":"A1","old_price":"150","new_price":"x","product_title":"Chips"})",
         0, EntryText{"Lobby", "Column A1 Price $1.50 -> $0.00 Product Chips", "POS"}},
        {"product", "UPSERT_PRODUCTS", R"({"product_title":"Gum","changed":{"title":["Gum","Mint Gum"]}})", 0,
         EntryText{"Gum", "Changes:  Title Gum -> Mint Gum", "Product"}},
        {"merge is left out", "MERGE_PRODUCTS", R"({"product_title":"Gum"})", 0, std::nullopt},
        {"point of sale: pick order trigger titled, reference image noted", "UPSERT_POINT_OF_SALE",
         R"({"sku_location_title":"Lobby","changed":{"pick_order_trigger":[10,20],"reference_image_url":["a","b"]}})", 0,
         EntryText{"Lobby", "Changes:  Pick order trigger 10 -> 20 Reference image change", "POS"}},
        {"point of sale: only the image changed", "UPSERT_POINT_OF_SALE", R"({"sku_location_title":"Lobby","changed":{"reference_image_url":["a","b"]}})",
         0, EntryText{"Lobby", "", "POS"}},
        {"service call without a location", "UPDATE_SERVICE_CALLS",
         R"({"changed":{"dispatched_at":["a","b"],"dispatched_to":[1,2],"closed_at":["1970-01-01T00:00:00Z","2024-05-07T19:05:09.120Z"]}})", 0,
         EntryText{"Unattended", "Changes:  Closed (unset) -> 02:05 PM", "ServiceCall"}},
        {"route", "UPDATE_ROUTE", R"({"route_title":"North","route_id":3,"changed":{"code":["N","N1"]}})", 0,
         EntryText{"North", "Changes:  Code N -> N1", "Route"}},
        {"user created", "CREATE_USER", R"({"user_name":"Jo","changed":{"active":[null,true]}})", 0,
         EntryText{"Jo", "Changes:  Active (unset) -> true", "User"}},
        {"user updated with a deletion", "UPDATE_USER", R"({"user_name":"Jo","deleted":{"route_id":[4,null]}})", 0,
         EntryText{"Jo", "Deleted  Route_id 4 -> (unset)", "User"}},
        {"receipt of a cached vendor", "CREATE_RECEIPTS", R"({"inserted":{"vendor_id":7}})", 0, EntryText{"Summit Foods", "", "Receipt"}},
        {"receipt of an unknown vendor", "CREATE_RECEIPTS", R"({"inserted":{"vendor_id":8}})", 0, EntryText{"Unknown", "", "Receipt"}},
        {"receipt without inserted", "CREATE_RECEIPTS", R"({})", 0, EntryText{"Unknown", "", "Receipt"}},
        {"price mismatch not marked", "PRICE_MISMATCH", R"({"changed":{"price":200}})", 0, std::nullopt},
        {"price mismatch, new price", "PRICE_MISMATCH", R"({"sku_location_title":"Gym","changed":{"ident":"D1","price":200}})", 1,
         EntryText{"Gym", "Column D1 New price $2.00", "POS"}},
        {"price mismatch, changed price", "PRICE_MISMATCH", R"({"changed":{"ident":"D1","prev_price":150,"price":200}})", 1,
         EntryText{"", "Column D1 Price $1.50 -> $2.00 ", "POS"}},
        {"cash bag", "DELETE_ABANDONED_COUNT_OPERATIONS", R"({"cash_bag_number":"B17","deleted":{"bills":1250}})", 0,
         EntryText{"Cash Bag Number B17", "bills: 12.5, coins: 0.0", "AuditLogDetail"}},
        {"cash bag without a number", "DELETE_ABANDONED_COUNT_OPERATIONS", R"({"deleted":{"bills":500,"coins":25}})", 0,
         EntryText{"Cash Bag Number ", "bills: 5.0, coins: 0.25", "AuditLogDetail"}},
        {"cash bag without deleted", "DELETE_ABANDONED_COUNT_OPERATIONS", R"({"cash_bag_number":"B17"})", 0, std::nullopt},
        {"unknown kind", "REBOOT_PLANET", R"({"sku_location_title":"Lobby"})", 0, std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const auto got = entryFor(QString::fromLatin1(k.kind), dataOf(k.data), k.changed, vendorNamed);
        // Stops the test when one side has a line and the other has none, so got and expected can
        // both be read below. When neither has one, the case is done.
        ASSERT_EQ(got.has_value(), k.expected.has_value());
        if (!got)
            continue;
        EXPECT_EQ(got->title, k.expected->title);
        EXPECT_EQ(got->text, k.expected->text);
        EXPECT_EQ(got->type, k.expected->type);
    }
}

// Each part starts with a space, which is why the full texts above have two spaces after
// "Changes:". An empty key leaves the space before it and the one after it, so the result begins
// with two.
TEST(AuditLogTexts, MembersReadAsThePartsOfTheChangeList)
{
    struct Case {
        const char* name;
        const char* changed;
        QString expected;
    };
    // For an unchanged pair the second value is the one shown, so [5,5.0] gives 5.0. Lists do not
    // compare equal, even with the same content, and show both sides. Text under a key ending in
    // _at is read as a time, with the 1970 epoch counting as unset; a number there stays as it is.
    // 09:05 at +02:00 is 07:05 UTC and reads 02:05 AM in Chicago, so this test also relies on that
    // local zone.
    const std::vector<Case> cases = {
        {"unchanged pair shows the value once", R"({"par":[5,5]})", " Par 5"},
        {"integer and double of one value are equal", R"({"par":[5,5.0]})", " Par 5.0"},
        {"null before", R"({"par":[null,5]})", " Par (unset) -> 5"},
        {"both null", R"({"par":[null,null]})", " Par (unset)"},
        {"lists never equal", R"({"tags":[["a"],["a"]]})", " Tags [a] -> [a]"},
        {"an object as text", R"({"place":[{"x":1},{"x":2.5}]})", " Place {x: 1} -> {x: 2.5}"},
        {"booleans", R"({"active":[true,false]})", " Active true -> false"},
        {"empty key", R"({"":[1,2]})", "  1 -> 2"},
        {"epoch time unset", R"({"closed_at":["1970-01-01T00:00:00.000Z","2024-05-07T23:50:00Z"]})", " Closed_at (unset) -> 06:50 PM"},
        {"morning with an offset", R"({"opened_at":["2024-05-07T09:05:00+02:00","2024-05-07T09:05:00+02:00"]})", " Opened_at 02:05 AM"},
        {"a number under an _at key stays a number", R"({"paid_at":[1,2]})", " Paid_at 1 -> 2"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(readModelData(dataOf(k.changed)), k.expected);
    }
}

TEST(AuditLogTexts, AnUnreadableValueLeavesOutTheChangesOnly)
{
    // A time that is none and a member that is no pair: no change text, the head stays.
    EXPECT_EQ(posChanges(dataOf(R"({"ident":"A1","product_title":"Gum","changed":{"sold_at":["yesterday","today"]}})")), QStringLiteral("Column A1 Gum "));
    EXPECT_EQ(humanized(dataOf(R"({"changed":{"par":5}})")), QString());
    // The changed part is readable, yet a deleted part that is no object makes the whole list
    // empty rather than half of it.
    EXPECT_EQ(collectChanges(dataOf(R"({"changed":{"par":[1,2]},"deleted":"gone"})")), std::nullopt);
    EXPECT_EQ(collectChanges(dataOf(R"({"changed":{}})")), std::nullopt) << "nothing changed";
}

TEST(AuditLogTexts, TheTimeOfDayIsLocalOnATwelveHourClock)
{
    struct Case {
        const char* zone;
        const char* text;
        const char* expected;
    };
    // Chicago is six hours behind UTC in January, so 05:59 gives 11:59 PM of the evening before.
    // The Tokyo cases hold the two twelves: 03:00 plus nine hours is noon, 12:00 PM, and 15:30
    // plus nine is half past midnight, 12:30 AM.
    const std::vector<Case> cases = {
        {"America/Chicago", "2024-05-07T19:05:09.120Z", "02:05 PM"},
        {"America/Chicago", "2024-05-07T19:05:09Z", "02:05 PM"},
        {"America/Chicago", "2024-01-07T05:59:00Z", "11:59 PM"},
        {"Asia/Tokyo", "2024-05-07T03:00:00Z", "12:00 PM"},
        {"Asia/Tokyo", "2024-05-07T15:30:00Z", "12:30 AM"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        // The zone lasts for one round of the loop, so a case cannot pass on the zone of the one
        // before it.
        test::ScopedTimeZone zone(k.zone);
        EXPECT_EQ(normalizeTimeDump(QString::fromLatin1(k.text)), QString::fromLatin1(k.expected));
    }
    // A date alone, a time alone, an empty text and an hour of 25 all throw instead of giving a
    // made-up time. The change lists depend on this: a bad time costs them their change text but
    // leaves the head.
    for (const char* bad : {"2024-05-07", "14:05", "", "2024-05-07T25:00:00Z"})
        EXPECT_THROW(normalizeTimeDump(QString::fromLatin1(bad)), UnreadableValue) << bad;
}

TEST(AuditLogTexts, CentsBecomeCurrencyOnlyWhenWhole)
{
    EXPECT_EQ(formatCents(Json(150)), Json(QStringLiteral("$1.50")));
    // The sign goes before the currency symbol, and five cents are padded to 0.05.
    EXPECT_EQ(formatCents(Json(-5)), Json(QStringLiteral("-$0.05")));
    EXPECT_EQ(formatCents(Json(1.5)), Json(1.5));
    // Text is handed back untouched here, although the price change entry above turns the text
    // "150" into $1.50; that kind reads its numbers from text itself.
    EXPECT_EQ(formatCents(Json(QStringLiteral("150"))), Json(QStringLiteral("150")));
}

} // namespace OLP_TEST_FILE
