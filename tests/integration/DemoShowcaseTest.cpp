// The demo account's worked examples: the demo file holds what the generator makes, and
// through the real channel the examples answer as the visit page and delivery planning
// need them (media from the image storage, today's pick orders, next delivery orders).
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>

#include "delivery.pb.h"
#include "pick_orders.pb.h"
#include "visits.pb.h"
#include "integration/support/BackendSimFixture.h"
#include "Calendar.h"
#include "Handlers.h"
#include "Reflect.h"
#include "SeedGenerator.h"
#include "SeedLoader.h"

namespace OLP_TEST_FILE {

using olp::test::unaryCall;

namespace {

// The seed is written to the path and read back as text. Data from the file and data from the
// generator thus go through the same writer, and formatting cannot make them differ.
QString normalisedSeedText(const olp_sim::Seed& seed, const QString& path)
{
    std::string error;
    EXPECT_TRUE(olp::sim::writeSeedFile(path.toStdString(), seed, &error)) << error;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    // What is drawn anew on every run: UUID texts, 16-byte UUIDs and password salts.
    static const QRegularExpression uuidText(QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    // Sixteen bytes take 22 base64 characters and two padding signs. The pattern asks for exactly
    // that, so other base64 values remain in the comparison.
    static const QRegularExpression uuidBytes(QStringLiteral("\"value\":\"[A-Za-z0-9+/]{22}==\""));
    // The match runs up to the closing quote, so the whole password text is replaced and the JSON
    // around it stays intact.
    static const QRegularExpression password(QStringLiteral("pbkdf2-sha256\\$[^\"]*"));
    text.replace(uuidText, QStringLiteral("UUID"));
    text.replace(uuidBytes, QStringLiteral("\"value\":\"UUID\""));
    text.replace(password, QStringLiteral("HASH"));
    return text;
}

TEST(DemoShowcase, TheDemoFileHoldsTheGeneratedAccount)
{
    olp_sim::Seed file;
    std::string error;
    ASSERT_TRUE(olp::sim::readSeedFile(OLP_SIM_DEMO_DATA, &file, &error)) << error;
    // The account is generated for the anchor date stored in the file. With any other date the
    // dates in the records would differ although the content agrees.
    const olp_sim::Seed generated = olp::sim::generateAccount(olp::sim::AccountSize::demo(), file.anchor_date());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The text is split into lines so that a failure names one record instead of printing the
    // whole account.
    const QStringList a = normalisedSeedText(file, dir.filePath(QStringLiteral("file.json"))).split(QLatin1Char('\n'));
    const QStringList b = normalisedSeedText(generated, dir.filePath(QStringLiteral("generated.json"))).split(QLatin1Char('\n'));
    // Equal sizes are required before the loop, because it uses one index for both lists.
    ASSERT_EQ(a.size(), b.size()) << "the demo file and the generator disagree on the number of records";
    for (qsizetype i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i].toStdString(), b[i].toStdString()) << "record line " << i << " differs";
}

// Every generator's visits count, the money room's completed collects of today too.
TEST(DemoShowcase, EachPointOfSaleNamesItsLastCompletedVisit)
{
    olp_sim::Seed file;
    std::string error;
    ASSERT_TRUE(olp::sim::readSeedFile(OLP_SIM_DEMO_DATA, &file, &error)) << error;
    // The file supplies just the anchor date here. The visits and points of sale under test come
    // from a fresh run of the generator.
    const olp_sim::Seed seed = olp::sim::generateAccount(olp::sim::AccountSize::demo(), file.anchor_date());
    // Points of sale without a completed visit are skipped below. This flag makes sure that P2007
    // was really compared and not passed over.
    bool sawP2007 = false;
    for (const auto& l : seed.locations()) {
        if (!l.has_point_of_sale())
            continue;
        // The latest start among the completed visits wins. The comparison is strict, so of two
        // visits with the same start the one listed first is kept.
        const visits::Visit* last = nullptr;
        for (const auto& v : seed.visits())
            if (v.sku_location_id() == l.sku_location_id() && v.status() == "completed"
                && (!last || v.started_at().seconds() > last->started_at().seconds()))
                last = &v;
        if (!last)
            continue;
        const auto& pos = l.point_of_sale();
        // Id and start time are both checked, so a point of sale cannot name one visit and carry
        // the time of another.
        EXPECT_EQ(pos.last_visit_id().value(), last->id()) << pos.code();
        EXPECT_EQ(pos.last_visited_at().seconds(), last->started_at().seconds()) << pos.code();
        sawP2007 = sawP2007 || pos.code() == "P2007";
    }
    EXPECT_TRUE(sawP2007) << "P2007 has its collect of today";
}

// Signatures, photos and recorded planograms mark the worked examples of the demo size, so a large
// account must have none of them on its visits.
TEST(DemoShowcase, ALargeAccountHasNoWorkedExamples)
{
    const auto seed = olp::sim::generateAccount(olp::sim::AccountSize::large(20), "2024-01-15");
    for (const auto& v : seed.visits()) {
        EXPECT_TRUE(v.signs().empty());
        EXPECT_TRUE(v.images().empty());
        EXPECT_FALSE(v.has_actual_planogram());
    }
}

class DemoShowcaseTest : public olp::test::BackendSimFixture {
protected:
    static void SetUpTestSuite()
    {
        BackendSimFixture::SetUpTestSuite();
        std::string error;
        ASSERT_TRUE(olp::sim::readSeedFile(OLP_SIM_DEMO_DATA, &seed_, &error)) << error;
    }

    // The function returns a reference, so there is no null to signal a missing code. It records a
    // failure and hands back the first location, which lets the caller run on in a test already
    // marked as failed.
    static const locations::Location& pos(const std::string& code)
    {
        for (const auto& l : seed_.locations())
            if (l.has_point_of_sale() && l.point_of_sale().code() == code)
                return l;
        ADD_FAILURE() << "no point of sale " << code;
        return seed_.locations(0);
    }

    // The visits are asked of the running backend and not read from seed_. The tests therefore see
    // what the application would receive.
    static std::vector<visits::Visit> visitsAt(const locations::Location& l)
    {
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        visits::VisitsBySkuLocationRequest req;
        req.add_sku_ids(l.sku_location_id());
        visits::VisitsBySkuLocationResponse out;
        EXPECT_TRUE(unaryCall(channel(), "/visits.VisitsService/VisitsBySkuLocation", &ctx, req, &out).ok());
        return {out.visits().begin(), out.visits().end()};
    }

    static std::pair<int, QByteArray> fetch(const QString& address)
    {
        // The download runs asynchronously, and the local event loop makes this function wait for
        // it. If ten seconds pass first, there is no HTTP status yet, so the code reads as 0 and
        // the caller's check for 200 fails.
        QNetworkAccessManager net;
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(server().caPem())));
        QNetworkRequest req{QUrl(address)};
        req.setSslConfiguration(ssl);
        QNetworkReply* reply = net.get(req);
        QEventLoop loop;
        // Connecting after get() loses nothing, because the reply reports its end through the
        // event loop, which starts further down.
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray data = reply->readAll();
        reply->deleteLater();
        return {code, data};
    }

    // Today's day value: the midnight UTC of the local date.
    static std::int64_t todayMidnight() { return olp::sim::dayValueAt(server().env().now()); }

    static inline olp_sim::Seed seed_;
};

TEST_F(DemoShowcaseTest, TheShowcaseCollectCarriesMetersDexMediaAndAMarkedPlanogram)
{
    // The list is kept in a local variable because shown points into it. Iterating over the call's
    // result directly would leave the pointer dangling.
    const auto all = visitsAt(pos("P2002"));
    const visits::Visit* shown = nullptr;
    for (const auto& v : all)
        if (!v.signs().empty())
            shown = &v;
    ASSERT_NE(shown, nullptr) << "the snack machine has a signed visit";
    EXPECT_EQ(shown->status(), "completed");
    EXPECT_TRUE(shown->has_meters());
    EXPECT_TRUE(shown->meters().has_cum_vended_cash());
    EXPECT_GT(shown->dex_file_id(), 0);
    EXPECT_EQ(shown->signs_size(), 2);
    EXPECT_EQ(shown->images_size(), 3);
    EXPECT_EQ(shown->video_size(), 1);

    // Signatures are fetched from their https address; thumbnails from the storage base.
    const QString base = QString::fromStdString(server().httpsBaseUrl());
    ASSERT_TRUE(base.startsWith(QStringLiteral("https://")));
    for (const auto& sign : shown->signs()) {
        const QString address = QString::fromStdString(sign.path());
        EXPECT_TRUE(address.startsWith(base)) << sign.path();
        const auto [code, body] = fetch(address);
        EXPECT_EQ(code, 200) << sign.path();
        // A JPEG begins with the bytes FF D8. This check tells a real image from an error page
        // that was also answered with 200.
        EXPECT_TRUE(body.startsWith("\xff\xd8")) << sign.path();
    }
    const QString storage = QString::fromStdString(server().imageStorageUrl());
    // Photos and the video go into one list because they are fetched in the same way: the video,
    // too, has a still picture under its uuid.
    std::vector<std::string> media;
    for (const auto& image : shown->images())
        media.push_back(olp::sim::uuidTextFromBytes(image.uuid().value()));
    for (const auto& video : shown->video())
        media.push_back(olp::sim::uuidTextFromBytes(video.uuid().value()));
    for (const auto& uuid : media) {
        ASSERT_FALSE(uuid.empty());
        // Both sizes have to exist. The prefix gives static/small-<uuid>.jpeg for the thumbnail,
        // and without it static/<uuid>.jpeg is the full picture.
        for (const char* size : {"small-", ""}) {
            const auto [code, body] = fetch(storage + QStringLiteral("static/") + QLatin1String(size) + QString::fromStdString(uuid)
                                            + QStringLiteral(".jpeg"));
            EXPECT_EQ(code, 200) << size << uuid;
            EXPECT_TRUE(body.startsWith("\xff\xd8")) << size << uuid;
        }
    }

    // Every recorded slot is one of the machine's positions, some marked.
    ASSERT_TRUE(shown->has_actual_planogram());
    // The planogram is JSON text: an array of rows, each an array of labels. Text that cannot be
    // parsed gives no rows, and the counts at the end then fail.
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(shown->actual_planogram())).array();
    std::set<std::string> positions;
    for (const auto& item : shown->items())
        positions.insert(item.position());
    int stockouts = 0, mismatches = 0, empty = 0;
    for (const auto& row : rows)
        for (const auto& cell : row.toArray()) {
            const QString label = cell.toString();
            // A lone dash is an empty slot. It is counted and left before the position check,
            // since no item has that position.
            if (label == QStringLiteral("-")) {
                ++empty;
                continue;
            }
            // The text before the first colon is the position, so a label such as A1:stockout is
            // looked up as A1. A label without a mark is used whole.
            EXPECT_TRUE(positions.count(label.section(QLatin1Char(':'), 0, 0).toStdString())) << label.toStdString();
            // endsWith gives a bool, which adds 1 for a marked slot and 0 otherwise.
            stockouts += label.endsWith(QStringLiteral(":stockout"));
            mismatches += label.endsWith(QStringLiteral(":mismatch"));
        }
    EXPECT_GE(stockouts, 3);
    EXPECT_EQ(mismatches, 2);
    EXPECT_EQ(empty, 1);
}

TEST_F(DemoShowcaseTest, EachKindOfVisitIsThere)
{
    // The conditions are plain function pointers, so the lambdas capture nothing. They can still
    // reach the clock because server() is static. A visit planned for tomorrow is recognised by a
    // start of 0 and a creation time later than now.
    struct Case {
        const char* what;
        std::string code; // empty: the main warehouse
        bool (*matches)(const visits::Visit&);
    } cases[] = {
        {"a food visit with a planogram and a signature", "P2061",
            [](const visits::Visit& v) { return v.has_actual_planogram() && !v.signs().empty() && v.has_meters(); }},
        {"a micromarket visit with photos", "P2011", [](const visits::Visit& v) { return !v.images().empty() && v.has_collect(); }},
        {"a delivery with an invoice to three recipients", "P2017",
            [](const visits::Visit& v) { return v.has_invoice() && v.invoice().recipients_size() == 3; }},
        {"a warehouse count", "", [](const visits::Visit& v) { return v.inventory() && v.items_size() > 0; }},
        {"a not-started visit with a pick order", "P2009",
            [](const visits::Visit& v) { return v.started_at().seconds() == 0 && v.has_pick_order_id(); }},
        {"a not-started visit without a pick order", "P2012",
            [](const visits::Visit& v) { return v.started_at().seconds() == 0 && !v.has_pick_order_id(); }},
        {"a visit planned for tomorrow", "P2005",
            [](const visits::Visit& v) { return v.started_at().seconds() == 0 && v.created_at().seconds() > server().env().now(); }},
    };
    for (const auto& c : cases) {
        const locations::Location* place = nullptr;
        // An empty code selects warehouse 1, and any other code selects the point of sale that
        // bears it. The conditional operator binds last, so each side keeps its own pair of
        // conditions.
        for (const auto& l : seed_.locations())
            if (c.code.empty() ? l.has_warehouse() && l.warehouse().id() == 1 : l.has_point_of_sale() && l.point_of_sale().code() == c.code)
                place = &l;
        ASSERT_NE(place, nullptr) << c.what;
        const auto all = visitsAt(*place);
        // One single visit has to meet the whole condition. A signature on one visit and meters on
        // another would not count as the food example.
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), c.matches)) << c.what;
    }

    // Months of visits at one machine.
    const auto history = visitsAt(pos("P2001"));
    std::int64_t first = server().env().now();
    for (const auto& v : history)
        first = std::min(first, v.started_at().seconds());
    EXPECT_GE(history.size(), 16u);
    EXPECT_GT(server().env().now() - first, 100 * 86400);
}

TEST_F(DemoShowcaseTest, TodaysPickOrdersAndNextDeliveryOrdersAnswerTheirLookups)
{
    // The three flags are separate answers: whether today has a pick order, whether a visit
    // belongs to it, and whether a next delivery order is waiting. P2012 has none of them and
    // covers the empty answers.
    struct Case {
        const char* code;
        bool pickOrder;
        bool relatedVisit;
        bool pendingOrder;
    } cases[] = {
        {"P2009", true, true, false},  // vending, with its not-started visit
        {"P2020", true, false, false}, // vending, no visit yet
        {"P2050", true, false, false}, // delivery, no visit yet
        {"P2028", true, true, false},  // delivery under way; its next order was discarded
        {"P2017", false, false, true}, // delivery with a pending next order
        {"P2006", false, false, true},
        {"P2012", false, false, false},
    };
    for (const auto& c : cases) {
        const int posId = pos(c.code).point_of_sale().id();
        {
            grpc::ClientContext ctx;
            session(&ctx, adminToken());
            pick_orders::FindPickOrderRequest req;
            req.set_point_of_sale_id(posId);
            // The lookup asks for 06:00 UTC, which is 21600 seconds after the day value. An order
            // of the day must be found from any such time, not just from midnight.
            req.mutable_order_date()->set_seconds(todayMidnight() + 6 * 3600);
            pick_orders::FindPickOrderResponse out;
            // The call has to succeed for places without an order too. Absence is an answer with
            // the field unset, not an error status.
            ASSERT_TRUE(unaryCall(channel(), "/pick_orders.PickOrdersService/FindPickOrder", &ctx, req, &out).ok()) << c.code;
            EXPECT_EQ(out.has_pick_order(), c.pickOrder) << c.code;
            EXPECT_EQ(out.has_related_visit(), c.relatedVisit) << c.code;
            if (c.pickOrder) {
                EXPECT_FALSE(out.pick_order().items().empty()) << c.code;
            }
        }
        {
            grpc::ClientContext ctx;
            session(&ctx, adminToken());
            delivery::GetPendingDeliveryOrderRequest req;
            req.set_point_of_sale_id(posId);
            delivery::GetDeliveryOrderResponse out;
            ASSERT_TRUE(unaryCall(channel(), "/delivery.DeliveryService/GetPendingDeliveryOrder", &ctx, req, &out).ok()) << c.code;
            // P2028 had a next order that was discarded, so false here shows that a discarded
            // order is not returned as pending.
            EXPECT_EQ(out.has_delivery_order(), c.pendingOrder) << c.code;
        }
    }
    // A delivery point of sale knows its last visit, for planning from the last order.
    const auto& pantry = pos("P2017").point_of_sale();
    // This must hold before the id is read below, since an unset message would read as id 0.
    ASSERT_TRUE(pantry.has_last_visit_id());
    const auto visits = visitsAt(pos("P2017"));
    // The visit named by the point of sale must itself be completed and have lines, because
    // planning from the last order needs items to copy.
    EXPECT_TRUE(std::any_of(visits.begin(), visits.end(), [&](const visits::Visit& v) {
        return v.id() == pantry.last_visit_id().value() && v.status() == "completed" && !v.items().empty();
    }));
}

} // namespace

} // namespace OLP_TEST_FILE
