#include <gtest/gtest.h>

#include "models/UIPos.h"
#include "models/UIRemoteDex.h"
#include "models/UIReportSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

std::vector<std::vector<QString>> texts(const SnapshotRows& rows)
{
    std::vector<std::vector<QString>> out;
    for (const auto& row : rows) {
        std::vector<QString> r;
        for (const auto& cell : row)
            r.push_back(cell.text);
        out.push_back(r);
    }
    return out;
}

} // namespace

TEST(SnapshotCellTest, ReadsSizeColourAndText)
{
    struct Case {
        const char* in;
        const char* text;
        int size;
        quint32 color;
    } cases[] = {
        {"Total", "Total", 14, 0xFFFFFFFF},
        {"a;b", "a;b", 14, 0xFFFFFFFF},
        {"", "", 14, 0xFFFFFFFF},
        {"18;Color(0xffdb2800);Net; total", "Net; total", 18, 0xFFDB2800},
        {"12.9;Color(0xff000000);x", "x", 12, 0xFF000000},
        {"14;Color(0xff000000);", "", 14, 0xFF000000},
        {"-2;Color(0x0);t", "t", -2, 0x0},
        {"1e1;MaterialColor(0x80ff0000);t", "t", 10, 0x80FF0000},
        // Not in the writer's form: the whole text is shown as it is.
        {"big;Color(0xff000000);x", "big;Color(0xff000000);x", 14, 0xFFFFFFFF},
        {"14;red;x", "14;red;x", 14, 0xFFFFFFFF},
        {"14;Color(0xfffffffff);x", "14;Color(0xfffffffff);x", 14, 0xFFFFFFFF},
        {"14;Color(0xgg);x", "14;Color(0xgg);x", 14, 0xFFFFFFFF},
        {"14;Color(0xff000000;x", "14;Color(0xff000000;x", 14, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        const auto cell = UISnapshotData::fromString(QString::fromUtf8(c.in));
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text)) << c.in;
        EXPECT_EQ(cell.fontSize, c.size) << c.in;
        EXPECT_EQ(cell.color, c.color) << c.in;
    }
}

TEST(SnapshotCellTest, WritesItsTextForm)
{
    EXPECT_EQ((UISnapshotData{QStringLiteral("Total"), 14, 0xFF000000}).toGrpcString(), "14;Color(0xff000000);Total");
    EXPECT_EQ((UISnapshotData{QString(), 9, 0x0000000A}).toGrpcString(), "9;Color(0x0000000a);");
    const QString text = QStringLiteral("18;Color(0xffdb2800);Net; total");
    EXPECT_EQ(UISnapshotData::fromString(text).toGrpcString(), text);
}

TEST(SnapshotCsvTest, ReadsRowsAndFields)
{
    struct Case {
        QString csv;
        std::vector<std::vector<QString>> rows;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("a,b\r\nc,d"), {{"a", "b"}, {"c", "d"}}},
        {QStringLiteral("a,b\r\n"), {{"a", "b"}}},
        {QStringLiteral("\"14;Color(0xff000000);1,234\",x"), {{"1,234", "x"}}},
        {QStringLiteral("\"14;Color(0xff000000);two\r\nlines\",x\r\ny"), {{"two\r\nlines", "x"}, {"y"}}},
        {QStringLiteral("\"say \"\"hi\"\"\""), {{"say \"hi\""}}},
        {QStringLiteral("a,,b,"), {{"a", "", "b", ""}}},
        {QStringLiteral("a,\r\nb"), {{"a", ""}, {"b"}}},
        {QStringLiteral("a\r\n\r\nb"), {{"a"}, {}, {"b"}}},
        // Only "\r\n" ends a row; a lone line feed or carriage return is text.
        {QStringLiteral("a\nb\rc"), {{"a\nb\rc"}}},
        // Quotes that do not open a field, and text after a closing quote, are kept.
        {QStringLiteral("5\" screen,\"ab\"cd"), {{"5\" screen", "abcd"}}},
        {QStringLiteral("\"\""), {{""}}},
    };
    for (const auto& c : cases) {
        QString error;
        const auto rows = UIReportSnapshot::csvToUISnapshotData(c.csv, &error);
        ASSERT_TRUE(rows) << c.csv.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(texts(*rows), c.rows) << c.csv.toStdString();
    }
}

TEST(SnapshotCsvTest, AnUnterminatedQuoteIsAClearError)
{
    for (const QString& csv : {QStringLiteral("a,\"b"), QStringLiteral("x\r\ny,\"open \"\" still")}) {
        QString error;
        EXPECT_FALSE(UIReportSnapshot::csvToUISnapshotData(csv, &error)) << csv.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("no closing quote"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("row"))) << error.toStdString();
    }
    QString error;
    UIReportSnapshot::csvToUISnapshotData(QStringLiteral("x\r\ny,\"open"), &error);
    EXPECT_TRUE(error.contains(QStringLiteral("row 2, column 2"))) << error.toStdString();
}

TEST(SnapshotCsvTest, WrittenTablesReadBackToTheSameCells)
{
    const SnapshotRows rows = {
        {{QStringLiteral("Name"), 16, 0xFF2196F3}, {QStringLiteral("Total, $"), 16, 0xFF2196F3}},
        {{QStringLiteral("Lobby \"A\""), 14, 0xFFFFFFFF}, {QStringLiteral("1;2"), 14, 0xFFFFFFFF}},
        {{QStringLiteral("two\r\nlines\nand one"), 12, 0x00000000}},
    };
    const QString csv = UIReportSnapshot::uiSnapshotDataToCsv(rows);
    const auto back = UIReportSnapshot::csvToUISnapshotData(csv);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, rows);
}

TEST(SnapshotCsvTest, RowsWithoutCellsSurviveARoundTrip)
{
    struct Case {
        QString csv;
        std::size_t rows;
    } cases[] = {
        {QStringLiteral("\r\n"), 1},
        {QStringLiteral("a\r\n\r\n"), 2},
        {QStringLiteral("\r\n\r\n"), 2},
        {QStringLiteral("\r\na"), 2},
        {QStringLiteral("a\r\n\r\nb\r\n"), 3},
    };
    for (const auto& c : cases) {
        const auto first = UIReportSnapshot::csvToUISnapshotData(c.csv);
        ASSERT_TRUE(first) << c.csv.toStdString();
        EXPECT_EQ(first->size(), c.rows) << c.csv.toStdString();
        const auto back = UIReportSnapshot::csvToUISnapshotData(UIReportSnapshot::uiSnapshotDataToCsv(*first));
        ASSERT_TRUE(back) << c.csv.toStdString();
        EXPECT_EQ(*back, *first) << c.csv.toStdString();
    }
}

TEST(ReportSnapshotModelTest, BuildsFromTheMessage)
{
    reports::ReportSnapshot s;
    s.set_id(4);
    s.set_preset_id(9);
    s.set_description("[]");
    s.set_data("16;Color(0xff2196f3);Route,16;Color(0xff2196f3);Sales\r\n14;Color(0xffffffff);North,14;Color(0xffffffff);\"1,200\"\r\n");
    s.mutable_created_at()->set_seconds(1709647629);
    const auto m = UIReportSnapshot::fromGrpc(s);
    EXPECT_EQ(m.id, 4);
    EXPECT_EQ(m.description, "[]");
    EXPECT_FALSE(m.dataError);
    ASSERT_EQ(m.data.size(), 2u);
    EXPECT_EQ(m.data[0][1], (UISnapshotData{QStringLiteral("Sales"), 16, 0xFF2196F3}));
    // A quote inside a field that did not open with one is text, so the comma splits.
    ASSERT_EQ(m.data[1].size(), 3u);
    EXPECT_EQ(m.data[1][1].text, "\"1");
    EXPECT_EQ(m.data[1][2].text, "200\"");
    ASSERT_TRUE(m.createdAt);
    EXPECT_EQ(m.createdAt->timeSpec(), Qt::UTC);
    EXPECT_EQ(m.createdAt->toSecsSinceEpoch(), 1709647629);
    EXPECT_TRUE(m.isActive());

    EXPECT_EQ(m.returnCategories(QStringLiteral("2024-03-05 14:07"), false), QStringList{"Created at"});
    EXPECT_EQ(m.returnCategories(QStringLiteral("[]"), false), QStringList{"Description"});
    EXPECT_TRUE(m.returnCategories(QString(), false).isEmpty());

    reports::ReportSnapshot empty;
    const auto e = UIReportSnapshot::fromGrpc(empty);
    EXPECT_TRUE(e.data.empty());
    EXPECT_FALSE(e.dataError);
    EXPECT_FALSE(e.createdAt);
    EXPECT_TRUE(e.returnCategories(QStringLiteral("1970"), false).isEmpty());
}

TEST(ReportSnapshotModelTest, AnUnreadableTableGivesNoRowsAndTheReason)
{
    reports::ReportSnapshot s;
    s.set_id(5);
    s.set_data("14;Color(0xffffffff);a,\"14;Color(0xffffffff);b");
    const auto m = UIReportSnapshot::fromGrpc(s);
    EXPECT_TRUE(m.data.empty());
    ASSERT_TRUE(m.dataError);
    EXPECT_TRUE(m.dataError->contains(QStringLiteral("no closing quote")));
    EXPECT_EQ(m.id, 5);
}

// ---------------------------------------------------------------------------------------
// Remote DEX
// ---------------------------------------------------------------------------------------

TEST(RemoteDexModelTest, TypeAndLookups)
{
    UIRemoteDex::ProvidersById providers;
    dex::Provider p;
    p.set_id(3);
    p.set_title("Telemetry One");
    providers.insert(3, p);
    UIRemoteDex::PosesById poses;
    auto pos = std::make_shared<UIPos>();
    poses.insert(11, pos);

    struct Case {
        bool hasPos;
        bool hasDex;
        std::optional<int> providerId;
        UIRemoteDexType type;
    } cases[] = {
        {true, true, 3, UIRemoteDexType::active},
        {true, true, 4, UIRemoteDexType::active},
        {true, true, std::nullopt, UIRemoteDexType::staled},
        {true, false, std::nullopt, UIRemoteDexType::noCashelss},
        {false, true, 3, UIRemoteDexType::noPos},
        {false, false, std::nullopt, UIRemoteDexType::noPos},
    };
    for (const auto& c : cases) {
        dex::ListRemoteDexResponse::Item item;
        if (c.hasPos)
            item.mutable_point_of_sale_id()->set_value(11);
        if (c.hasDex) {
            item.mutable_dex()->set_id(70);
            item.mutable_dex()->set_serial_number("SN-70");
            item.mutable_dex()->mutable_created_at()->set_seconds(1709647629);
            if (c.providerId)
                item.mutable_dex()->mutable_provider_id()->set_value(*c.providerId);
        }
        const auto m = UIRemoteDex::fromGrpc(item, providers, poses);
        EXPECT_EQ(m.type, c.type) << toString(c.type).toStdString();
        EXPECT_EQ(m.posId.has_value(), c.hasPos);
        EXPECT_EQ(m.pos.get(), c.hasPos ? pos.get() : nullptr);
        EXPECT_EQ(m.id.has_value(), c.hasDex);
        EXPECT_EQ(m.providerId, c.providerId);
        EXPECT_EQ(m.providerTitle.has_value(), c.providerId == 3);
        if (c.hasDex) {
            EXPECT_EQ(m.serialNumber, "SN-70");
            EXPECT_EQ(m.createdAt->timeSpec(), Qt::UTC);
            EXPECT_EQ(m.createdAt->toSecsSinceEpoch(), 1709647629);
        }
    }
    EXPECT_EQ(toString(UIRemoteDexType::noCashelss), "UIRemoteDexType.noCashelss");
    const UIRemoteDexState state;
    EXPECT_TRUE(state.items.empty() && state.providers.empty());
}

} // namespace OLP_TEST_FILE
