/*
 * Pins down the rules of small building blocks: a map in insertion order, a JSON value with its
 * parser and writer, shortest number texts, uuid and base64url conversion, and a watch that
 * notices the end of its object. Many tests run a table of inputs and expected results through one
 * loop and print the input on failure. The map is also compared, after each round of changes, with
 * a plain vector of pairs. Input that cannot be read must give an empty result, and for JSON an
 * error text too. The tests share no state.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "core/Base64Url.h"
#include "core/Json.h"
#include "core/LifeGuard.h"
#include "core/NumberText.h"
#include "core/OrderedMap.h"
#include "core/Uuid.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(OrderedMap, KeepsInsertionOrderThroughAssignAndRemove)
{
    OrderedMap<QString, int> m;
    m.insert(QStringLiteral("zeta"), 1);
    m.insert(QStringLiteral("alpha"), 2);
    // The subscript makes a missing key and puts it last, as insert does.
    m[QStringLiteral("mid")] = 3;
    m.insert(QStringLiteral("zeta"), 9); // keeps its place
    EXPECT_EQ(m.keys(), (std::vector<QString>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(m.at(QStringLiteral("zeta")), 9);
    // The result tells whether the key was there; the second remove below finds none and gives
    // false.
    EXPECT_TRUE(m.remove(QStringLiteral("alpha")));
    m.insert(QStringLiteral("alpha"), 4); // now last
    EXPECT_EQ(m.keys(), (std::vector<QString>{"zeta", "mid", "alpha"}));
    EXPECT_EQ(m.value(QStringLiteral("mid")), 3);
    EXPECT_EQ(m.find(QStringLiteral("none")), nullptr);
    EXPECT_FALSE(m.remove(QStringLiteral("none")));
}

TEST(OrderedMap, RemovingByAKeyHeldInTheMapRemovesThatKeyOnly)
{
    // The key handed over is the entry's own: the erase moves the next entry into its place.
    OrderedMap<QString, int> m{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 3}};
    // A remove that read its key again after the erase would see "b" and could drop that entry as
    // well, so "b" is looked up below and not just listed.
    ASSERT_TRUE(m.remove(m.begin()->first));
    EXPECT_EQ(m.keys(), (std::vector<QString>{"b", "c"}));
    EXPECT_FALSE(m.contains(QStringLiteral("a")));
    ASSERT_NE(m.find(QStringLiteral("b")), nullptr);
    EXPECT_EQ(*m.find(QStringLiteral("b")), 2);
    EXPECT_EQ(m.value(QStringLiteral("c")), 3);
}

TEST(OrderedMap, SmallAndLargeMapsAnswerAlike)
{
    // Few keys are looked up by walking the entries, many through an index: every size, grown
    // past that boundary and shrunk back, answers as a plain list of pairs does.
    // Made for its size ahead (reserve) or not.
    for (const bool reserved : {false, true})
    for (int size : {0, 1, 7, 8, 9, 10, 30}) {
        OrderedMap<QString, int> m;
        if (reserved)
            m.reserve(static_cast<std::size_t>(size));
        // The plain list that defines the right answer. Each change to the map is repeated here by
        // hand.
        std::vector<std::pair<QString, int>> model;
        // A failing ASSERT in here leaves only the lambda, so the steps after it still run. The
        // size and step in the message tell which round failed.
        const auto check = [&](const char* step) {
            ASSERT_EQ(m.size(), model.size()) << size << step;
            std::vector<QString> keys;
            for (const auto& [k, v] : model) {
                keys.push_back(k);
                ASSERT_NE(m.find(k), nullptr) << size << step << k.toStdString();
                EXPECT_EQ(*m.find(k), v) << size << step;
            }
            EXPECT_EQ(m.keys(), keys) << size << step;
            EXPECT_FALSE(m.contains(QStringLiteral("absent"))) << size << step;
        };
        for (int i = 0; i < size; ++i) {
            m.insert(QString::number(i), i);
            model.emplace_back(QString::number(i), i);
        }
        check(" built");
        for (int i = 0; i < size; i += 3) {
            m[QString::number(i)] = 100 + i; // keeps its place
            // The number can serve as the index because nothing has been removed yet and key i is
            // still at place i.
            model[static_cast<std::size_t>(i)].second = 100 + i;
        }
        check(" assigned");
        // Going down from the end keeps the places below i unchanged, so key i can be erased at
        // place i. Size 7 loses 6, 4, 2 and 0 and keeps 1, 3 and 5.
        for (int i = size - 1; i >= 0; i -= 2) {
            ASSERT_TRUE(m.remove(QString::number(i)));
            model.erase(model.begin() + i);
        }
        check(" thinned");
        // Reserving on a map already in use must keep its entries and their order.
        if (reserved)
            m.reserve(static_cast<std::size_t>(size) + 20);
        // This meets removed and surviving keys alike. With size 7, keys 0 and 4 are gone and come
        // back at the end; with size 8 both are still there and keep their places.
        for (int i = 0; i < size; i += 4) {
            const QString k = QString::number(i);
            m.insert(k, -i);
            auto it = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == k; });
            if (it != model.end())
                it->second = -i;
            else
                model.emplace_back(k, -i);
        }
        m[QStringLiteral("made")] = 7; // a new key through the subscript
        model.emplace_back(QStringLiteral("made"), 7);
        check(" refilled");
        m.clear();
        model.clear();
        check(" cleared");
        // A map that forgot to clear its index along with its entries would go wrong from this
        // insert on.
        m.insert(QStringLiteral("again"), 1);
        model.emplace_back(QStringLiteral("again"), 1);
        check(" after clear");
    }
}

TEST(Json, WritesMembersInInsertionOrderAndTellsIntegersFromDoubles)
{
    Json::Object o;
    o.insert(QStringLiteral("uuid"), Json("a-b"));
    o.insert(QStringLiteral("count"), Json(3));
    // A double stays recognizable in the text: 2.0 is written with its decimal point, while the
    // integer 3 has none.
    o.insert(QStringLiteral("amount"), Json(2.0));
    o.insert(QStringLiteral("ok"), Json(true));
    o.insert(QStringLiteral("none"), Json());
    o.insert(QStringLiteral("list"), Json(Json::Array{Json(1), Json(QStringLiteral("x\"y\n"))}));
    EXPECT_EQ(Json(o).dump(), QStringLiteral(R"({"uuid":"a-b","count":3,"amount":2.0,"ok":true,"none":null,"list":[1,"x\"y\n"]})"));
}

TEST(Json, ParseKeepsOrderAndRoundTripsByteForByte)
{
    const QString text = QStringLiteral(R"({"b":1,"a":{"z":[true,false,null],"y":-1.5e-7},"c":"\u00e9\t"})");
    QString error;
    auto parsed = Json::parse(text, &error);
    ASSERT_TRUE(parsed) << error.toStdString();
    EXPECT_EQ(parsed->toObject().keys(), (std::vector<QString>{"b", "a", "c"}));
    EXPECT_TRUE((*parsed)[QStringLiteral("b")].isInt());
    EXPECT_EQ((*parsed)[QStringLiteral("a")][QStringLiteral("y")].toDouble(), -1.5e-7);
    EXPECT_EQ(parsed->dump(), QStringLiteral("{\"b\":1,\"a\":{\"z\":[true,false,null],\"y\":-1.5e-7},\"c\":\"\u00e9\\t\"}"));
}

TEST(Json, IntegersAreWholeNumbersInsideTheInt64Range)
{
    // toInteger gives a value only for a whole number within range, however it is spelled. toInt
    // also cuts fractions toward zero (-2.5 gives -2) and uses the fallback for numbers out of
    // range and for other types, including the text "5".
    struct Case {
        const char* text;
        std::optional<std::int64_t> integer;
        std::int64_t toInt; // with the fallback -7
    } cases[] = {
        {"42", 42, 42},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()},
        {"1e9", 1000000000, 1000000000},
        {"2.0", 2, 2},
        {"1.5", std::nullopt, 1},
        {"-2.5", std::nullopt, -2},
        {"1e19", std::nullopt, -7},
        {"-1e19", std::nullopt, -7},
        {"1e300", std::nullopt, -7},
        {"9223372036854775808", std::nullopt, -7}, // 2^63: read as a double
        {"\"5\"", std::nullopt, -7},
        {"null", std::nullopt, -7},
    };
    for (const auto& c : cases) {
        const auto v = Json::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->toInteger(), c.integer) << c.text;
        EXPECT_EQ(v->toInt(-7), c.toInt) << c.text;
    }
}

TEST(Json, ALoneSurrogateSurvivesAFileRoundTrip)
{
    // A high surrogate alone, a proper pair and a low surrogate alone. Only the pair makes a
    // character, U+1F600.
    const auto value = Json::parse(QStringLiteral(R"(["\ud800x","\ud83d\ude00","\udc00"])"));
    ASSERT_TRUE(value);
    const QString text = value->dump();
    // The lone halves have to be written as escapes: UTF-8 cannot express them, so the conversion
    // below would otherwise lose them.
    EXPECT_EQ(text, QStringLiteral("[\"\\ud800x\",\"\U0001F600\",\"\\udc00\"]"));
    const auto back = Json::parse(text.toUtf8());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *value);
}

TEST(Json, TextsWithAndWithoutEscapesParseToTheirCharacters)
{
    const std::pair<const char*, QString> cases[] = {
        {R"("")", QString()},
        {R"("plain text")", QStringLiteral("plain text")},
        {R"("a\"b")", QStringLiteral("a\"b")},
        {R"("tab\there")", QStringLiteral("tab\there")},
        {R"("\u00e9t\u00E9")", QString::fromUtf8("\u00e9t\u00e9")},
        {"\"caf\xc3\xa9 \xe2\x82\xac\"", QString::fromUtf8("caf\u00e9 \u20ac")},
        {R"("end\\")", QStringLiteral("end\\")},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = Json::parse(QString::fromUtf8(text));
        ASSERT_TRUE(parsed) << text;
        // The fallback would show up here if the value had not been read as a text.
        EXPECT_EQ(parsed->toString(QStringLiteral("<none>")), expected) << text;
        // The same text again with a member after it, so the reader must stop at the right quote.
        // In "end\\" the backslashes belong together and do not escape the closing quote.
        const auto inObject = Json::parse(QStringLiteral("{\"k\":") + QString::fromUtf8(text) + QStringLiteral(",\"n\":1}"));
        ASSERT_TRUE(inObject) << text;
        EXPECT_EQ((*inObject)[QStringLiteral("k")].toString(), expected) << text;
    }
    // A raw control character, or no closing quote, is no text.
    for (const char* bad : {"\"a\nb\"", "\"abc", "\"abc\\"}) {
        QString error;
        EXPECT_FALSE(Json::parse(QString::fromUtf8(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

TEST(Json, MalformedTextGivesAnErrorNotAValue)
{
    // Among these are a trailing comma, a leading zero, a missing colon, a word cut short and text
    // after a complete value; none of them is tolerated.
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "01", "\"open", "{\"a\" 1}", "tru", "[1] x"}) {
        QString error;
        EXPECT_FALSE(Json::parse(QString::fromUtf8(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

TEST(Json, CopiesAreIndependent)
{
    Json a = Json::object();
    a.asObject().insert(QStringLiteral("k"), Json(1));
    Json b = a;
    // asObject gives write access to the object inside b. The write must not reach the one that a
    // holds.
    b.asObject().insert(QStringLiteral("k"), Json(2));
    EXPECT_EQ(a[QStringLiteral("k")].toInt(), 1);
    EXPECT_EQ(b[QStringLiteral("k")].toInt(), 2);
}

TEST(NumberText, ShortestDoubleForms)
{
    // The fewest digits that still read back as the same double. Whole numbers get ".0"; 0.000001
    // is written out, while 1.5e-7 and 1e21 use an exponent.
    const std::vector<std::pair<double, const char*>> cases = {
        {1.0, "1.0"}, {0.1, "0.1"}, {-2.5, "-2.5"}, {100.0, "100.0"}, {1e21, "1e+21"},
        {1.5e-7, "1.5e-7"}, {0.000001, "0.000001"}, {123456789.125, "123456789.125"},
        {1e100, "1e+100"}, {2.5e25, "2.5e+25"}, {0.0, "0.0"}, {1.0 / 3, "0.3333333333333333"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(shortestDoubleText(value), QString::fromLatin1(text)) << text;
    // A float needs its own function: widened to a double, 0.1f would come out as
    // 0.10000000149011612.
    EXPECT_EQ(shortestFloatText(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(shortestFloatText(8.25f), QStringLiteral("8.25"));
}

TEST(Uuid, TextAndByteForms)
{
    const QString text = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    auto uuid = uuidFromText(text.toUpper());
    ASSERT_TRUE(uuid);
    EXPECT_EQ(uuidText(*uuid), text); // always lower case, no braces
    const QByteArray bytes = uuidBytes(*uuid);
    ASSERT_EQ(bytes.size(), 16);
    // The bytes follow the order of the text, from 0f at its start to 0e at its end, whatever the
    // machine's byte order.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x0f);
    EXPECT_EQ(static_cast<unsigned char>(bytes[15]), 0x0e);
    EXPECT_EQ(uuidFromBytes(bytes), uuid);
    EXPECT_FALSE(uuidFromBytes(QByteArray(15, 0)));
    // Braces are refused, although QUuid itself would read this form.
    EXPECT_FALSE(uuidFromText(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}")));
    EXPECT_FALSE(uuidFromText(QStringLiteral("not-a-uuid")));

    const QString fresh = newUuidV4Text();
    EXPECT_EQ(fresh.size(), 36);
    EXPECT_EQ(fresh, fresh.toLower());
    EXPECT_TRUE(isUuidV4(QUuid::fromString(fresh)));
}

TEST(Base64Url, EncodesWithoutPaddingAndDecodesEitherForm)
{
    const QByteArray raw("\xfb\xff\xbf?", 4);
    // The first three bytes fill four characters, "-_-_". The last byte, 0x3f, needs two more,
    // "Pw", and padding would bring the total to eight.
    EXPECT_EQ(base64UrlEncode(raw), QByteArray("-_-_Pw"));
    EXPECT_EQ(base64UrlEncode(raw, true), QByteArray("-_-_Pw=="));
    EXPECT_EQ(base64UrlDecode("-_-_Pw"), raw);
    EXPECT_EQ(base64UrlDecode("-_-_Pw=="), raw);
    EXPECT_EQ(base64UrlDecode(base64UrlEncode(R"({"user_name":"a"})")), QByteArray(R"({"user_name":"a"})"));
    EXPECT_FALSE(base64UrlDecode("ab+c")); // standard alphabet is refused
    // Five characters leave one over, and its six bits are too few for a byte.
    EXPECT_FALSE(base64UrlDecode("abcde"));
}

TEST(Base64Url, TheCanonicalDecoderTakesOnlyTheEncodersSpelling)
{
    const QByteArray raw("\xfb\xff\xbf?", 4);
    EXPECT_EQ(base64UrlDecodeCanonical("-_-_Pw"), raw);
    EXPECT_EQ(base64UrlDecodeCanonical(""), QByteArray());
    // Padding, any amount of it, and other bits where the last character has unused ones
    // ("Pw" and "Px" both decode to "?").
    for (const char* other : {"-_-_Pw=", "-_-_Pw==", "-_-_Pw===", "-_-_Px", "-_-_P", "ab+c"})
        EXPECT_FALSE(base64UrlDecodeCanonical(other)) << other;
    // The last character carries only two bits of the byte. "w" and "x" differ in the lowest of
    // the four unused ones, which this decoder ignores.
    EXPECT_EQ(base64UrlDecode("-_-_Px"), raw) << "the lenient decoder reads both";
}

TEST(LifeGuard, AWatchedObjectReadsAsGoneOnceItsGuardIs)
{
    // The guard lives inside the object it stands for. As the last member it is destroyed first,
    // so a watch reads as gone before the other members are.
    struct Holder {
        int value = 7;
        LifeGuard guard;
    };
    auto holder = std::make_unique<Holder>();
    const auto watched = holder->guard.watch(holder.get());
    // Copied while the holder is alive, to show that copies made earlier are told too.
    const auto copy = watched;
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->value, 7);
    // The watches do not own the holder, so this really destroys it.
    holder.reset();
    EXPECT_FALSE(watched);
    EXPECT_FALSE(copy) << "every copy of the watch sees the end";
}

} // namespace OLP_TEST_FILE
