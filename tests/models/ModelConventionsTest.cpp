/*
 * Small conversions shared by the models are pinned down here: tags, money, decimals, timestamps,
 * UUIDs, enums, search matching and text forms. Many tests run a table of inputs through two or
 * three related functions, so a row shows where they agree and where they differ. Where a value is
 * both read and written, the tests also go back to the wire form and compare. Expected local times
 * hold for a US Central time zone, so the process must run with that zone for them to match.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "locations.pb.h"
#include "models/CategorySearchable.h"
#include "models/ModelText.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/TagMap.h"
#include "models/Timestamps.h"
#include "models/UIEnums.h"
#include "models/Uuids.h"
#include "products.pb.h"
#include "support/TestPlatform.h"
#include "visits.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Order and duplicates are kept, which the tag tests depend on.
google::protobuf::RepeatedPtrField<std::string> repeated(std::initializer_list<const char*> texts)
{
    google::protobuf::RepeatedPtrField<std::string> out;
    for (const char* t : texts)
        out.Add(std::string(t));
    return out;
}

// Goes through expandInto and a protobuf field, the route a written message takes; expand() is
// compared separately in the wire order test.
QStringList expanded(const TagMap& map)
{
    google::protobuf::RepeatedPtrField<std::string> out;
    map.expandInto(&out);
    return toStringList(out);
}

} // namespace

// --- Tags ---------------------------------------------------------------------------

TEST(ModelConventionsTags, FoldsByFirstColonAndExpandsBackUnchanged)
{
    // The split is at the first colon only, so "a:b:c" is category a with value "b:c". A text
    // without a colon is its own category and value, "x:" has an empty value and ":y" an empty
    // category.
    const auto wire = repeated({"Division:North", "a:b:c", "Parts", "Division:South", "Division:North", "x:", ":y"});
    const TagMap map = foldTags(wire);

    // Categories keep the order in which they first appear. The later Division texts join the
    // existing entry, so expanding groups them at the front instead of repeating their wire
    // positions.
    EXPECT_EQ(map.keys(), (std::vector<QString>{"Division", "a", "Parts", "x", ""}));
    EXPECT_EQ(map.at("Division"), (QStringList{"North", "South", "North"}));
    EXPECT_EQ(map.at("a"), QStringList{"b:c"});
    EXPECT_EQ(map.at("Parts"), QStringList{"Parts"});
    EXPECT_EQ(map.at("x"), QStringList{""});
    EXPECT_EQ(map.at(""), QStringList{"y"});

    // Map order then list order; every text comes back as it was read.
    EXPECT_EQ(expanded(map), (QStringList{"Division:North", "Division:South", "Division:North", "a:b:c", "Parts", "x:", ":y"}));
}

TEST(ModelConventionsTags, BareTagAndSelfNamedTagStayDistinct)
{
    // "x" (no colon) and "x:x" fold to the same category and value; both survive a save.
    const TagMap map = foldTags(repeated({"x", "x:x", "x"}));
    EXPECT_EQ(map.at("x"), (QStringList{"x", "x", "x"}));
    // Sorted before comparing, because this test is about which texts survive, not about their
    // order.
    QStringList back = expanded(map);
    back.sort();
    EXPECT_EQ(back, (QStringList{"x", "x", "x:x"}));
    // Keys and values are equal in these two maps, so equality must also take into account whether
    // the text was bare.
    EXPECT_FALSE(foldTags(repeated({"x"})) == foldTags(repeated({"x:x"})));

    // A value added by an editor to the category of a bare tag is written with its colon.
    TagMap edited = foldTags(repeated({"Parts"}));
    // Indexing a category that exists extends it, and indexing a new one such as "Size" creates it
    // at the end.
    edited["Parts"].append("Motors");
    edited["Size"].append("Large");
    EXPECT_EQ(expanded(edited), (QStringList{"Parts", "Parts:Motors", "Size:Large"}));
}

TEST(ModelConventionsTags, EveryWireListComesBackInItsOwnOrder)
{
    // Bare texts and "category:category" texts mixed in one category, colons in values
    // (each list already grouped by category, as expanding groups them).
    const std::vector<std::vector<const char*>> lists = {
        {"x:x", "x", "x:x"},
        {"x", "x:x", "x"},
        {"Parts:Motors", "Parts", "Parts:Parts", "Size:Large"},
        {"a:b:c", "a", "a:a:a", "a:"},
        {"::", ":", ""},
    };
    // Both foldTags overloads and both ways of expanding are covered. In the fourth list "a:a:a"
    // becomes category a with value "a:a"; in the last one "::", ":" and "" all share the empty
    // category and must still come back as three different texts.
    for (const auto& list : lists) {
        QStringList wire;
        google::protobuf::RepeatedPtrField<std::string> repeatedWire;
        for (const char* t : list) {
            wire << QString::fromUtf8(t);
            repeatedWire.Add(std::string(t));
        }
        EXPECT_EQ(foldTags(repeatedWire).expand(), wire) << wire.join(" | ").toStdString();
        EXPECT_EQ(expanded(foldTags(wire)), wire) << wire.join(" | ").toStdString();
    }

    // After an edit the category's bare text stays bare and a new value gets its colon.
    TagMap edited = foldTags(repeated({"x:x", "x"}));
    // Appending a value changes the order within the category: unedited, this list expands as x:x
    // then x, but after the edit the bare text comes first.
    edited["x"].append("y");
    EXPECT_EQ(expanded(edited), (QStringList{"x", "x:x", "x:y"}));
}

// --- Money and rounding ---------------------------------------------------------------

TEST(ModelConventionsMoney, UnitsToCentsRoundsHalvesAwayFromZeroOnDecimalDigits)
{
    // Each amount is tested with both conversions, so a row shows what rounding adds over cutting
    // off, as with -0.005, which rounds to -1 but truncates to 0.
    struct Case {
        double units;
        int rounded;
        int truncated;
    };
    // Doubles rarely hold such amounts exactly: 2.675 is stored slightly below its written value,
    // and 0.29 * 100 gives a little less than 29. The expected 268 and 29 therefore need work on
    // the decimal digits, not a plain multiplication. Amounts beyond int stop at its limits, and
    // NaN gives 0.
    const Case cases[] = {
        {0.005, 1, 0},   {1.115, 112, 111}, {-1.115, -112, -111}, {-0.005, -1, 0},  {1.15, 115, 115},
        {0.29, 29, 29},  {2.675, 268, 267}, {1.004, 100, 100},    {-0.004, 0, 0},   {0.0, 0, 0},
        {1234.5, 123450, 123450},           {1e12, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
        {std::nan(""), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitsToCents(c.units), c.rounded) << c.units;
        EXPECT_EQ(unitsToCentsTruncated(c.units), c.truncated) << c.units;
    }
    EXPECT_EQ(centsToUnits(250), 2.5);
    // The optional overloads pass absence through, so a missing price does not turn into 0.
    EXPECT_EQ(centsToUnits(std::optional<int>{}), std::nullopt);
    EXPECT_EQ(unitsToCents(std::optional<double>{}), std::nullopt);
}

TEST(ModelConventionsMoney, RoundHalfAwayFromZero)
{
    EXPECT_EQ(roundHalfAwayFromZero(1.115, 2), 1.12);
    EXPECT_EQ(roundHalfAwayFromZero(-1.115, 2), -1.12);
    // 0.125 is exact in binary, so this is a true tie; rounding half to even would give 0.12.
    EXPECT_EQ(roundHalfAwayFromZero(0.125, 2), 0.13);
    // The carry runs through all digits, from 9.995 to 10.0.
    EXPECT_EQ(roundHalfAwayFromZero(9.995, 2), 10.0);
    // Without a second argument the rounding is to whole numbers.
    EXPECT_EQ(roundHalfAwayFromZero(2.5), 3.0);
    EXPECT_EQ(roundHalfAwayFromZero(-2.5), -3.0);
    EXPECT_EQ(roundToInt(-2.5), -3);
    EXPECT_EQ(roundToInt(2.4999), 2);
    EXPECT_EQ(truncateToInt(-2.9), -2);
}

TEST(ModelConventionsMoney, NumberAndCurrencyTexts)
{
    // One value, three formats: currency has two decimals with grouping, decimal has at most three
    // with trailing zeros dropped, and fixed2 has two without grouping.
    struct Case {
        double value;
        const char* currency;
        const char* decimal;
        const char* fixed2;
    };
    // Rounding comes before the sign and the grouping are decided: -0.001 shows no minus as
    // currency but keeps it with three decimals, and 999.9999 becomes 1,000 with its separator.
    const Case cases[] = {
        {0.0, "$0.00", "0", "0.00"},
        {2.0, "$2.00", "2", "2.00"},
        {1234567.891, "$1,234,567.89", "1,234,567.891", "1234567.89"},
        {1.005, "$1.01", "1.005", "1.01"},
        {1.115, "$1.12", "1.115", "1.12"},
        {-1.5, "-$1.50", "-1.5", "-1.50"},
        {-0.001, "$0.00", "-0.001", "0.00"},
        {999.9999, "$1,000.00", "1,000", "1000.00"},
        {0.00049, "$0.00", "0", "0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(currencyText(c.value), QString::fromUtf8(c.currency)) << c.value;
        EXPECT_EQ(decimalPatternText(c.value), QString::fromUtf8(c.decimal)) << c.value;
        EXPECT_EQ(fixedText(c.value, 2), QString::fromUtf8(c.fixed2)) << c.value;
    }
    // The minus goes in front of the currency sign.
    EXPECT_EQ(currencyTextFromCents(-123456), "-$1,234.56");
    EXPECT_EQ(decimalPatternText(1000), "1,000");
    // The magnitude of this value is one more than the largest 64-bit signed number, so negating
    // it before formatting would overflow.
    EXPECT_EQ(decimalPatternText(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
    // numberText keeps ".0" on whole doubles, where decimalPatternText gives just "2".
    EXPECT_EQ(numberText(2.0), "2.0");
    EXPECT_EQ(numberText(0.1), "0.1");
}

// --- Decimals ---------------------------------------------------------------------------

TEST(ModelConventionsDecimal, ReadsUnscaledBigEndianOverScale)
{
    // The bytes are an integer, most significant byte first, divided by ten to the power of scale:
    // 0x012C is 1 * 256 + 44 = 300, and 300 / 100 = 3.0.
    products::BigDecimal d;
    d.set_scale(2);
    d.mutable_int_val()->set_value(std::string("\x01\x2C", 2)); // 300
    EXPECT_EQ(bigDecimalToDouble(d), 3.0);

    d.set_scale(3);
    d.mutable_int_val()->set_value(std::string("\x30\x39", 2)); // 12345
    EXPECT_EQ(bigDecimalToDouble(d), 12.345);

    // A negative scale multiplies instead: 7 * 10^2 = 700.
    d.set_scale(-2);
    d.mutable_int_val()->set_value(std::string("\x07", 1));
    EXPECT_EQ(bigDecimalToDouble(d), 700.0);

    // Nine bytes do not fit 64 bits: 2^64 / 10^4.
    d.set_scale(4);
    // The explicit length is required, since a C string would end at the first zero byte and leave
    // only 0x01.
    d.mutable_int_val()->set_value(std::string("\x01\x00\x00\x00\x00\x00\x00\x00\x00", 9));
    // Compared with a small tolerance, unlike the exact checks above.
    EXPECT_DOUBLE_EQ(bigDecimalToDouble(d), 18446744073709551616.0 / 10000.0);

    // A message with no bytes and no scale reads as zero and not as an error.
    EXPECT_EQ(bigDecimalToDouble(products::BigDecimal()), 0.0);
}

// --- Timestamps ----------------------------------------------------------------------------

TEST(ModelConventionsTime, ReadsWholeSecondsAsLocalOrUtc)
{
    Timestamp ts;
    ts.set_seconds(1'700'000'000);
    // Almost a full second of nanoseconds is dropped, not rounded up, so the result equals the
    // timestamp without nanos.
    ts.set_nanos(999'999'999);
    Timestamp plain;
    plain.set_seconds(1'700'000'000);
    EXPECT_TRUE(sameDateTime(localDateTime(ts), localDateTime(plain)));
    EXPECT_EQ(localDateTime(ts).toMSecsSinceEpoch(), 1'700'000'000'000);
    EXPECT_EQ(localDateTime(ts).timeSpec(), Qt::LocalTime);
    EXPECT_EQ(utcDateTime(ts).timeSpec(), Qt::UTC);
    // UTC texts end in Z and local ones do not, so the same instant reads 22:13:20 here and
    // 16:13:20, six hours earlier, on the next line.
    EXPECT_EQ(textOf(utcDateTime(ts)), "2023-11-14 22:13:20.000Z");
    EXPECT_EQ(textOf(localDateTime(ts)), "2023-11-14 16:13:20.000");

    // A default timestamp, 0 seconds, means "no time given" in the OrAbsent functions, so the
    // epoch itself cannot be represented through them.
    EXPECT_EQ(localOrAbsent(Timestamp()), std::nullopt);
    EXPECT_EQ(utcOrAbsent(Timestamp()), std::nullopt);
    ASSERT_TRUE(localOrAbsent(plain));
}

TEST(ModelConventionsTime, WritesSecondsTruncatingWithZeroNanos)
{
    // 999 milliseconds are cut off, so writing loses the fraction just as reading does.
    const Timestamp a = toTimestamp(QDateTime::fromMSecsSinceEpoch(1'700'000'000'999, Qt::UTC));
    EXPECT_EQ(a.seconds(), 1'700'000'000);
    EXPECT_TRUE(a.nanos() == 0);
    // Before the epoch the truncation goes toward zero.
    EXPECT_EQ(toTimestamp(QDateTime::fromMSecsSinceEpoch(-1'500, Qt::UTC)).seconds(), -1);

    const QDateTime local = QDateTime(QDate(2023, 3, 7), QTime(0, 0), Qt::LocalTime);
    // The two values name the same instant, but sameDateTime also tells local from UTC.
    // QDateTime's own == compares the instant alone and would call them equal.
    EXPECT_FALSE(sameDateTime(local, local.toUTC()));
    // Two absent values count as the same.
    EXPECT_TRUE(sameDateTime(std::optional<QDateTime>{}, std::optional<QDateTime>{}));
    EXPECT_EQ(dateText(local), "2023-03-07");
}

// --- UUIDs -------------------------------------------------------------------------------

TEST(ModelConventionsUuid, TextFormOrNewRandomWhenNoBytes)
{
    test::TestPlatformScope platform;
    visits::UUID withBytes;
    // Sixteen raw bytes in text order; the hyphens fall after bytes 4, 6, 8 and 10.
    withBytes.set_value(std::string("\x12\x34\x56\x78\x9a\xbc\x4d\xef\x80\x11\x22\x33\x44\x55\x66\x77", 16));
    EXPECT_EQ(uuidTextOrNew(withBytes), "12345678-9abc-4def-8011-223344556677");
    EXPECT_TRUE(hasUuidBytes(withBytes));

    const visits::UUID empty;
    EXPECT_FALSE(hasUuidBytes(empty));
    // Every call on a message without bytes makes a new random id, so a caller that needs a stable
    // one must keep the first result.
    const QString a = uuidTextOrNew(empty);
    const QString b = uuidTextOrNew(empty);
    EXPECT_NE(a, b);
    // 32 hex digits and four hyphens.
    EXPECT_EQ(a.size(), 36);

    // The message type is a template argument, so the same text can fill the UUID message of
    // another proto package with identical bytes.
    const auto back = uuidMessage<locations::UUID>("12345678-9abc-4def-8011-223344556677");
    EXPECT_EQ(back.value(), withBytes.value());
    // Text that cannot be parsed gives a message without bytes, not an exception.
    EXPECT_TRUE(uuidMessage<locations::UUID>("not a uuid").value().empty());
}

// --- Enums --------------------------------------------------------------------------------

TEST(ModelConventionsEnums, PosTypeConversionsAndColours)
{
    // A row is checked in both directions, so a wrong mapping cannot hide behind a matching
    // mistake on the way back.
    struct Case {
        enums::PosType wire;
        std::optional<PosType> ui;
        const char* text;
        quint32 colour;
    };
    const Case cases[] = {
        {enums::DELIVERY, PosType::delivery, "PosType.delivery", 0xFFA1887F},
        {enums::FOOD, PosType::food, "PosType.food", 0xFF607D8B},
        {enums::MICROMARKET, PosType::micromarket, "PosType.micromarket", 0xFF3F51B5},
        {enums::NONREVENUE, PosType::nonRevenue, "PosType.nonRevenue", 0xFF03A9F4},
        {enums::VENDING, PosType::vending, "PosType.vending", 0xFF00BCD4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIPosType::posTypeFromProto(c.wire), c.ui);
        EXPECT_EQ(UIPosType::posTypeToProto(c.ui), c.wire);
        EXPECT_EQ(toString(*c.ui), c.text);
        EXPECT_EQ(UIPosType::posTypeToUiColor(c.ui), c.colour);
    }
    // The wire value for "no type" and a missing wire value both become absent in the UI.
    EXPECT_EQ(UIPosType::posTypeFromProto(enums::NO_POS), std::nullopt);
    EXPECT_EQ(UIPosType::posTypeFromProto(std::nullopt), std::nullopt);
    // Writing an absent type gives the explicit NO_POS.
    EXPECT_EQ(UIPosType::posTypeToProto(std::nullopt), enums::NO_POS);
    EXPECT_EQ(UIPosType::posTypeToUiColor(std::nullopt), std::nullopt);
    EXPECT_EQ(enumIndex(PosType::vending), 4);

    EXPECT_EQ(locationTypeFromProto(enums::NO_LOCATION), std::nullopt);
    EXPECT_EQ(locationTypeFromProto(enums::TRUCK), LocationType::truck);
    // Location types differ from pos types here: an absent one stays absent on writing and does
    // not turn into NO_LOCATION.
    EXPECT_EQ(locationTypeToProto(std::nullopt), std::nullopt);
    EXPECT_EQ(locationTypeToProto(LocationType::pointOfSale), enums::POINTOFSALE);
}

TEST(ModelConventionsEnums, TypeOfWorkTexts)
{
    // The same text is read by two functions with different fallbacks. For unknown or empty text a
    // visit becomes service, while the calendar gives none.
    struct Case {
        const char* text;
        UIVisitType visit;
        UITypeOfWork calendar;
    };
    // Case is ignored but the underscore is not: "Pog_Verify" is recognised, "pog verify" falls
    // through to the fallbacks.
    const Case cases[] = {
        {"service", UIVisitType::service, UITypeOfWork::service},
        {"COLLECT", UIVisitType::collect, UITypeOfWork::collect},
        {"Pog_Verify", UIVisitType::pogVerify, UITypeOfWork::pogVerify},
        {"", UIVisitType::service, UITypeOfWork::none},
        {"pog verify", UIVisitType::service, UITypeOfWork::none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(visitTypeFromText(c.text), c.visit) << c.text;
        EXPECT_EQ(typeOfWorkFromText(c.text), c.calendar) << c.text;
    }
    EXPECT_EQ(toString(UIVisitType::pogVerify), "UIVisitType.pogVerify");
    EXPECT_EQ(toString(UITypeOfWork::none), "UITypeOfWork.none");
    EXPECT_EQ(toString(MediaType::video), "MediaType.video");
}

// --- Search helpers -----------------------------------------------------------------------

TEST(CategorySearch, IsContainIgnoresQuotesAndCase)
{
    // Both sides are optional because an absent value is not the same as an empty one: an empty
    // query matches any present text, while an absent text or query never matches.
    struct Case {
        std::optional<QString> text;
        std::optional<QString> query;
        bool expected;
    };
    // Some quote characters are removed before comparing: the fourth row loses the backtick,
    // U+00B4, U+2018 and the double quote, leaving "abcde".
    const Case cases[] = {
        {QString::fromUtf8("The \u201CBig\u201D Shop"), QStringLiteral("big"), true},
        {QString::fromUtf8("Bob\u2019s"), QStringLiteral("bob's"), false}, // U+2019 and ' both stay
        {QString::fromUtf8("Bob's"), QStringLiteral("BOB'S"), true},
        {QString::fromUtf8("a`b\u00B4c\u2018d\"e"), QStringLiteral("abcde"), true},
        {QStringLiteral("Main Street"), QStringLiteral("n st"), true},
        {QStringLiteral("anything"), QString(), true},
        {QString(), QString(), true},
        {std::nullopt, QStringLiteral("a"), false},
        {QStringLiteral("a"), std::nullopt, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isContain(c.text, c.query), c.expected) << c.text.value_or("<none>").toStdString();

    // One matching entry is enough. An empty list has no entry to match, so even the empty query
    // on the next line fails.
    EXPECT_TRUE(isListContain(QStringList{"x@y.com", "Sales@Shop.com"}, QStringLiteral("sales")));
    EXPECT_FALSE(isListContain(QStringList{}, QStringLiteral("")));
    EXPECT_FALSE(isListContain(std::nullopt, QStringLiteral("a")));
    EXPECT_FALSE(containsIgnoringCase(std::nullopt, QStringLiteral("a")));
    // This function ignores case only; quotes are kept, so curly ones do not match straight ones.
    EXPECT_FALSE(containsIgnoringCase(QString::fromUtf8("\u201CBig\u201D"), QStringLiteral("\"big\"")));
}

namespace {
// A minimal model with its own active flag and a rank, giving the archived chip, a filter and a
// sort something to work on.
struct Item : CategorySearchable {
    bool active = true;
    int rank = 0;
    QStringList returnCategories(const QString&, bool) const override { return {}; }
    bool isActive() const override { return active; }
};
// A second model type that overrides nothing beyond the required method, used both as a foreign
// type for Item's chips and to show the interface defaults.
struct Other : CategorySearchable {
    QStringList returnCategories(const QString&, bool) const override { return {}; }
};
} // namespace

TEST(CategorySearch, DefaultChipsApplyToTheirOwnModelType)
{
    Item archived;
    archived.active = false;
    Item live;
    live.rank = 5;
    const Other other;

    const DefaultCategory chip = DefaultCategory::archived();
    EXPECT_EQ(chip.name, "Archived");
    EXPECT_TRUE(chip.showHidden);
    // The archived chip selects inactive models through isActive, so it needs no knowledge of the
    // concrete type.
    EXPECT_TRUE(chip.keeps(archived));
    EXPECT_FALSE(chip.keeps(live));

    const auto ranked = DefaultCategory::makeFilter<Item>("Ranked", [](const Item& i) { return i.rank > 0; });
    EXPECT_TRUE(ranked.keeps(live));
    EXPECT_FALSE(ranked.keeps(archived));
    // The predicate takes an Item, so a model of another type is turned down without the predicate
    // being applied.
    EXPECT_FALSE(ranked.keeps(other));
    EXPECT_FALSE(ranked.showHidden);

    const auto byRank = DefaultCategory::makeSort<Item>("Rank", [](const Item& a, const Item& b) { return a.rank - b.rank; });
    EXPECT_EQ(byRank.type, DefaultCategoryType::SORT);
    // A negative result puts the first model ahead: rank 0 minus rank 5 is -5.
    EXPECT_LT(byRank.compare(archived, live), 0);
    // Models of different types compare as equal, so the sort leaves their order undecided.
    EXPECT_EQ(byRank.compare(live, other), 0);
    EXPECT_EQ(toString(DefaultCategoryType::SORT), "DefaultCategoryType.SORT");

    // The interface's defaults: no chips, nothing skipped, active.
    EXPECT_TRUE(other.defaultCategories().empty());
    EXPECT_FALSE(other.skipByCategory(QString()));
    EXPECT_TRUE(other.isActive());
}

// --- Text forms -----------------------------------------------------------------------------

TEST(ModelConventionsText, DefaultTextForms)
{
    // "b" is inserted before "a" to show that the text follows insertion order and not key order.
    OrderedMap<QString, QStringList> map;
    map.insert("b", {"1", "2"});
    map.insert("a", {});
    const std::vector<std::optional<int>> list{1, std::nullopt};
    // Values nest in the output: lists in square brackets, maps in braces. Absent values print as
    // null, also inside a list, and the double 2.0 keeps its decimal.
    const QString text = ModelText("Thing")
                             .add("id", 3)
                             .add("price", 2.0)
                             .add("name", std::optional<QString>{})
                             .add("flags", list)
                             .add("tags", map)
                             .add("type", PosType::vending)
                             .add("on", true)
                             .str();
    EXPECT_EQ(text, "Thing(id: 3, price: 2.0, name: null, flags: [1, null], tags: {b: [1, 2], a: []}, type: PosType.vending, on: true)");
}

TEST(ModelConventionsText, DateTimeTexts)
{
    struct Case {
        QDateTime value;
        const char* text;
        const char* iso;
        const char* date;
    };
    // The 42 milliseconds check the zero padding, since the fraction must read .042 and not .42.
    const QDateTime local(QDate(2023, 3, 7), QTime(9, 5, 3, 42), Qt::LocalTime);
    // Milliseconds are printed even when zero, and the ISO form differs from the plain one only by
    // the T. An invalid date gives the text "null" in both.
    const Case cases[] = {
        {local, "2023-03-07 09:05:03.042", "2023-03-07T09:05:03.042", "2023-03-07"},
        {QDateTime(QDate(2019, 1, 6), QTime(0, 0), Qt::UTC), "2019-01-06 00:00:00.000Z", "2019-01-06T00:00:00.000Z",
         "2019-01-06"},
        // The same instant in UTC: the fields of UTC, with "Z" (Chicago is 6 hours behind).
        {local.toUTC(), "2023-03-07 15:05:03.042Z", "2023-03-07T15:05:03.042Z", "2023-03-07"},
        {QDateTime(), "null", "null", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOf(c.value), QString::fromUtf8(c.text));
        EXPECT_EQ(isoDateTimeText(c.value), QString::fromUtf8(c.iso));
        // The date text is compared for valid values only, so the empty date in the last row is a
        // placeholder and not an expectation.
        if (c.value.isValid()) {
            EXPECT_EQ(dateText(c.value), QString::fromUtf8(c.date));
        }
    }
}

} // namespace OLP_TEST_FILE
