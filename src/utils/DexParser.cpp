/*
 * Turns the text of a DEX report, one segment per line with elements separated by asterisks, into
 * either JSON text or a map of display titles and labels. Both parsers take the same path:
 * dexLines cuts the text, DexLine splits a line, dexGroupOf picks the output group from the first
 * two characters, and keyAt forms the key under which an element's name is looked up. Elements
 * without a dictionary entry are dropped. The lookup tables are built once and shared between
 * parsers, and the parse methods keep nothing from one call to the next.
 */
#include "utils/DexParser.h"

#include <exception>

#include <QStringList>

#include "core/Json.h"
#include "utils/Logger.h"

namespace olp {

// Lookup tables made from the row arrays below. The first two are keyed by a two-letter segment
// prefix, the third by segment identifier plus two-digit position. Parsers share them and hand
// them out by const reference, so they must not change once dexTables has built them.
struct DexTables {
    OrderedMap<QString, QString> groupNames;
    OrderedMap<QString, QString> groupTitles;
    // The key PA203, for instance, leads to the JSON name "vends" and the label "Num. Of Products
    // Vended Since Last Reset".
    OrderedMap<QString, DexFieldEntry> fieldDictionary;
};

namespace {

// One row of the field table. Plain C strings keep the array free of construction at program
// start; dexTables makes the QStrings on first use. Since that goes through fromLatin1, text added
// here has to stay within Latin-1.
struct DexFieldRow {
    // Must match what keyAt builds: CA1501 is element 1 of segment CA15, and CA310 is element 10
    // of segment CA3. A key written with a one-digit position would not be found for its element.
    const char* key;
    // Key in the JSON output, and in the Events rows of the display map. It need not be unique,
    // not even within one group: CA304 and CA309 both use "bills_in" and both land in the cash
    // object.
    const char* jsonName;
    // Key in the display map for groups other than Products and Events. CA308 and CA310 share one
    // label though their JSON names differ.
    const char* label;
    // Neither parser reads this; callers get it through fieldDictionary.
    const char* description;
};

// The data elements the parser keeps: key (segment identifier and two-digit position),
// JSON name, display label and what the element means.
const DexFieldRow kDexFieldRows[] = {
    {"BA101", "serial_number", "Bill validator serial number", "Bill validator serial number"},
    {"BA102", "model_number", "Bill validator model number", "Bill validator model number"},
    {"BA103", "software_revision", "Bill validator software rev.", "Bill validator software rev."},
    {"CA101", "serial_number", "Coin Mechanism Serial Number", "Coin Mechanism Serial Number"},
    {"CA102", "model_number", "Coin Mechanism Model Number", "Coin Mechanism Model Number"},
    {"CA103", "software_revision", "Coin Mechanism Software Revision", "Coin Mechanism Software Revision"},
    {"CA201", "value_lifetime", "Value of Cash Sales Since Initialisation", "Value of Cash Sales Since Initialisation"},
    {"CA202", "vends_lifetime", "Number of Cash Vends Since Initialisation", "Number of Cash Vends Since Initialisation"},
    {"CA203", "value", "Value of Cash Sales Since Last Reset", "Value of Cash Sales Since Last Reset"},
    {"CA204", "vends", "Number of Cash Vends Since Last Reset", "Number of Cash Vends Since Last Reset"},
    {"CA301", "cash_in", "Value of Cash In Since Last Reset", "Value of Cash In Since Last Reset"},
    {"CA302", "box", "Value of Cash To Cash Box Since Last Reset", "Value of Cash To Cash Box Since Last Reset"},
    {"CA303", "tubes", "Value of Cash to Tubes Since Last Reset", "Value of Cash to Tubes Since Last Reset"},
    {"CA304", "bills_in", "Value of Bills In Since Last Reset", "The total value of all bills accepted since the last reset, in whole currency units (a five-unit bill counts 5)."},
    {"CA305", "cash_in_lifetime", "Value of Cash In Since Initialisation", "Value of Cash In Since Initialisation"},
    {"CA306", "box_lifetime", "Value of Cash To Cash Box Since Initialisation", "Value of Cash To Cash Box Since Initialisation"},
    {"CA307", "tubes_lifetime", "Value of Cash To Tubes Since Initilisation", "Value of Cash To Tubes Since Initilisation"},
    {"CA308", "bills_in_lifetime", "Value of Bills In Since Initialisation", "The total value of all bills accepted since initialisation, in whole currency units (a five-unit bill counts 5)."},
    {"CA309", "bills_in", "Value of Bills In Since Last Reset", "The total value of all bills accepted since the last reset, in cents (a five-unit bill counts 500)."},
    {"CA310", "bills_in_lifetime_full", "Value of Bills In Since Initialisation", "The total value of all bills accepted since initialisation, in cents (a five-unit bill counts 500)."},
    {"CA401", "dispensed", "Value of Cash Dispensed Since Last Reset", "Value of Cash Dispensed Since Last Reset"},
    {"CA402", "manually_dispensed", "Value of Cash Manually Dispensed Since Last Reset", "Value of Cash Manually Dispensed Since Last Reset"},
    {"CA403", "dispensed_lifetime", "Value of Cash Dispensed Since Initialisation", "Value of Cash Dispensed Since Initialisation"},
    {"CA404", "manually_dispensed_lifetime", "Value of Cash Manually Dispensed Since Initiatlisation", "Value of Cash Manually Dispensed Since Initiatlisation"},
    {"CA801", "cash_overpay", "Value of Cash Overpay Since Last Reset", "Value of Cash Overpay Since Last Reset"},
    {"CA802", "cash_overpay_lifetime", "Value of Cash Overpay Since Initialisation", "Value of Cash Overpay Since Initialisation"},
    {"CA901", "value_exact_change", "Value of Pay Vends Exact Change Since Last Reset", "Value of Pay Vends Exact Change Since Last Reset"},
    {"CA902", "value_exact_change_lifetime", "Value of Pay Vends Exact Change Since Initialisation", "Value of Pay Vends Exact Change Since Initialisation"},
    {"CA1002", "value_filled_lifetime", "Value of Cash Filled Since Initialisation", "Value of Cash Filled Since Initialisation"},
    {"CA1501", "tubes_current_value", "Value of Tube Contents", "Value of Tube Contents"},
    {"CA1502", "CA1502", "Block No Tube 1 = Coin Type 0-7, Tube 2 = Coin Type 8-15", "Block No Tube 1 = Coin Type 0-7, Tube 2 = Coin Type 8-15"},
    {"CA1503", "CA1503", "Coin Type 0 or 7 count", "Coin Type 0 or 7 count"},
    {"CA1504", "CA1504", "Coin Type 1 or 8 count", "Coin Type 1 or 8 count"},
    {"CA1505", "CA1505", "Coin Type 2 or 9 count", "Coin Type 2 or 9 count"},
    {"CA1506", "CA1506", "Coin Type 3 or 10 count", "Coin Type 3 or 10 count"},
    {"CA1507", "CA1507", "Coin Type 4 or 11 count", "Coin Type 4 or 11 count"},
    {"CA1508", "CA1508", "Coin Type 5 or 12 count", "Coin Type 5 or 12 count"},
    {"CA1509", "CA1509", "Coin Type 6 or 13 count", "Coin Type 6 or 13 count"},
    {"CA1510", "CA1510", "Coin Type 7 or 14 count", "Coin Type 7 or 14 count"},
    {"CA1601", "CA1601", "Value Credited From Machine Since Last Reset", "Value Credited From Machine Since Last Reset"},
    {"CA1602", "CA1602", "Value Credited From Machine Since Initialisation", "Value Credited From Machine Since Initialisation"},
    {"CA1701", "CA1701", "Coin Type Number (per MDB coin tube)", "Coin Type Number (per MDB coin tube)"},
    {"CA1702", "CA1702", "Value of Coin", "Value of Coin"},
    {"CA1703", "CA1703", "Number of Coins in Tube", "Number of Coins in Tube"},
    {"CA1704", "CA1704", "Number of Coins inserted during Controlled Manual Fill", "Number of Coins inserted during Controlled Manual Fill"},
    {"CA1705", "CA1705", "Number of Coins Dispensed during Controlled Manual Invent", "Number of Coins Dispensed during Controlled Manual Invent"},
    {"CB101", "serial_number", "Control Board Serial Number", "Control Board Serial Number"},
    {"CB102", "model_number", "Control Board Model Number", "Control Board Model Number"},
    {"CB103", "software_revision", "Control Board Software Revision", "Control Board Software Revision"},
    {"DA101", "serial_number", "Cashless 1 Serial Number", "Cashless 1 Serial Number"},
    {"DA102", "model_number", "Cashless 1 Model Number", "Cashless 1 Model Number"},
    {"DA103", "software_revision", "Cashless 1 Software Revision", "Cashless 1 Software Revision"},
    {"DA201", "value_lifetime", "Value of Cashless 1 Sales Since Initiatlisation", "Value of Cashless 1 Sales Since Initiatlisation"},
    {"DA202", "vends_lifetime", "Number Of Cashless 1 Vends Since Initialisation", "Number Of Cashless 1 Vends Since Initialisation"},
    {"DA203", "value", "Value of Cashless 1 Sales Since Last Reset", "Value of Cashless 1 Sales Since Last Reset"},
    {"DA204", "vends", "Number of Cashless 1 Vends Since Last Reset", "Number of Cashless 1 Vends Since Last Reset"},
    {"DA401", "DA401", "Value Credited To Cashless 1 Since Initialisation", "Value Credited To Cashless 1 Since Initialisation"},
    {"DA402", "DA402", "Value Credited To Cashless 1 Since Last Reset", "Value Credited To Cashless 1 Since Last Reset"},
    {"DA501", "DA501", "Value of Cashless 1 Discounts Since Last Reset", "Value of Cashless 1 Discounts Since Last Reset"},
    {"DA502", "DA502", "Number Of Discount Cashless 1 Vends Since Last Reset", "Number Of Discount Cashless 1 Vends Since Last Reset"},
    {"DA503", "DA503", "Value Of Cashless 1 Discounts Since Initialization", "Value Of Cashless 1 Discounts Since Initialization"},
    {"DA504", "DA504", "Number Of Discount Cashless 1 Vends Since Initialization", "Number Of Discount Cashless 1 Vends Since Initialization"},
    {"DA505", "DA505", "Value of Cashless 1 Surcharges Since Last Reset", "Value of Cashless 1 Surcharges Since Last Reset"},
    {"DA506", "DA506", "Number of Surcharge Cashless 1 Vends Since Last Reset", "Number of Surcharge Cashless 1 Vends Since Last Reset"},
    {"DA507", "DA507", "Value Of Cashless 1 Surcharges Since Initialisation", "Value Of Cashless 1 Surcharges Since Initialisation"},
    {"DA508", "DA508", "Number of Surcharge Cashless 1 Vends Since Initialisation", "Number of Surcharge Cashless 1 Vends Since Initialisation"},
    {"DA601", "DA601", "Revaluation Incentive on Cashless 1 Since Initialisation", "Revaluation Incentive on Cashless 1 Since Initialisation"},
    {"DA902", "DA902", "Value of Cashless Overpay Since Initialisation", "Value of Cashless Overpay Since Initialisation"},
    {"DB101", "DB101", "Cashless 2 Serial Number", "Cashless 2 Serial Number"},
    {"DB102", "DB102", "Cashless 2 Model Number", "Cashless 2 Model Number"},
    {"DB103", "DB103", "Cashless 2 Software Revision", "Cashless 2 Software Revision"},
    {"DB201", "DB201", "Value of Cashless 2 Sales Since Initiatlisation", "Value of Cashless 2 Sales Since Initiatlisation"},
    {"DB202", "DB202", "Number Of Cashless 2 Vends Since Initialisation", "Number Of Cashless 2 Vends Since Initialisation"},
    {"DB203", "DB203", "Value of Cashless 2 Sales Since Last Reset", "Value of Cashless 2 Sales Since Last Reset"},
    {"DB204", "DB204", "Number of Cashless 2 Vends Since Last Reset", "Number of Cashless 2 Vends Since Last Reset"},
    {"DB401", "DB401", "Value Credited To Cashless 2 Since Initialisation", "Value Credited To Cashless 2 Since Initialisation"},
    {"DB402", "DB402", "Value Credited To Cashless 2 Since Last Reset", "Value Credited To Cashless 2 Since Last Reset"},
    {"DB403", "DB403", "User Defined Field", "User Defined Field"},
    {"DB501", "DB501", "Value of Cashless 2 Discounts Since Last Reset", "Value of Cashless 2 Discounts Since Last Reset"},
    {"DB502", "DB502", "Number Of Discount Cashless 2 Vends Since Last Reset", "Number Of Discount Cashless 2 Vends Since Last Reset"},
    {"DB503", "DB503", "Value Of Cashless 2 Discounts Since Initialization", "Value Of Cashless 2 Discounts Since Initialization"},
    {"DB504", "DB504", "Number Of Discount Cashless 2 Vends Since Initialization", "Number Of Discount Cashless 2 Vends Since Initialization"},
    {"DB505", "DB505", "Value of Cashless 2 Surcharges Since Last Reset", "Value of Cashless 2 Surcharges Since Last Reset"},
    {"DB506", "DB506", "Number of Surcharge Cashless 2 Vends Since Last Reset", "Number of Surcharge Cashless 2 Vends Since Last Reset"},
    {"DB507", "DB507", "Value Of Cashless 2 Surcharges Since Initialisation", "Value Of Cashless 2 Surcharges Since Initialisation"},
    {"DB508", "DB508", "Number of Surcharge Cashless 2 Vends Since Initialisation", "Number of Surcharge Cashless 2 Vends Since Initialisation"},
    {"DB601", "DB601", "Revaluation Incentive on Cashless 2 Since Initialisation", "Revaluation Incentive on Cashless 2 Since Initialisation"},
    {"DB902", "DB902", "Value of Cashless 2 Overpay Since Initialisation", "Value of Cashless 2 Overpay Since Initialisation"},
    {"EA201", "EA201", "ELA Event Identification ", "ELA Event Identification"},
    {"EA202", "EA202", "Number of Events Since Last Reset", "Number of Events Since Last Reset"},
    {"EA203", "EA203", "Number of Events Since Initialisation", "Number of Events Since Initialisation"},
    {"EA301", "EA301", "Number Of Reads with RESET Since Initialization", "Number Of Reads with RESET Since Initialization"},
    {"EA309", "EA309", "Number of Reads with or without RESET since Initialization", "Number of Reads with or without RESET since Initialization"},
    {"EA310", "EA310", "Number of Resets since Initialization", "Number of Resets since Initialization"},
    {"EA701", "EA701", "Number of Power Outages Since Last Reset", "Number of Power Outages Since Last Reset"},
    {"EA702", "EA702", "Number of Power Outages Since Initialisation", "Number of Power Outages Since Initialisation"},
    {"IC106", "asset_number", "Machine Asset Number", "Machine Asset Number"},
    {"ID101", "serial", "Machine Serial Number", "Machine Serial Number"},
    {"ID102", "model_number", "Machine Model Number", "Machine Model Number"},
    {"ID103", "build_standard", "Machine Build Standard", "Machine Build Standard"},
    {"ID104", "location", "Machine Location", "Machine Location"},
    {"ID105", "user_defined", "User Defined Field", "User Defined Field"},
    {"ID106", "asset_number", "Machine Asset Number", "Machine Asset Number"},
    {"ID401", "point_position", "Decimal Point Position", "The number of digits after the decimal point, for currencies with other than two."},
    {"ID402", "currency_code", "Numeric Currency Code", "Numeric Currency Code"},
    {"ID403", "currency_scale_factor", "Currency Scale Factor", "Currency Scale Factor"},
    {"PA101", "number", "Product Number", "The product selection number that the following product elements describe."},
    {"PA102", "price", "Product Price", "Product Price"},
    {"PA103", "identification", "Product Identification", "Product Identification"},
    {"PA107", "PA107", "Selection Status", "Whether the selection is present (empty) or not present (1); it does not mean sold out."},
    {"PA201", "vends_lifetime", "Number of Products Vended Since Initialisation", "Number of Products Vended Since Initialisation"},
    {"PA202", "value_lifetime", "Value Of Paid Product Sales Since Initialization", "Value Of Paid Product Sales Since Initialization"},
    {"PA203", "vends", "Num. Of Products Vended Since Last Reset", "Num. Of Products Vended Since Last Reset"},
    {"PA204", "value", "Value Of Paid Product Sales Since Last Reset", "Value Of Paid Product Sales Since Last Reset"},
    {"PA205", "PA205", "Number of Discounted Paid Vends Since Initialization", "Number of Discounted Paid Vends Since Initialization"},
    {"PA206", "PA206", "Value of Discounts given Since Initialization", "Value of Discounts given Since Initialization"},
    {"PA207", "PA207", "Number of Discounted Paid Vends Since Last Reset", "Number of Discounted Paid Vends Since Last Reset"},
    {"PA208", "PA208", "Value of Discounts Given Since Last Reset", "Value of Discounts Given Since Last Reset"},
    {"PA209", "PA209", "Number of Surcharges Paid Vends Since Initialization", "Number of Surcharges Paid Vends Since Initialization"},
    {"PA210", "PA210", "Value of Surcharges Paid Since Initialization", "Value of Surcharges Paid Since Initialization"},
    {"PA211", "PA211", "Number of Surcharged Paid Since Last Reset", "Number of Surcharged Paid Since Last Reset"},
    {"PA212", "PA212", "Value of Surcharges Paid Since Last Reset", "Value of Surcharges Paid Since Last Reset"},
    {"PA301", "PA301", "Number Of Test Vends Since Initialization", "Number Of Test Vends Since Initialization"},
    {"PA302", "PA302", "Value Of Test Vends Since Initialization", "Value Of Test Vends Since Initialization"},
    {"PA303", "PA303", "Number Of Test Vends Since Last Reset", "Number Of Test Vends Since Last Reset"},
    {"PA304", "PA304", "Value Of Test Vends Since Last Reset", "Value Of Test Vends Since Last Reset"},
    {"PA401", "PA401", "Number Of Free Vends Since Initialization", "Number Of Free Vends Since Initialization"},
    {"PA402", "PA402", "Value Of Free Vends Since Initialization", "Value Of Free Vends Since Initialization"},
    {"PA403", "PA403", "Number Of Free Vends Since Last Reset", "Number Of Free Vends Since Last Reset"},
    {"PA404", "PA404", "Value Of Free Vends Since Last Reset", "Value Of Free Vends Since Last Reset"},
    {"PA501", "PA501", "Last Vend Date", "Last Vend Date"},
    {"PA502", "PA502", "Last Vend Time", "Last Vend Time"},
    {"PA503", "PA503", "Number of Times Sold Out Product Selected", "Number of Times Sold Out Product Selected"},
    {"PC101", "number", "Product Number", "Product Number"},
    {"PC102", "price", "Product Price", "Product Price"},
    {"PC103", "identification", "Product Identification", "Configures the element PA103."},
    {"SD105", "all_interval_data", "Reset All Interval Data Control", "Reset All Interval Data Control"},
    {"TA201", "TA201", "Value of Vend Token Vends Since Initialization", "Value of Vend Token Vends Since Initialization"},
    {"TA202", "TA202", "No. of Vend Token Vends Since Initialization", "No. of Vend Token Vends Since Initialization"},
    {"TA203", "TA203", "Value of Vend Token Sales Since Last Reset", "Value of Vend Token Sales Since Last Reset"},
    {"TA204", "TA204", "No. of Vend Token Sales Since Last Reset", "No. of Vend Token Sales Since Last Reset"},
    {"TA205", "TA205", "Value of Value Token Since Initialization", "Value of Value Token Since Initialization"},
    {"TA206", "TA206", "No. of Value Token Since Initialization", "No. of Value Token Since Initialization"},
    {"TA207", "TA207", "Value of Value Token Sales Since Last Reset", "Value of Value Token Sales Since Last Reset"},
    {"TA208", "TA208", "No. of Value Token Vends Since Last Reset", "No. of Value Token Vends Since Last Reset"},
    {"VA101", "value_lifetime", "Value of All Paid Vends Since Initialisation", "Value of All Paid Vends Since Initialisation"},
    {"VA102", "vends_lifetime", "Number of All Paid Vends Since Initiatlisation", "Number of All Paid Vends Since Initiatlisation"},
    {"VA103", "value", "Value of All Paid Sales Since Last Reset", "Value of All Paid Sales Since Last Reset"},
    {"VA104", "vends", "Number of All Paid Vends Since Last Reset", "Number of All Paid Vends Since Last Reset"},
    {"VA105", "VA105", "Value of All Discounts Given Since Initialisation", "Value of All Discounts Given Since Initialisation"},
    {"VA106", "VA106", "Number of All Discounted Paid Vends Since Initialisation", "Number of All Discounted Paid Vends Since Initialisation"},
    {"VA107", "VA107", "Value of All Discounts Given Since Last Reset", "Value of All Discounts Given Since Last Reset"},
    {"VA108", "VA108", "Number of All Discounted Paid Vends Since Last Reset", "Number of All Discounted Paid Vends Since Last Reset"},
    {"VA201", "VA201", "Test Vend Value Of Sales Since Initialisation", "Test Vend Value Of Sales Since Initialisation"},
    {"VA202", "VA202", "Number of Test Vends Since Initialisation", "Number of Test Vends Since Initialisation"},
    {"VA203", "VA203", "Test Vend Value Of Sales Since Last Reset", "Test Vend Value Of Sales Since Last Reset"},
    {"VA204", "VA204", "Number of Test Vends Since Last Reset", "Number of Test Vends Since Last Reset"},
    {"VA301", "VA301", "Free Vend Value of Sales Since Initialisation", "Free Vend Value of Sales Since Initialisation"},
    {"VA302", "VA302", "Number of Free Vends Since Initialisation", "Number of Free Vends Since Initialisation"},
    {"VA303", "VA303", "Free Vend Value Of Sales Since Last Reset", "Free Vend Value Of Sales Since Last Reset"},
    {"VA304", "VA304", "Number of Free Vends Since Last Reset", "Number of Free Vends Since Last Reset"},
};

// One row of the group table, which gives a segment family its place in each output. Names and
// titles each have to differ from row to row, because two prefixes with the same one would write
// into the same group.
struct DexGroupRow {
    // Exactly two characters, since dexGroupOf looks up the first two of an identifier.
    const char* prefix;
    // Top-level key in the JSON. parseDex compares it with its own literals "products" and
    // "events" to choose the list form.
    const char* name;
    // Top-level key in the display map, compared in the same way with "Products" and "Events".
    const char* title;
};

const DexGroupRow kDexGroupRows[] = {
    {"PA", "products", "Products"},
    {"EA", "events", "Events"},
    {"BA", "bill_validator", "Bill validator"},
    {"VA", "values", "Values"},
    {"CA", "cash", "Cash"},
    {"CB", "control_board", "Control board"},
    {"DA", "cashless", "Cashless"},
    {"DB", "cashless1", "Cashless1"},
    {"TA", "tokens", "Tokens"},
    {"ID", "machine", "Machine"},
    {"PC", "configure_product", "Configure product"},
    {"IC", "configure_machine", "Configure machine"},
    {"SD", "configure_reset", "Configure reset"},
};

// Built once: the tables never change, and a parser is made wherever one is needed.
const DexTables& dexTables()
{
    // The lambda runs on the first call only, and C++ guarantees that this happens once even when
    // several threads arrive together. Later calls return the same object, so pointers and
    // references into it hold until statics are destroyed at exit.
    static const DexTables tables = [] {
        DexTables t;
        for (const auto& g : kDexGroupRows) {
            t.groupNames.insert(QString::fromLatin1(g.prefix), QString::fromLatin1(g.name));
            t.groupTitles.insert(QString::fromLatin1(g.prefix), QString::fromLatin1(g.title));
        }
        // The row count is known, so room is made once instead of growing during the inserts.
        t.fieldDictionary.reserve(std::size(kDexFieldRows));
        for (const auto& f : kDexFieldRows)
            t.fieldDictionary.insert(QString::fromLatin1(f.key),
                DexFieldEntry{QString::fromLatin1(f.jsonName), QString::fromLatin1(f.label), QString::fromLatin1(f.description)});
        return t;
    }();
    return tables;
}

// One line of DEX text: its segment identifier and the elements after it.
struct DexLine {
    // The text before the first asterisk, or the whole line when there is none.
    QString identifier;
    QStringList elements; // [0] is the identifier
    QString index;        // the third character of the identifier, or the whole identifier

    // split keeps empty parts, so PA2*5**3 still has its 3 at position 3, and it gives at least
    // one part even for an empty line, which makes front() valid. The identifier is taken in the
    // body because it is declared before elements and would otherwise be initialised from a list
    // that does not exist yet.
    explicit DexLine(const QString& line) : elements(line.split(QLatin1Char('*')))
    {
        identifier = elements.front();
        // PA1 gives "1" and PA2 gives "2". The parsers use it for product lines alone, to see
        // where a new product begins.
        index = (identifier.size() >= 3 ? identifier.mid(2, 1) : identifier).trimmed();
    }
    // The key of the element at a position (1 is the first after the identifier).
    QString keyAt(int position) const
    {
        // Positions below 10 get a leading zero: PA2 with 3 becomes PA203, while CA3 with 10
        // becomes CA310.
        const QString digits = QString::number(position);
        return (identifier + (digits.size() < 2 ? QStringLiteral("0") + digits : digits)).trimmed();
    }
};

// The group of a line from a prefix table: a one-character identifier is its own group.
QString dexGroupOf(const QString& identifier, const OrderedMap<QString, QString>& table)
{
    // The table holds two-character prefixes only, so such a line passes with its own letter as
    // the group. The dictionary keys all begin with two letters, so none of its elements match and
    // its group stays empty in the output.
    if (identifier.size() == 1)
        return identifier.trimmed();
    // DXS gives the prefix DX, which no row has; the empty result tells both parsers to skip the
    // line.
    return table.value(identifier.left(2)).trimmed();
}

// The lines of a DEX text: a line ends at "\n", "\r\n" or a lone "\r", so files written
// with any of the three breaks read alike.
QStringList dexLines(const QString& text)
{
    QStringList out;
    for (QString piece : text.split(QLatin1Char('\n'))) {
        // Dropping the "\r" of a "\r\n" first keeps the split below from adding a blank line:
        // "A\r\nB" yields A and B, not A, a blank and B.
        if (piece.endsWith(QLatin1Char('\r')))
            piece.chop(1);
        // A text broken by lone "\r" arrives here as a single piece and is cut up now. An empty
        // piece yields one empty line, which the parsers pass over.
        out << piece.split(QLatin1Char('\r'));
    }
    return out;
}

// Shared by the catch blocks of both parsers. It only reports: the exception is not passed along,
// and the caller gets no sign other than a result that may be short.
void dexParseFailed()
{
    logger().sendToSentry();
}

} // namespace

// Stores just the address of the shared tables, so further parsers are cheap to make; the first
// call to dexTables pays for building them.
DexParser::DexParser() : tables_(&dexTables()) {}

// The reference points into the shared tables, so it outlives the parser it was asked from. The
// same holds for the two accessors below.
const OrderedMap<QString, QString>& DexParser::groupNames() const
{
    return tables_->groupNames;
}

const OrderedMap<QString, QString>& DexParser::groupTitles() const
{
    return tables_->groupTitles;
}

// Keys have the form keyAt builds, such as VA103, so a caller can look up the label or description
// of an element by segment and position.
const OrderedMap<QString, DexFieldEntry>& DexParser::fieldDictionary() const
{
    return tables_->fieldDictionary;
}

// Builds JSON in which products and events are lists of records and each other group is a single
// object. From PA1*10*125 and then PA2*40*5000*3*375 comes one product: number 10, price 125,
// vends_lifetime 40, value_lifetime 5000, vends 3, value 375. Line order therefore matters, as a
// PA2 line does not say which product it belongs to and is added to the last one opened. Values
// stay strings, trimmed but not converted. Text with no recognised line gives an empty object.
QString DexParser::parseDex(const QString& text) const
{
    // These two have to equal the names of PA and EA in kDexGroupRows. If a name changed there
    // alone, its lines would fall into the single-object branch, and all products would be written
    // into one object.
    const QString products = QStringLiteral("products");
    const QString events = QStringLiteral("events");
    // Declared outside the try so that the groups read before an exception are still returned.
    Json::Object result;
    try {
        for (const QString& raw : dexLines(text)) {
            const DexLine line(raw);
            if (line.identifier.trimmed().isEmpty())
                continue;
            const QString group = dexGroupOf(line.identifier, tables_->groupNames);
            if (group.isEmpty())
                continue;
            // List records need a different write path from plain groups, so the choice is settled
            // once per line.
            const bool listed = group == products || group == events;
            if (group == products) {
                Json::Array& list = result[products].asArray();
                // PA1 opens the next product; the PA2 and later lines that follow find it as the
                // last entry.
                if (line.index == QLatin1String("1"))
                    list.push_back(Json::object());
            } else if (group == events) {
                // Makes sure the output has a products list whenever it has an events list, even
                // for a report without product lines.
                result[products].asArray();
                Json::Object record;
                // EA2*EAR*3*10 becomes a record with events EA2, EA201 EAR, EA202 3 and EA203 10.
                // The identifier is stored because different EA segments share the one list.
                record.insert(events, Json(line.identifier));
                result[events].asArray().push_back(Json(std::move(record)));
            } else {
                // Creates the group object even if none of the line's elements turn out to be
                // known. Later lines of the group, CA2 after CA1 for example, add to the same
                // object.
                result[group].asObject();
            }
            // Element 0 is the identifier itself, so the data starts at 1.
            for (int position = 1; position < line.elements.size(); ++position) {
                // The dictionary doubles as a filter: null means an element the table does not
                // keep, and the position still advances past it.
                const DexFieldEntry* entry = tables_->fieldDictionary.find(line.keyAt(position));
                if (!entry)
                    continue;
                Json value(line.elements[position].trimmed());
                if (!listed) {
                    // On a CA3 line both CA304 and CA309 come here as "bills_in", position 4 first
                    // and 9 second; by their descriptions the former is in whole units and the
                    // latter in cents.
                    result[group].asObject().insert(entry->jsonName, std::move(value));
                    // The value has been moved from and the group is an object, so the list code
                    // below must not run.
                    continue;
                }
                Json::Array& list = result[group].asArray();
                // True only for a product line that comes before the first PA1: its first known
                // element starts a record, and the next ones join it. Events do not get here,
                // since their record was pushed above.
                if (list.empty()) {
                    Json::Object record;
                    record.insert(entry->jsonName, std::move(value));
                    list.push_back(Json(std::move(record)));
                } else {
                    list.back().asObject().insert(entry->jsonName, std::move(value));
                }
            }
        }
    } catch (const std::exception&) {
        dexParseFailed();
    }
    return Json(std::move(result)).dump();
}

// Builds the display form, title to label to value. CA2*12500*310 adds to Cash the entries "Value
// of Cash Sales Since Initialisation" with 12500 and "Number of Cash Vends Since Initialisation"
// with 310. Products get a title but no fields, as one flat map of labels cannot hold several
// products side by side; their details come from parseDex.
DexParser::DisplayMap DexParser::parseDexToMap(const QString& text) const
{
    // These must equal the titles, not the names, of PA and EA in kDexGroupRows.
    const QString products = QStringLiteral("Products");
    const QString events = QStringLiteral("Events");
    DisplayMap result;
    try {
        for (const QString& raw : dexLines(text)) {
            const DexLine line(raw);
            if (line.identifier.trimmed().isEmpty())
                continue;
            const QString title = dexGroupOf(line.identifier, tables_->groupTitles);
            if (title.isEmpty())
                continue;
            if (title == products && line.index == QLatin1String("1")) {
                result.insert(products, {});
            } else if (title == events) {
                // As in parseDex, Events does not appear without Products beside it.
                result[products];
                OrderedMap<QString, QString> row;
                row.insert(events, line.identifier);
                // Each EA line hands in a new row holding just its identifier. This has to come
                // before the element loop, which adds EA201 and the rest to that row.
                result.insert(events, std::move(row));
            } else {
                // Also taken by PA2 and later lines, so the Products entry exists once any product
                // line has been read.
                result[title];
            }
            if (title == products)
                continue;
            for (int position = 1; position < line.elements.size(); ++position) {
                const DexFieldEntry* entry = tables_->fieldDictionary.find(line.keyAt(position));
                if (!entry)
                    continue;
                // Events rows use JSON names, which gives them the same keys as the records of
                // parseDex; other groups use labels. CA304 and CA309 have one label between them,
                // as do CA308 and CA310, so a single CA3 line can insert the same key twice.
                result[title].insert(title == events ? entry->jsonName : entry->label, line.elements[position].trimmed());
            }
        }
    } catch (const std::exception&) {
        dexParseFailed();
    }
    // After an exception this holds what was gathered up to that point.
    return result;
}

} // namespace olp
