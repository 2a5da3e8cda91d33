/*
 * Checks a parser that turns DEX text, lines of fields separated by asterisks, into two results: a
 * JSON document and a map of titled groups for display. The main test feeds each text to both
 * calls and compares the document as exact text and the map through the mapText rendering. Both
 * results share one naming scheme, in which an element is known by its line identifier plus a
 * two-digit position, but they keep repeated lines differently. The remaining tests cover the
 * lookup tables, calls that must not affect each other, and the kinds of line break.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "utils/DexParser.h"

namespace OLP_TEST_FILE {

using namespace olp;

// The display map as text, one group a line: "Title{key=value;…}".
QString mapText(const DexParser::DisplayMap& map)
{
    // Groups and rows are written in the order the map yields them, so the comparisons check that
    // order as well as the content. A group without rows still shows, as "Title{}".
    QStringList groups;
    for (const auto& [title, rows] : map) {
        QStringList cells;
        for (const auto& [key, value] : rows)
            cells << key + QLatin1Char('=') + value;
        groups << title + QLatin1Char('{') + cells.join(QLatin1Char(';')) + QLatin1Char('}');
    }
    return groups.join(QLatin1Char('\n'));
}

// The totals catch an entry that is lost or added by accident and have to be raised together with
// the tables. A key is the identifier followed by the position in two digits, so CA309 is the
// ninth element of a CA3 line.
TEST(DexParser, TheTablesHoldEveryGroupAndElement)
{
    const DexParser parser;
    EXPECT_EQ(parser.groupNames().size(), 13u);
    EXPECT_EQ(parser.groupTitles().size(), 13u);
    EXPECT_EQ(parser.fieldDictionary().size(), 161u);
    EXPECT_EQ(parser.fieldDictionary().at(QStringLiteral("EA201")).label, QStringLiteral("ELA Event Identification "));
    EXPECT_EQ(parser.fieldDictionary().at(QStringLiteral("CA309")).jsonName, QStringLiteral("bills_in"));
    EXPECT_EQ(parser.fieldDictionary().at(QStringLiteral("CA310")).label, QStringLiteral("Value of Bills In Since Initialisation"));
}

// Each text is run through both calls, because they agree on which groups exist but not on what
// they hold: product records appear only in the document, and their group in the map stays empty.
TEST(DexParser, TextsGiveTheirDocumentAndDisplayMap)
{
    struct Case {
        const char* what;
        QString text;
        QString document;
        QString map;
    };
    // In the CA3 row the fourth and ninth elements share the name bills_in, so 40 gives way to
    // 4000 but the entry keeps its first place. In the map the eighth and tenth share a label
    // instead, so there 8000 replaces 80. A known element without a JSON name of its own appears
    // under its key, such as CA1502.
    const Case cases[] = {
        {"empty text", QString(), QStringLiteral("{}"), QString()},
        {"the example of a machine and a product",
         QStringLiteral("ID1*123*A\nPA1*01*125\nPA2*4*500"),
         QStringLiteral(R"({"machine":{"serial":"123","model_number":"A"},"products":[{"number":"01","price":"125","vends_lifetime":"4","value_lifetime":"500"}]})"),
         QStringLiteral("Machine{Machine Serial Number=123;Machine Model Number=A}\nProducts{}")},
        {"a bare PA1 line", QStringLiteral("PA1"), QStringLiteral(R"({"products":[{}]})"), QStringLiteral("Products{}")},
        {"a trailing separator sets an empty value", QStringLiteral("ID1*9*"),
         QStringLiteral(R"({"machine":{"serial":"9","model_number":""}})"),
         QStringLiteral("Machine{Machine Serial Number=9;Machine Model Number=}")},
        {"the tenth element of CA15; the fifth of PA1 is unknown", QStringLiteral("CA15*1*2*3*4*5*6*7*8*9*10\nPA1*7*1*x*y*z"),
         QStringLiteral(R"({"cash":{"tubes_current_value":"1","CA1502":"2","CA1503":"3","CA1504":"4","CA1505":"5","CA1506":"6","CA1507":"7","CA1508":"8","CA1509":"9","CA1510":"10"},"products":[{"number":"7","price":"1","identification":"x"}]})"),
         QStringLiteral("Cash{Value of Tube Contents=1;Block No Tube 1 = Coin Type 0-7, Tube 2 = Coin Type 8-15=2;Coin Type 0 or 7 count=3;"
                        "Coin Type 1 or 8 count=4;Coin Type 2 or 9 count=5;Coin Type 3 or 10 count=6;Coin Type 4 or 11 count=7;"
                        "Coin Type 5 or 12 count=8;Coin Type 6 or 13 count=9;Coin Type 7 or 14 count=10}\nProducts{}")},
        {"a one-character identifier is its own group", QStringLiteral("X*1*2"), QStringLiteral(R"({"X":{}})"), QStringLiteral("X{}")},
        {"product lines before the first PA1 open a record", QStringLiteral("PA2*3*300\nPA5*d*t\nPA1*11"),
         QStringLiteral(R"({"products":[{"vends_lifetime":"3","value_lifetime":"300","PA501":"d","PA502":"t"},{"number":"11"}]})"),
         QStringLiteral("Products{}")},
        {"an event line without a known element", QStringLiteral("EA1*x"),
         QStringLiteral(R"({"products":[],"events":[{"events":"EA1"}]})"), QStringLiteral("Products{}\nEvents{Events=EA1}")},
        {"events keep the last line in the map, every line in the document", QStringLiteral("EA2*EJH*3*9\nEA7*1*2"),
         QStringLiteral(R"({"products":[],"events":[{"events":"EA2","EA201":"EJH","EA202":"3","EA203":"9"},{"events":"EA7","EA701":"1","EA702":"2"}]})"),
         QStringLiteral("Products{}\nEvents{Events=EA7;EA701=1;EA702=2}")},
        {"two products each with their own lines", QStringLiteral("PA1*1*100\nPA2*5\nPA1*2*150\nPA2*6"),
         QStringLiteral(R"({"products":[{"number":"1","price":"100","vends_lifetime":"5"},{"number":"2","price":"150","vends_lifetime":"6"}]})"),
         QStringLiteral("Products{}")},
        {"carriage returns", QStringLiteral("ID1*77\r\nPA1\r\nPA2*3\r"),
         QStringLiteral(R"({"machine":{"serial":"77"},"products":[{"vends_lifetime":"3"}]})"),
         QStringLiteral("Machine{Machine Serial Number=77}\nProducts{}")},
        {"a blank before the separator keeps the group, loses the keys", QStringLiteral("PA1 *01*125"),
         QStringLiteral(R"({"products":[{}]})"), QStringLiteral("Products{}")},
        {"several CA17 lines leave the last tube", QStringLiteral("CA17*0*25*10\nCA17*1*100*4"),
         QStringLiteral(R"({"cash":{"CA1701":"1","CA1702":"100","CA1703":"4"}})"),
         QStringLiteral("Cash{Coin Type Number (per MDB coin tube)=1;Value of Coin=100;Number of Coins in Tube=4}")},
        {"pairs sharing a name: the later value in the first place", QStringLiteral("CA3*1*2*3*40*5*6*7*80*4000*8000"),
         QStringLiteral(R"({"cash":{"cash_in":"1","box":"2","tubes":"3","bills_in":"4000","cash_in_lifetime":"5","box_lifetime":"6","tubes_lifetime":"7","bills_in_lifetime":"80","bills_in_lifetime_full":"8000"}})"),
         QStringLiteral("Cash{Value of Cash In Since Last Reset=1;Value of Cash To Cash Box Since Last Reset=2;Value of Cash to Tubes Since Last Reset=3;"
                        "Value of Bills In Since Last Reset=4000;Value of Cash In Since Initialisation=5;Value of Cash To Cash Box Since Initialisation=6;"
                        "Value of Cash To Tubes Since Initilisation=7;Value of Bills In Since Initialisation=8000}")},
        {"the same name in two groups stays twice", QStringLiteral("ID1*s*m*b*l*u*A-1\nIC1*a*b*c*d*e*A-2"),
         QStringLiteral(R"({"machine":{"serial":"s","model_number":"m","build_standard":"b","location":"l","user_defined":"u","asset_number":"A-1"},"configure_machine":{"asset_number":"A-2"}})"),
         QStringLiteral("Machine{Machine Serial Number=s;Machine Model Number=m;Machine Build Standard=b;Machine Location=l;User Defined Field=u;"
                        "Machine Asset Number=A-1}\nConfigure machine{Machine Asset Number=A-2}")},
        {"a PC1 line names its elements as products do", QStringLiteral("PC1*12*175*Cola"),
         QStringLiteral(R"({"configure_product":{"number":"12","price":"175","identification":"Cola"}})"),
         QStringLiteral("Configure product{Product Number=12;Product Price=175;Product Identification=Cola}")},
        {"segments without a group and a line of unknown elements", QStringLiteral("DXS*1*2\nST*001\nG85*9\nSE*3\nPA6*1*2"),
         QStringLiteral(R"({"products":[]})"), QStringLiteral("Products{}")},
        {"empty lines and an empty identifier", QStringLiteral("\n*1*2\n\nID1*5"), QStringLiteral(R"({"machine":{"serial":"5"}})"),
         QStringLiteral("Machine{Machine Serial Number=5}")},
    };
    // One parser serves all the rows, so anything kept from one text would show up in the results
    // of the next.
    const DexParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The JSON is compared as text, not as a parsed tree. Reordering the members or adding
        // white space therefore counts as a change, even where the data is the same.
        EXPECT_EQ(parser.parseDex(c.text), c.document);
        EXPECT_EQ(mapText(parser.parseDexToMap(c.text)), c.map);
    }
}

// The first part is about where a product record begins, the second about calls on one parser
// leaving each other alone. The value "x" does not reach the new record, which stays empty.
TEST(DexParser, AProductLineWithIndexTenStartsARecordAndTheTwoCallsDoNotMeet)
{
    const DexParser parser;
    // Only the third character of the identifier counts: "PA10" has the index "1".
    EXPECT_EQ(parser.parseDex(QStringLiteral("PA1*1\nPA10*x")), QStringLiteral(R"({"products":[{"number":"1"},{}]})"));
    const QString text = QStringLiteral("ID1*1\nPA1*2");
    // The document is kept, the map call runs in between, and then both are asked for again.
    // Records left over from an earlier call would double the product list or alter the map.
    const QString first = parser.parseDex(text);
    const auto map = parser.parseDexToMap(text);
    EXPECT_EQ(parser.parseDex(text), first);
    EXPECT_EQ(mapText(parser.parseDexToMap(text)), mapText(map));
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

TEST(DexParser, AnyLineBreakGivesTheSameDocumentAndBlankIdentifiersAreSkipped)
{
    const olp::DexParser parser;
    // The sample mixes lines outside the known groups, a repeated CA17, two products and an event,
    // so the comparison covers several paths. The line that starts with blanks lies between two
    // products, where mishandling it could disturb the record being filled.
    const QString lf = QStringLiteral("DXS*9252131001*VA*V0/6*1\nST*001*0001\nID1*SN1*GF5\nCA17*0*5*12\nCA17*1*10*7\nPA1*A1*125\nPA2*4*500\n"
                                      "  *junk\nPA1*A2*150\nPA2*2*300\nEA2*DO*3\nG85*1234\nSE*9*0001\nDXE*1*1\n");
    QString crlf = lf;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QString cr = lf;
    // A lone carriage return has to end a line too. If only line feeds did, this whole text would
    // be read as a single line.
    cr.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QString doc = parser.parseDex(lf);
    // Shows that the reference document has real content, down to the product after the blank
    // identifier. Otherwise the comparisons below could pass with results that are equally empty.
    EXPECT_TRUE(doc.contains(QStringLiteral("\"number\":\"A2\"")));
    EXPECT_EQ(parser.parseDex(crlf), doc);
    EXPECT_EQ(parser.parseDex(cr), doc);
    EXPECT_EQ(mapText(parser.parseDexToMap(cr)), mapText(parser.parseDexToMap(lf)));
    // An identifier made of blanks drops its whole line, without even a group. That differs from
    // "PA1 " with a blank at its end, which keeps its group and loses only its values.
    EXPECT_FALSE(mapText(parser.parseDexToMap(lf)).contains(QStringLiteral("junk")));
}

} // namespace OLP_TEST_FILE
