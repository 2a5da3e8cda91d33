// The document writers' pictures from the stand-in backend's image storage, over its TLS.
#include <QBuffer>
#include <QImage>

#include "Handlers.h"
#include "accounts.pb.h"
#include "clients/ImageLoader.h"
#include "documents/DocumentCommon.h"
#include "documents/DocumentImages.h"
#include "documents/DocumentSave.h"
#include "documents/InvoicePdf.h"
#include "documents/PosPlanogramPdf.h"
#include "documents/pdf/DisplayList.h"
#include "integration/support/ClientFixture.h"
#include "models/Receivables.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIVisit.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The bytes are PNG whatever name they are stored under: the tests below put them in the storage
// under names ending in .jpeg. The pixel size is part of each test, since the checks at the end
// compare against it.
QByteArray picture(QColor color, int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Observes the document writers at two ends: pictures go into the backend's storage through
// putImage, and the finished pages come back in the saved list through the observer, so a test can
// inspect the layout without reading a file.
class DocumentImagesTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        imageLoader().resetForTests();
        // The observer holds a pointer to this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        setSavedDocumentObserver([this](const QString& name, const pdf::DisplayDocument& pages) { saved.emplace_back(name, pages); });
    }
    void TearDown() override
    {
        setSavedDocumentObserver(nullptr);
        imageLoader().resetForTests();
        ClientFixture::TearDown();
    }
    static void putImage(const std::string& name, const QByteArray& bytes)
    {
        // The image map belongs to the server's environment and is guarded by its mutex. Storing a
        // name again replaces the earlier bytes.
        std::lock_guard lock(server().env().imagesMutex);
        server().env().images[name] = bytes.toStdString();
    }

    std::vector<std::pair<QString, pdf::DisplayDocument>> saved;
};

TEST_F(DocumentImagesTest, TheStoredLogoNameIsDownloadedFromTheStorage)
{
    putImage("static/logo-77.jpeg", picture(Qt::darkGreen, 200, 100));
    EXPECT_EQ(storedImageAddress(QStringLiteral("logo-77")),
              QString::fromStdString(server().imageStorageUrl()) + QStringLiteral("static/logo-77.jpeg"));
    accounts::Account account;
    account.set_title("Maple Vending");
    account.mutable_contacts()->set_logo("logo-77");
    UIVisit visit;
    UIInvoice invoice;
    invoice.id = 1;
    invoice.date = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    invoice.invoiceTimestamp = QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
    // The answer must be queued before the writer runs. The observer receives the pages even
    // though the chooser gives no file name.
    scope_->saveChooser->answers.push_back(std::nullopt); // cancelled: nothing written
    const auto done = createInvoicePdf(invoice, visit, account);
    ASSERT_TRUE(waitUntil([&] { return done.isReady(); }));
    ASSERT_FALSE(done.hasError());
    ASSERT_EQ(saved.size(), 1u);
    const auto images = saved[0].second.pages.at(0).images();
    ASSERT_EQ(images.size(), 1u);
    // The 200 by 100 pixel logo is expected 100 wide on the page, so pixels are not taken one to
    // one as page units.
    EXPECT_NEAR(images[0]->rect.width(), 100, 0.01);

    // A name the storage does not hold leaves the empty box.
    const auto missing = imageCell(storedImageAddress(QStringLiteral("no-such-logo")));
    ASSERT_TRUE(waitUntil([&] { return missing.isReady(); }));
    EXPECT_EQ(missing.value()->layout(pdf::Constraints::loose(500, 500)), QSizeF(0, 0));
}

TEST_F(DocumentImagesTest, PlanogramSlotsFetchTheSmallPictures)
{
    const QByteArray small = picture(Qt::red, 40, 80);
    // Only the name with the small- prefix is stored. The product's path is cola-7.jpeg, so the
    // picture is found only if the writer asks for static/small-cola-7.jpeg.
    putImage("static/small-cola-7.jpeg", small);
    const QString storage = QString::fromStdString(server().imageStorageUrl());
    auto product = std::make_shared<UIProduct>(QStringLiteral("P"), QStringLiteral("Cola"));
    products::ProductImage img;
    img.set_url((storage + QStringLiteral("static")).toStdString());
    img.set_path("cola-7.jpeg");
    product->image = img;
    PlanogramData p;
    // Slot A1 leads to the picture in three steps: the inventory item ties A1 to SKU 9, and the
    // product map passed below ties 9 to the product with the image.
    p.planogram = PlanogramRows{{QStringLiteral("A1")}};
    locations::InventoryV2 item;
    item.set_position("A1");
    item.set_sku_id(9);
    p.inventory = std::vector<locations::InventoryV2>{item};
    UIPos pos;
    pos.code = QStringLiteral("VM-1");
    scope_->saveChooser->answers.push_back(std::nullopt);
    const auto done = createPOGPages({{9, product}}, p, nullptr, pos);
    ASSERT_TRUE(waitUntil([&] { return done.isReady(); }));
    ASSERT_FALSE(done.hasError());
    ASSERT_EQ(saved.size(), 1u);
    const auto images = saved[0].second.pages.at(0).images();
    ASSERT_EQ(images.size(), 1u);
    // A placeholder would also count as one image, so the count alone does not prove a download;
    // the pointer and the 40 by 80 size do.
    EXPECT_NE(images[0]->image, placeholderImage());
    EXPECT_EQ(images[0]->image->size(), QSize(40, 80));
    // Pending saves are drained before TearDown resets what the test shares with the writers.
    ASSERT_TRUE(waitUntil([] { return DocumentSaveQueue::pending() == 0; }));
}

} // namespace OLP_TEST_FILE
