// The HTTPS image uploads and the image assignment against the stand-in backend.
#include <functional>
#include <optional>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include "Handlers.h"
#include "accounts.pb.h"
#include "integration/support/AdminCallsSupport.h"
#include "models/UIAccountImage.h"
#include "models/UIProductImage.h"
#include "products.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// The first two are URL paths of the HTTPS uploads and also the keys for forced answers; the other
// three are gRPC methods. An upload is therefore looked for in uploads(), and what follows it in
// callsOf().
const std::string kProductImages = "/upload/product_images";
const std::string kVisitImages = "/upload/visit_images";
const std::string kListImagesUploads = "/products.ProductsService/ListProductImages";
const std::string kAssign = "/products.ProductsService/AssignProductImage";
const std::string kUpsertAccount = "/accounts.AccountsService/UpsertAccount";

// A fixed name lets the tests work out the storage key and the public address of the logo
// beforehand.
const QString kLogoName = QStringLiteral("0b6f6a4e-3c1d-4f7a-9e2b-5d8c7a1f2e3d");

// JPEG-like bytes (the backend only looks at the start) with line ends and zero bytes inside,
// so that any change on the way shows.
QByteArray jpegBytes()
{
    // The length is given because these are raw bytes and not text.
    QByteArray bytes("\xFF\xD8\xFF\xE0", 4);
    // 37 and 256 have no common factor, so any 256 steps in a row produce each byte value once.
    // Values run 0, 37, 74 and on; at i = 7, 259 wraps to 3.
    for (int i = 0; i < 5000; ++i)
        bytes.append(static_cast<char>((i * 37) % 256));
    // Four line-end bytes, two zeros and one more line end make 7. Without the length the literal
    // would stop at its first zero, after 4 bytes.
    bytes.append("\r\n\r\n\0\0\n", 7);
    bytes.append("\xFF\xD9", 2);
    return bytes;
}

} // namespace

// Writes one picture file for each test and gives access to what the backend received. The HTTPS
// uploads are recorded apart from the gRPC calls, behind the images mutex, so the helpers take
// that lock and hand out copies.
class ImageUploadsTest : public AdminCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AdminCallsFixture::SetUp());
        ASSERT_TRUE(dir_.isValid());
        jpeg = dir_.filePath(QStringLiteral("picked.jpg"));
        QFile f(jpeg);
        // The file is closed when SetUp ends, so the whole picture is on disk before a test
        // uploads it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jpegBytes());
    }

    // Returns a copy, so a test can go through the records while the backend adds more.
    static std::vector<sim::Env::UploadRecord> uploads()
    {
        std::lock_guard lock(server().env().imagesMutex);
        return server().env().uploads;
    }
    // Makes the backend answer uploads to this path with the given status, whatever it would have
    // answered itself.
    static void answerUploads(const std::string& path, int status)
    {
        std::lock_guard lock(server().env().imagesMutex);
        server().env().uploadStatus[path] = status;
    }
    // Gives nullopt for an unknown key, so a picture that was not stored is told apart from one
    // stored empty.
    static std::optional<std::string> storedImage(const std::string& key)
    {
        std::lock_guard lock(server().env().imagesMutex);
        const auto it = server().env().images.find(key);
        if (it == server().env().images.end())
            return std::nullopt;
        return it->second;
    }

    UIProductImage productImage(const QString& title) const
    {
        UIProductImage image;
        image.title = title;
        image.file = jpeg;
        return image;
    }
    UIAccountImage logo() const
    {
        UIAccountImage image;
        image.name = kLogoName;
        image.file = jpeg;
        return image;
    }

    // Gives null while no account has been loaded, instead of reading a value that is not there.
    static Shared<accounts::Account> cachedAccount()
    {
        const auto& cache = Ridozudo::instance().account;
        return cache.hasValue() ? cache.value() : nullptr;
    }
    // The logo tests need this first, because the logo's address is written into the loaded
    // account. A failed assertion here ends this helper and not the test that called it.
    static void loadAccount()
    {
        await(Ridozudo::instance().getAccount());
        ASSERT_TRUE(cachedAccount());
    }

    // The upload request seen by the backend, checked for the frame every upload shares.
    void expectUpload(const sim::Env::UploadRecord& r, const std::string& path, const QString& key, const QString& value)
    {
        // The target is parsed and decoded before it is compared, so the test does not prescribe
        // how each character is escaped, only that the value survives.
        const QUrl target(QString::fromStdString(r.target));
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(target.path().toStdString(), path);
        const QUrlQuery query(target);
        // One item proves that the value was escaped: a bare "&" in "Chips & dip #2" would split
        // it into two items, and a bare "#" would end the query there.
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 1) << r.target;
        EXPECT_EQ(query.queryItemValue(key, QUrl::FullyDecoded), value) << r.target;
        // Header names are looked up in lower case. A missing header makes at() throw, which fails
        // the test.
        EXPECT_EQ(r.headers.at("authorization"), "Bearer " + VevazizArar::instance().user().token.toStdString());
        EXPECT_EQ(r.headers.at("content-type"), "image/jpeg");
        // Compares the whole body, so a changed line end or a cut at a zero byte shows.
        EXPECT_EQ(r.body, jpegBytes().toStdString());
    }

    QString jpeg;

private:
    // Owns the picked file and removes it from disk together with the fixture.
    QTemporaryDir dir_;
};

// Sends three awkward titles one after the other and follows each from the request to the reloaded
// image list.
TEST_F(ImageUploadsTest, ProductImageReachesTheBackendWithItsTitleTokenTypeAndBytes)
{
    // Blanks, "&", "#", "+", "=" and "?" stay inside the value of "title".
    const QStringList titles{QStringLiteral("Coffee cups"), QStringLiteral("Chips & dip #2"),
                             QStringLiteral("a+b=c?d/e%20")};
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        // Also empties the recorded uploads, so each title can expect exactly one.
        server().clearCalls();
        flags.clear();
        bool uploaded = false;
        const QString out = consoleOf([&] { uploaded = await(Ridozudo::instance().uploadImage(productImage(title))); });
        EXPECT_TRUE(uploaded);
        EXPECT_TRUE(out.contains(QStringLiteral("Uploaded image preview Code 200\n"))) << out.toStdString();
        const auto sent = uploads();
        ASSERT_EQ(sent.size(), 1u);
        expectUpload(sent[0], kProductImages, QStringLiteral("title"), title);
        EXPECT_EQ(flags, (std::vector<bool>{true, false}));
        // The reload that the upload started brings the new image under its title.
        ASSERT_TRUE(waitUntil([&] {
            // The reload runs on after the upload has answered, so the list is polled, and it may
            // not hold a value yet at the first look.
            const auto& images = Ridozudo::instance().productImages;
            if (!images.hasValue())
                return false;
            for (const auto& [id, image] : *images.value())
                if (QString::fromStdString(image->name()) == title)
                    return true;
            return false;
        }));
        EXPECT_EQ(callsOf(kListImagesUploads).size(), 1u);
    }
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(logHas(QStringLiteral("Uploading video preview http exception")));
}

// Holds back the answer to the list call so that the order is certain: the upload finishes first,
// and the new image appears only when the list is released.
TEST_F(ImageUploadsTest, ProductImageUploadAnswersBeforeTheImageListIsReloaded)
{
    // Set before the upload starts, or the reload could be answered before it is held.
    server().holdMethod(kListImagesUploads);
    const auto done = Ridozudo::instance().uploadImage(productImage(QStringLiteral("Held")));
    EXPECT_TRUE(await(done));
    // Shows that the reload has already reached the backend. Without this, the missing image below
    // could simply mean that nobody had asked yet.
    ASSERT_TRUE(waitForHeld(1, kListImagesUploads));
    const auto& images = Ridozudo::instance().productImages;
    const auto holdsNew = [&] {
        if (!images.hasValue())
            return false;
        for (const auto& [id, image] : *images.value())
            if (image->name() == "Held")
                return true;
        return false;
    };
    EXPECT_FALSE(holdsNew());
    // The flag is already down although the list is still held, so it covers the upload and not
    // the reload.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    server().releaseAll(kListImagesUploads);
    EXPECT_TRUE(waitUntil(holdsNew));
}

// A logo takes two steps: the picture is uploaded under its name, then its public address is
// written into the account's contacts and the account is saved. The test checks the stored bytes,
// the saved request and the cached account against each other.
TEST_F(ImageUploadsTest, LogoIsUploadedUnderItsNameThenStoredInTheAccount)
{
    loadAccount();
    // Drops the call made by loadAccount(), so that what is recorded belongs to the upload.
    server().clearCalls();
    bool saved = false;
    const QString out = consoleOf([&] { saved = await(Ridozudo::instance().uploadAccountImage(logo())); });
    EXPECT_TRUE(saved);
    // This path answers 204 where the product path answers 200; both count as success.
    EXPECT_TRUE(out.contains(QStringLiteral("Uploaded image preview Code 204\n"))) << out.toStdString();
    const auto sent = uploads();
    ASSERT_EQ(sent.size(), 1u);
    expectUpload(sent[0], kVisitImages, QStringLiteral("uuid"), kLogoName);
    EXPECT_EQ(storedImage("static/" + kLogoName.toStdString() + ".jpeg"), jpegBytes().toStdString());

    const QString address = QString::fromStdString(server().imageStorageUrl()) + QStringLiteral("static/") + kLogoName +
                            QStringLiteral(".jpeg");
    ASSERT_TRUE(cachedAccount());
    // The cache and the request must carry the same address, made of the storage URL, the name and
    // ".jpeg".
    EXPECT_EQ(QString::fromStdString(cachedAccount()->contacts().logo()), address);
    const auto request = lastRequest<accounts::UpsertAccountRequest>(kUpsertAccount);
    EXPECT_EQ(QString::fromStdString(request.account().contacts().logo()), address);
    EXPECT_EQ(request.account().id(), cachedAccount()->id());
    // Only the account save moves the upload flag.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(errors.isEmpty());
}

// The cached account gets the new address before the save and keeps it when the save fails. The
// caller still gets false, although the picture itself has arrived.
TEST_F(ImageUploadsTest, LogoKeptInTheCachedAccountWhenItsSaveFails)
{
    loadAccount();
    // Breaks the second step alone; the upload goes through, which the single record below
    // confirms.
    server().failMethod(kUpsertAccount, grpc::StatusCode::INTERNAL, "broken");
    EXPECT_FALSE(await(Ridozudo::instance().uploadAccountImage(logo())));
    ASSERT_EQ(uploads().size(), 1u);
    ASSERT_TRUE(cachedAccount());
    EXPECT_TRUE(QString::fromStdString(cachedAccount()->contacts().logo()).endsWith(kLogoName + QStringLiteral(".jpeg")));
    settle();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error while updating account: ") +
                                  errorText(grpc::StatusCode::INTERNAL, QStringLiteral("broken"))});
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

// The upload is sent even without an account. It is the step after it that has nowhere to put the
// address, so the result is false, no save is sent, and the trouble is logged but not pushed to
// the user.
TEST_F(ImageUploadsTest, LogoWithoutALoadedAccountIsNotSaved)
{
    // The starting condition: with an account already cached the logo would be saved.
    ASSERT_FALSE(cachedAccount());
    EXPECT_FALSE(await(Ridozudo::instance().uploadAccountImage(logo())));
    EXPECT_EQ(uploads().size(), 1u);
    EXPECT_TRUE(callsOf(kUpsertAccount).empty());
    EXPECT_TRUE(logHas(QStringLiteral(":  Uploading video preview http exception: "))) << logger().getLog().toStdString();
    EXPECT_TRUE(flags.empty());
    EXPECT_TRUE(errors.isEmpty());
}

// Only 200 and 204 are success, for both uploads; the failure line of the logo upload has two
// blanks after "image".
TEST_F(ImageUploadsTest, OnlyStatus200And204IsSuccess)
{
    // Each row forces one status on one of the two uploads. The 201 rows matter most: a status
    // that usually means success still counts as failure here.
    struct Case {
        int status;
        bool product; // else the logo
        bool success;
        QString line;
    };
    const std::vector<Case> cases{
        {200, true, true, QStringLiteral("Uploaded image preview Code 200")},
        {204, true, true, QStringLiteral("Uploaded image preview Code 204")},
        {201, true, false, QStringLiteral("Uploading image response exception Code 201")},
        {409, true, false, QStringLiteral("Uploading image response exception Code 409")},
        {500, true, false, QStringLiteral("Uploading image response exception Code 500")},
        {200, false, true, QStringLiteral("Uploaded image preview Code 200")},
        {201, false, false, QStringLiteral("Uploading image  response exception Code 201")},
        {403, false, false, QStringLiteral("Uploading image  response exception Code 403")},
    };
    loadAccount();
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.status) + (k.product ? " product" : " logo"));
        // Clears the status forced by the previous row, so it must come before answerUploads()
        // sets the next one.
        server().clearControls();
        server().clearCalls();
        flags.clear();
        answerUploads(k.product ? kProductImages : kVisitImages, k.status);
        // Starts as the opposite of what is expected, so an assignment that does not happen cannot
        // pass as a result.
        bool result = !k.success;
        const QString out = consoleOf([&] {
            result = k.product ? await(Ridozudo::instance().uploadImage(productImage(QStringLiteral("Coded"))))
                               : await(Ridozudo::instance().uploadAccountImage(logo()));
            settle();
        });
        EXPECT_EQ(result, k.success);
        EXPECT_TRUE(out.contains(k.line + QLatin1Char('\n'))) << out.toStdString();
        EXPECT_EQ(uploads().size(), 1u);
        // The request that follows a successful upload: the list reload for a product, the account
        // save for a logo. After a failure it must not be sent.
        const std::string follower = k.product ? kListImagesUploads : kUpsertAccount;
        if (k.success)
            EXPECT_TRUE(waitUntil([&] { return callsOf(follower).size() == 1; }));
        else
            EXPECT_TRUE(callsOf(follower).empty());
        // A product upload moves the flag itself, whatever the status. For a logo the account save
        // moves it, so logo 200 gives true, false and logo 403 gives nothing.
        EXPECT_EQ(flags, (k.product || k.success ? std::vector<bool>{true, false} : std::vector<bool>{}));
    }
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(logHas(QStringLiteral("Uploading video preview http exception")));
}

// Covers no file chosen and a path that does not exist, for both uploads. The file is opened
// before anything is sent, so the backend sees no request at all.
TEST_F(ImageUploadsTest, MissingFileSendsNothing)
{
    loadAccount();
    const std::vector<std::optional<QString>> files{std::nullopt, QStringLiteral("/nowhere/at/all.jpg")};
    for (const auto& file : files) {
        SCOPED_TRACE(file.value_or(QStringLiteral("(none)")).toStdString());
        for (const bool product : {true, false}) {
            SCOPED_TRACE(product ? "product" : "logo");
            flags.clear();
            // Starts as true because false is expected.
            bool result = true;
            const QString out = consoleOf([&] {
                if (product) {
                    auto image = productImage(QStringLiteral("Lost"));
                    image.file = file;
                    result = await(Ridozudo::instance().uploadImage(image));
                } else {
                    auto image = logo();
                    image.file = file;
                    result = await(Ridozudo::instance().uploadAccountImage(image));
                }
            });
            EXPECT_FALSE(result);
            EXPECT_TRUE(out.contains(QStringLiteral("Uploading image stream exception: "))) << out.toStdString();
            // The product upload has raised the flag before it finds the file missing, so it must
            // lower it again; the logo upload has not touched it.
            EXPECT_EQ(flags, (product ? std::vector<bool>{true, false} : std::vector<bool>{}));
        }
    }
    // Checked after both loops, so it covers all four combinations.
    EXPECT_TRUE(uploads().empty());
    EXPECT_TRUE(callsOf(kUpsertAccount).empty());
    EXPECT_TRUE(callsOf(kListImagesUploads).empty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(logHas(QStringLiteral("Uploading video preview http exception")));
}

// A refused address, and a backend whose certificate is not trusted because the deployment
// names no root certificates (or an unreadable file): logged, nothing sent, flag back down.
TEST_F(ImageUploadsTest, RequestFailuresAreLogged)
{
    // Each case changes one deployment setting, so that the request fails before the backend
    // receives an upload.
    struct Case {
        const char* name;
        std::function<void(DeploymentSettings&)> change;
    };
    const std::vector<Case> cases{
        {"refused", [](DeploymentSettings& s) { s.uploadBaseUrl = QStringLiteral("https://localhost:1"); }},
        {"no root certificates", [](DeploymentSettings& s) { s.rootCertificatesFile.clear(); }},
        {"unreadable root certificates",
         [](DeploymentSettings& s) { s.rootCertificatesFile = QStringLiteral("/nowhere/ca.pem"); }},
    };
    loadAccount();
    // The settings are shared by the process, so a full copy is kept to return to.
    const DeploymentSettings saved = DeploymentSettings::current();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        for (const bool product : {true, false}) {
            SCOPED_TRACE(product ? "product" : "logo");
            // Restored before each change, so the changes do not add up. Otherwise the refused
            // address would still be set in the certificate cases and would cause their failure.
            DeploymentSettings::current() = saved;
            k.change(DeploymentSettings::current());
            // The same line is expected each time, so an earlier one must not be left in the log
            // to satisfy the check.
            logger().resetForTests();
            flags.clear();
            const bool result = product ? await(Ridozudo::instance().uploadImage(productImage(QStringLiteral("Far"))))
                                        : await(Ridozudo::instance().uploadAccountImage(logo()));
            EXPECT_FALSE(result);
            EXPECT_TRUE(logHas(QStringLiteral(":  Uploading video preview http exception: "))) << logger().getLog().toStdString();
            EXPECT_EQ(flags, (product ? std::vector<bool>{true, false} : std::vector<bool>{}));
        }
    }
    DeploymentSettings::current() = saved;
    EXPECT_TRUE(uploads().empty());
    EXPECT_TRUE(callsOf(kUpsertAccount).empty());
    EXPECT_TRUE(callsOf(kListImagesUploads).empty());
    EXPECT_TRUE(errors.isEmpty());
    // With the deployment's root certificates named again, the same upload goes through.
    EXPECT_TRUE(await(Ridozudo::instance().uploadImage(productImage(QStringLiteral("Near")))));
    // The counterpart to the cases above: with the settings restored the upload arrives, so the
    // failures came from the changes and not from the picture or the account.
    EXPECT_EQ(uploads().size(), 1u);
}

// Links an image already on the backend to a product. It sends ids and no picture, and starts no
// reload.
TEST_F(ImageUploadsTest, AssignmentSendsBothIdsAndChangesNoCache)
{
    // The map keeps the order of insertion, and the console line prints it in that order, so
    // product_id has to go in first.
    OrderedMap<QString, int> ids;
    ids.insert(QStringLiteral("product_id"), 3);
    ids.insert(QStringLiteral("image_id"), 1);
    UpsertResponse<NoData> result;
    // The response is kept in an outer variable because consoleOf() returns the printed text.
    const QString out = consoleOf([&] { result = await(Ridozudo::instance().assignImageForProduct(ids)); });
    EXPECT_TRUE(result.success) << result.error.value_or(QString()).toStdString();
    EXPECT_FALSE(result.error.has_value());
    EXPECT_TRUE(out.contains(QStringLiteral("uploading image: {product_id: 3, image_id: 1}\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("SUCCESS image assign\n"))) << out.toStdString();
    const auto request = lastRequest<products::AssignProductImageRequest>(kAssign);
    // The map's product_id becomes the request's id and image_id its product_image_id. The values
    // 3 and 1 differ, so swapped fields would show.
    EXPECT_EQ(request.id(), 3);
    EXPECT_EQ(request.product_image_id(), 1);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded Image Assing in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(server().calls().size(), 1u); // no reload
    EXPECT_TRUE(errors.isEmpty());
}

// A failed assignment still raises and lowers the upload flag, pushes its text with the given
// prefix, and logs the error between the brackets that are absent from the success line.
TEST_F(ImageUploadsTest, AssignmentFailure)
{
    OrderedMap<QString, int> ids;
    ids.insert(QStringLiteral("product_id"), 3);
    ids.insert(QStringLiteral("image_id"), 1);
    checkFailures({{kAssign,
                    [&] { return failedWith(await(Ridozudo::instance().assignImageForProduct(ids))); },
                    QStringLiteral("Error uploading image: "),
                    [](const QString& e, const QString&) -> QString {
                        return QStringLiteral("[Network] Loaded Image Assing (") + e + QStringLiteral(") in ");
                    },
                    true,
                    {true, false}}});
}

} // namespace OLP_TEST_FILE
