/*
 * Checks how the helpers and generated classes treat timestamps, wrapper messages, report cells
 * and the shared enums. The common thread is presence: whether a value was set at all is asked
 * separately from what it reads as, since an unset field reads as zero, false or empty text too.
 * Serialized bytes are compared directly where it matters that a value is written, and parsed
 * again where it must survive the trip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QDateTime>
#include <QTimeZone>

#include "ApiSchemas.h"
#include "ProtoTime.h"

namespace OLP_TEST_FILE {

namespace gp = google::protobuf;
using namespace olp::proto;

namespace {

std::string wireBytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

QDateTime utcMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

} // namespace

TEST(WellKnownTypes, TimestampsFromDateTimesByBothRules)
{
    struct Case {
        QDateTime at;
        qint64 wholeSeconds; // rule of most writers
        qint64 seconds;      // standard conversion
        int nanos;
    };
    // The two rules part below the epoch. For -1500 ms the first cuts toward zero and gives -1,
    // while the standard one rounds down to -2 and adds 500000000 ns, so nanos never turns
    // negative: -2 s + 0.5 s = -1.5 s. From 0 upwards both give the same seconds. The last row
    // needs the process to run in Chicago's time zone, six hours behind UTC on that day.
    const std::vector<Case> cases = {
        {utcMs(1500), 1, 1, 500000000},
        {utcMs(-500), 0, -1, 500000000},  // half a second before the epoch
        {utcMs(-1500), -1, -2, 500000000},
        {utcMs(0), 0, 0, 0},
        {utcMs(1678201503999), 1678201503, 1678201503, 999000000},
        // a local date-time gives its instant: 2023-03-07 09:05:03 in Chicago is 15:05:03 UTC
        {QDateTime(QDate(2023, 3, 7), QTime(9, 5, 3), Qt::LocalTime), 1678201503, 1678201503, 0},
    };
    for (const auto& c : cases) {
        const auto plain = timestampFromDateTime(c.at);
        EXPECT_EQ(plain.seconds(), c.wholeSeconds) << c.at.toString(Qt::ISODateWithMs).toStdString();
        // The fraction is dropped, not rounded: 1678201503999 ms keeps 1678201503 seconds although
        // one more millisecond would reach the next.
        EXPECT_EQ(plain.nanos(), 0);
        const auto standard = standardTimestamp(c.at);
        EXPECT_EQ(standard.seconds(), c.seconds) << c.at.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_EQ(standard.nanos(), c.nanos) << c.at.toString(Qt::ISODateWithMs).toStdString();
    }

    // Timestamp keeps its published schema, whose nanos has no presence: a nanos of 0 is
    // not written whether the writer sets it or leaves it unset.
    EXPECT_EQ(timestampFromDateTime(utcMs(1500), false).SerializeAsString(), wireBytes({0x08, 0x01}));
    // 0x08 is tag 1 as a varint, so these two bytes are the seconds alone, with value 1.
    EXPECT_EQ(timestampFromDateTime(utcMs(1500)).SerializeAsString(), wireBytes({0x08, 0x01}));
}

TEST(WellKnownTypes, ReadersUseTheSecondsAloneAndAnUnsetTimestampIsTheEpoch)
{
    Timestamp ts;
    ts.set_seconds(1);
    // One nanosecond short of the next second, so a reader that rounded or added the nanos would
    // miss the 1000 ms expected below.
    ts.set_nanos(999999999);
    EXPECT_EQ(olp::proto::utcDateTime(ts), utcMs(1000));
    // QDateTime compares instants and ignores the time spec, so the spec needs a check of its own.
    EXPECT_EQ(olp::proto::utcDateTime(ts).timeSpec(), Qt::UTC);
    EXPECT_EQ(olp::proto::localDateTime(ts).toMSecsSinceEpoch(), 1000);
    EXPECT_EQ(olp::proto::localDateTime(ts).timeSpec(), Qt::LocalTime);

    visits::Visit visit;
    EXPECT_FALSE(visit.has_completed_at());
    // Reading an unset message field gives the default Timestamp, whose seconds are 0. A reader
    // that must tell "not completed" from the epoch has to ask has_completed_at() first.
    EXPECT_EQ(olp::proto::utcDateTime(visit.completed_at()), utcMs(0));
}

TEST(WellKnownTypes, AWrapperSetToZeroIsPresentAndAnUnsetOneIsNotWritten)
{
    dex::DexFileSummary summary;
    EXPECT_FALSE(summary.has_provider_id());
    EXPECT_EQ(summary.provider_id().value(), 0);
    // value() is 0 here and also after the wrapper is set to 0 below, so the presence flag has to
    // be handed over along with the wrapper; only then can the result be nullopt in one case and 0
    // in the other.
    EXPECT_EQ(wrapperValue(summary.has_provider_id(), summary.provider_id()), std::nullopt);
    EXPECT_EQ(summary.SerializeAsString(), "");

    *summary.mutable_provider_id() = int32Value(0);
    EXPECT_TRUE(summary.has_provider_id());
    EXPECT_EQ(wrapperValue(summary.has_provider_id(), summary.provider_id()), std::optional<int>(0));
    // The wrapper is written though empty: its value 0 is the wrapper's default.
    EXPECT_EQ(summary.SerializeAsString(), wireBytes({0x22, 0x00}));

    // An empty wrapper in the bytes must come back as present, or a 0 that was sent would turn
    // into "not given" at the receiver.
    dex::DexFileSummary parsed;
    ASSERT_TRUE(parsed.ParseFromString(summary.SerializeAsString()));
    EXPECT_TRUE(parsed.has_provider_id());
    EXPECT_EQ(parsed.provider_id().value(), 0);

    // The other wrappers keep false and the empty text the same way.
    customers::UpsertCustomer customer;
    *customer.mutable_payment_method() = stringValue("");
    commissions_subsidies::CommissionSubsidy agreement;
    *agreement.mutable_backout_tax() = boolValue(false);
    locations::InventoryTransferItem line;
    *line.mutable_cost() = doubleValue(0.0);
    // Each result is a tag with length 0. 0xB2 0x02 is 50 + 2 * 128 = 306 = 38 * 8 + 2, so tag 38
    // with a length; 0x5A is tag 11 and 0x2A tag 5 in the same way.
    EXPECT_EQ(customer.SerializeAsString(), wireBytes({0xB2, 0x02, 0x00}));
    EXPECT_EQ(agreement.SerializeAsString(), wireBytes({0x5A, 0x00}));
    EXPECT_EQ(line.SerializeAsString(), wireBytes({0x2A, 0x00}));
    locations::InventoryTransferItem readBack;
    ASSERT_TRUE(readBack.ParseFromString(line.SerializeAsString()));
    EXPECT_EQ(wrapperValue(readBack.has_cost(), readBack.cost()), std::optional<double>(0.0));
}

TEST(WellKnownTypes, ANullCellPassesItsPresenceTestAndReadsAsZero)
{
    report_generator::Report report;
    auto& fields = *report.add_values()->mutable_fields();
    fields["report.empty"].set_null_value(gp::NULL_VALUE);
    fields["report.amount"].set_number_value(2.5);
    // operator[] alone adds the key with a Value that has no kind set, which is different from a
    // null value.
    fields["report.unset"];
    // Taking the struct makes it the kind of this Value, and the keys added through the pointer
    // land inside the report.
    auto* entity = fields["report.pos"].mutable_struct_value()->mutable_fields();
    (*entity)["entity_id"].set_number_value(12);
    (*entity)["entity_name"].set_string_value("Lobby");

    report_generator::Report parsed;
    // The checks run on a parsed copy, so they cover what a receiver sees after the wire.
    ASSERT_TRUE(parsed.ParseFromString(report.SerializeAsString()));
    ASSERT_EQ(parsed.values_size(), 1);
    const auto& row = parsed.values(0).fields();

    const auto& empty = row.at("report.empty");
    // Null is a member of the Value's oneof, so it counts as set, yet the getters of the other
    // kinds return their defaults. A reader that takes number_value() alone cannot tell a null
    // cell from a 0.
    EXPECT_TRUE(empty.has_null_value());
    EXPECT_EQ(empty.number_value(), 0.0);
    EXPECT_EQ(empty.string_value(), "");
    EXPECT_FALSE(empty.bool_value());

    const auto& unset = row.at("report.unset");
    // The kind stays unset through the round trip: the key survives, its number also reads 0, but
    // it does not pass for null.
    EXPECT_FALSE(unset.has_null_value());
    EXPECT_EQ(unset.number_value(), 0.0);

    EXPECT_EQ(row.at("report.amount").number_value(), 2.5);
    EXPECT_FALSE(row.at("report.amount").has_null_value());
    const auto& cell = row.at("report.pos").struct_value().fields();
    EXPECT_EQ(cell.at("entity_id").number_value(), 12.0);
    EXPECT_EQ(cell.at("entity_name").string_value(), "Lobby");
}

TEST(WellKnownTypes, EachSharedEnumIsOneTypeAcrossPackages)
{
    struct Use {
        const gp::Descriptor* message;
        const char* field;
        const char* enumName;
    };
    const std::vector<Use> uses = {
        {accounts::ReasonCode::descriptor(), "pos_type", "enums.PosType"},
        {locations::PointOfSale::descriptor(), "kind", "enums.PosType"},
        {locations::UpsertPointOfSale::descriptor(), "kind", "enums.PosType"},
        {accounts::ReasonCode::descriptor(), "location_type", "enums.LocationType"},
        {accounts::Account::descriptor(), "barcode_field", "enums.AccountBarcodeField"},
        {delivery::Payment::descriptor(), "payment_type", "enums.PaymentType"},
        {visits::Payment::descriptor(), "payment_type", "enums.PaymentType"},
        {visits::PushVisit::descriptor(), "status", "enums.VisitStatus"},
        {products::ProductTxIn::descriptor(), "tx_in_type", "enums.TxInType"},
        {products::ProductTxOut::descriptor(), "tx_type", "enums.TxType"},
    };
    // Names the enum by its full name and its file, so a package that declared its own copy of an
    // enum would fail here even with equal values.
    for (const auto& u : uses) {
        const auto* f = u.message->FindFieldByName(u.field);
        ASSERT_NE(f, nullptr) << u.message->full_name() << "." << u.field;
        ASSERT_NE(f->enum_type(), nullptr) << u.field;
        EXPECT_EQ(f->enum_type()->full_name(), u.enumName) << u.message->full_name() << "." << u.field;
        EXPECT_EQ(f->enum_type()->file()->name(), "zizid/protobuf/enums.proto");
    }
    // The generated pool holds one descriptor per type, so equal pointers mean the same type and
    // not just the same name.
    EXPECT_EQ(accounts::ReasonCode::descriptor()->FindFieldByName("pos_type")->enum_type(),
              locations::PointOfSale::descriptor()->FindFieldByName("kind")->enum_type());
}

} // namespace OLP_TEST_FILE
