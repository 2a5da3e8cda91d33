// Pictures loaded from the stand-in backend's image storage over its TLS.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>

#include "Handlers.h"
#include "clients/ImageLoader.h"
#include "integration/support/ClientFixture.h"
#include "ui/widgets/NetworkImage.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// A picture of one colour, so a single pixel is enough to recognise it. PNG loses nothing, so the
// colour read back from a label equals the one given here exactly.
QByteArray pngBytes(QColor color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The loader is shared by the whole process, so it is reset before and after each test. The tests
// count network requests from zero and expect no picture or remembered failure from an earlier
// one.
class ImageLoaderTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        imageLoader().resetForTests();
    }
    void TearDown() override
    {
        imageLoader().resetForTests();
        ClientFixture::TearDown();
    }

    static void putImage(const std::string& name, const QByteArray& bytes)
    {
        // The lock guards the map of pictures that the running backend serves from.
        std::lock_guard lock(server().env().imagesMutex);
        // The key is the path below the storage address, so it must keep the same "static/" prefix
        // that address() puts into the URL.
        server().env().images["static/" + name] = bytes.toStdString();
    }
    static QString address(const QString& file)
    {
        return QString::fromStdString(server().imageStorageUrl()) + QStringLiteral("static/") + file;
    }
};

// Three loads of one address cost one request: the second joins the first while it is under way,
// and the third is answered from the cache.
TEST_F(ImageLoaderTest, LoadsTheBytesOnceAndServesLaterLoadsFromTheCache)
{
    const QByteArray red = pngBytes(Qt::red);
    putImage("loader-red.jpeg", red);

    // Two loads while the first is under way share one request.
    const auto first = imageLoader().load(address(QStringLiteral("loader-red.jpeg")));
    const auto second = imageLoader().load(address(QStringLiteral("loader-red.jpeg")));
    const LoadedImage loaded = await(first);
    EXPECT_FALSE(loaded.isPlaceholder);
    EXPECT_EQ(loaded.bytes, red);
    EXPECT_EQ(await(second).bytes, red);
    EXPECT_EQ(imageLoader().networkRequests(), 1);

    // A cached picture completes inside load().
    const auto third = imageLoader().load(address(QStringLiteral("loader-red.jpeg")));
    // Checked before value() is read and without waiting in between, which is what shows that
    // load() itself completed it.
    ASSERT_TRUE(third.isReady());
    EXPECT_EQ(third.value().bytes, red);
    EXPECT_EQ(imageLoader().networkRequests(), 1);
    ASSERT_TRUE(imageLoader().cached(QUrl(address(QStringLiteral("loader-red.jpeg")))).has_value());
}

// Whatever goes wrong, the caller gets a picture it can show and no error to handle. The table
// separates addresses refused before any request from those that fail on the network.
TEST_F(ImageLoaderTest, EveryFailureGivesThePlaceholder)
{
    const QByteArray placeholder = ImageLoader::placeholderBytes();
    ASSERT_FALSE(placeholder.isEmpty());
    // The placeholder must itself decode as a picture; comparing against broken bytes would prove
    // little.
    ASSERT_FALSE(QImage::fromData(placeholder).isNull());

    struct Case {
        const char* what;
        QString address;
        // True when a request is counted even though it fails. A port where nobody listens counts
        // 1; a plain http address counts 0, because it is refused first.
        bool reachesNetwork;
    };
    const QString storage = QString::fromStdString(server().imageStorageUrl());
    const std::vector<Case> cases{
        {"missing file", address(QStringLiteral("no-such-picture.jpeg")), true},
        {"plain http", QString(storage).replace(QStringLiteral("https:"), QStringLiteral("http:")) + QStringLiteral("static/x.jpeg"), false},
        {"file address", QStringLiteral("file:///etc/passwd"), false},
        {"no address", QString(), false},
        {"nobody listens", QStringLiteral("https://127.0.0.1:1/static/x.jpeg"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the request count back to zero, so each case can expect exactly 0 or 1.
        imageLoader().resetForTests();
        const LoadedImage loaded = await(imageLoader().load(c.address));
        EXPECT_TRUE(loaded.isPlaceholder);
        EXPECT_EQ(loaded.bytes, placeholder);
        EXPECT_EQ(imageLoader().networkRequests(), c.reachesNetwork ? 1 : 0);
        // A failure is not stored as the picture of its address, so cached() stays empty even
        // though the load gave bytes.
        EXPECT_FALSE(imageLoader().cached(QUrl(c.address)).has_value());
    }
}

TEST_F(ImageLoaderTest, AServerThatTheDeploymentDoesNotTrustGivesThePlaceholder)
{
    // The picture really is in the storage, so the placeholder can only come from the refused
    // connection and not from a missing file.
    putImage("loader-trust.jpeg", pngBytes(Qt::blue));
    DeploymentSettings::current().rootCertificatesFile.clear(); // the system's roots only
    const LoadedImage loaded = await(imageLoader().load(address(QStringLiteral("loader-trust.jpeg"))));
    EXPECT_TRUE(loaded.isPlaceholder);
}

// A failure is remembered for kFailureMemorySeconds on the test's own clock, so no real time has
// to pass.
TEST_F(ImageLoaderTest, AFailedAddressIsAskedAgainOnlyAfterAMinute)
{
    const QString missing = address(QStringLiteral("loader-later.jpeg"));
    EXPECT_TRUE(await(imageLoader().load(missing)).isPlaceholder);
    EXPECT_EQ(imageLoader().networkRequests(), 1);

    // The picture appears right after the failure. If the loader asked again too early it would
    // get the real picture, and the checks below would notice.
    putImage("loader-later.jpeg", pngBytes(Qt::green));
    // One second before the end of the memory: the answer is still the placeholder, given inside
    // load() and without a request.
    scope_->clock->advanceSeconds(ImageLoader::kFailureMemorySeconds - 1);
    const auto soon = imageLoader().load(missing);
    ASSERT_TRUE(soon.isReady());
    EXPECT_TRUE(soon.value().isPlaceholder);
    EXPECT_EQ(imageLoader().networkRequests(), 1);

    // One second short plus two is one second past the limit, so this load goes to the network and
    // finds the picture.
    scope_->clock->advanceSeconds(2);
    EXPECT_FALSE(await(imageLoader().load(missing)).isPlaceholder);
    EXPECT_EQ(imageLoader().networkRequests(), 2);
}

// The picture dropped is the one used longest ago, not the one loaded first: after a, b, a, c it
// is b that goes.
TEST_F(ImageLoaderTest, TheCacheDropsTheOldestPicturesBeyondItsLimit)
{
    const QByteArray a = pngBytes(Qt::red), b = pngBytes(Qt::green), c = pngBytes(Qt::blue);
    putImage("loader-a.jpeg", a);
    putImage("loader-b.jpeg", b);
    putImage("loader-c.jpeg", c);
    // One byte less than all three need: two of them fit together, three do not, so loading c
    // forces exactly one out.
    imageLoader().setCacheLimit(a.size() + b.size() + c.size() - 1);
    await(imageLoader().load(address(QStringLiteral("loader-a.jpeg"))));
    await(imageLoader().load(address(QStringLiteral("loader-b.jpeg"))));
    await(imageLoader().load(address(QStringLiteral("loader-a.jpeg")))); // a is now the latest used
    await(imageLoader().load(address(QStringLiteral("loader-c.jpeg"))));
    EXPECT_TRUE(imageLoader().cached(QUrl(address(QStringLiteral("loader-a.jpeg")))).has_value());
    EXPECT_FALSE(imageLoader().cached(QUrl(address(QStringLiteral("loader-b.jpeg")))).has_value());
    EXPECT_TRUE(imageLoader().cached(QUrl(address(QStringLiteral("loader-c.jpeg")))).has_value());
    EXPECT_LE(imageLoader().cachedBytes(), a.size() + b.size() + c.size() - 1);
}

// A list reuses its labels, so an answer may arrive after the label has moved on to another
// address. The test makes such late answers happen and checks that they leave the label alone.
TEST_F(ImageLoaderTest, AReusedLabelShowsOnlyTheLatestAddressItWasGiven)
{
    putImage("latest-red.jpeg", pngBytes(Qt::red));
    putImage("latest-blue.jpeg", pngBytes(Qt::blue));
    putImage("latest-green.jpeg", pngBytes(Qt::green));
    const QString red = address(QStringLiteral("latest-red.jpeg"));
    const QString blue = address(QStringLiteral("latest-blue.jpeg"));
    const QString green = address(QStringLiteral("latest-green.jpeg"));
    // A label without a picture gives an invalid colour, which equals none of the colours tested.
    auto shown = [](const QLabel& label) { return label.pixmap().isNull() ? QColor() : label.pixmap().toImage().pixelColor(0, 0); };
    // Looks at the loader's cache and not at the label, so it tells that a picture has arrived
    // even when it must not be shown.
    auto loadedOnce = [](const QString& a) { return imageLoader().cached(QUrl(a)).has_value(); };

    QLabel label;
    networkimage::showOn(&label, blue);
    // Waiting here puts blue into the cache, so the later request for it can be shown at once.
    ASSERT_TRUE(waitUntil([&] { return shown(label) == QColor(Qt::blue); }));

    // Red is asked for and still loading when blue, known by now, is asked for again.
    networkimage::showOn(&label, red);
    EXPECT_TRUE(label.pixmap().isNull()) << "nothing while the picture loads";
    networkimage::showOn(&label, blue);
    // No waiting comes before this check: a cached picture is set inside showOn().
    EXPECT_EQ(shown(label), QColor(Qt::blue));
    ASSERT_TRUE(waitUntil([&] { return loadedOnce(red); }));
    // Lets deliveries still in the queue run. Without it the check could pass just because the
    // late picture had not reached the label yet.
    QApplication::processEvents();
    EXPECT_EQ(shown(label), QColor(Qt::blue)) << "the late red picture is not shown";

    // A product without a picture after one whose picture is on its way.
    networkimage::showOn(&label, green);
    // An empty address is a new request too: it shows the placeholder and makes the pending green
    // picture out of date.
    networkimage::showOn(&label, QString());
    ASSERT_TRUE(waitUntil([&] { return loadedOnce(green); }));
    QApplication::processEvents();
    EXPECT_EQ(label.pixmap().toImage(), networkimage::placeholder().toImage());
}

// Compares a label filled by showOn() with one that holds the plain placeholder and lets Qt
// stretch it. Scaling beforehand must not change a pixel of what is drawn.
TEST_F(ImageLoaderTest, ALabelThatStretchesThePlaceholderLooksAsItWouldScaleIt)
{
    // A card's picture: a fixed size the picture is stretched over.
    auto stretching = [](QLabel& label) {
        label.setFixedSize(140, 187);
        label.setScaledContents(true);
    };
    QLabel shown;
    stretching(shown);
    networkimage::showOn(&shown, QString());
    ASSERT_FALSE(shown.pixmap().isNull());
    EXPECT_EQ(shown.pixmap().size(), QSize(140, 187)) << "given at its size";
    QLabel scaling;
    stretching(scaling);
    scaling.setPixmap(networkimage::placeholder());
    // grab() renders the widget into a pixmap without showing it on screen, so the drawn results
    // are compared and not the pixmaps that were set.
    EXPECT_EQ(shown.grab().toImage(), scaling.grab().toImage()) << "the same look as the label's own scaling";

    // Another address that fails to load shows the placeholder at the label's size too.
    networkimage::showOn(&shown, address(QStringLiteral("nowhere-to-be-found.jpeg")));
    // The label is empty while the address loads, so a picture appearing is the sign that the
    // failure has been handled.
    ASSERT_TRUE(waitUntil([&] { return !shown.pixmap().isNull(); }));
    EXPECT_EQ(shown.grab().toImage(), scaling.grab().toImage());

    // A label that does not stretch keeps the placeholder as it is.
    QLabel plain;
    networkimage::showOn(&plain, QString());
    EXPECT_EQ(plain.pixmap().toImage(), networkimage::placeholder().toImage());
}

} // namespace OLP_TEST_FILE
