// "Zizid Key": paired by the scanner, and the camera page without a camera.
#include <gtest/gtest.h>

#include <QPushButton>

#include "pages/settings/CameraPage.h"
#include "pages/settings/ZizidKeyPage.h"
#include "support/SettingsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "utils/platform/CodeScanner.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Takes the key panel through pairing: first with no scanner, where the camera page reports that
// it isn't ready, then with a fake that hands over a blank code and, in a second round, a real
// one. The scanner is shared through codeScannerSlot(), which has to be filled before the camera
// page opens. The fake keeps the callback it was started with, and the test calls it in place of a
// camera.
class ZizidKeyPageTest : public SettingsHubTest {};

namespace {
// A scanner that has one camera and hands over the codes it is given.
class FakeScanner : public CodeScanner {
public:
    QStringList cameras() override { return {QStringLiteral("back camera")}; }
    // Stores the callback and scans nothing, so the test decides when a code arrives; true reports
    // that the reader has started.
    bool start(const QString&, const QString& readerMode, std::function<void(const QString&)> onCode) override
    {
        mode = readerMode;
        code = std::move(onCode);
        return true;
    }
    QWidget* preview() override { return nullptr; }
    void stop() override { stopped = true; }
    QString mode;
    std::function<void(const QString&)> code;
    bool stopped = false;
};
} // namespace

TEST_F(ZizidKeyPageTest, TheZizidKeyIsPairedByTheScannerAndTheDesktopHasNoCamera)
{
    auto* hub = open(QStringLiteral("Zizid Key"));
    auto* panel = qobject_cast<ZizidKeyPanel*>(hub->currentPane());
    ASSERT_TRUE(panel) << "the money room's opening chooses the key entry";
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("Zizid Key"));
    EXPECT_EQ(panel->serialLabel()->text(), QStringLiteral("Not Linked"));
    EXPECT_EQ(panel->actionRow()->text(), QStringLiteral("Add Zizid Key"));

    // No scanner: the camera page says so.
    panel->actionRow()->click();
    QApplication::processEvents();
    auto* camera = nav.window()->findChild<CameraPage*>();
    ASSERT_TRUE(camera);
    EXPECT_FALSE(camera->isReady());
    EXPECT_EQ(camera->notReady()->text(), QStringLiteral("Camera is not ready"));
    saveWidgetPng(nav.window(), QStringLiteral("settings_camera_not_ready"));
    // The page opened without a scanner is closed first, so the next click opens one that finds
    // the fake in the slot.
    EditDialogHandle::of(camera).close();
    QApplication::processEvents();

    auto scanner = std::make_shared<FakeScanner>();
    codeScannerSlot() = scanner;
    panel->actionRow()->click();
    QApplication::processEvents();
    // The callback is set only by start(), so this shows that the page started the scanner.
    ASSERT_TRUE(scanner->code);
    EXPECT_EQ(scanner->mode, QStringLiteral("key"));
    scanner->code(QStringLiteral("   "));
    EXPECT_EQ(panel->serialLabel()->text(), QStringLiteral("Not Linked")) << "a blank code stores nothing";
    codeScannerSlot().reset();
    // With a new fake, the callback used below can only come from the page opened after this
    // point.
    scanner = std::make_shared<FakeScanner>();
    codeScannerSlot() = scanner;
    // The test doesn't rely on whether a blank code closes the camera page: it closes one only if
    // it finds it.
    if (auto* open = nav.window()->findChild<CameraPage*>())
        EditDialogHandle::of(open).close();
    QApplication::processEvents();
    panel->actionRow()->click();
    QApplication::processEvents();
    ASSERT_TRUE(scanner->code);
    scanner->code(QStringLiteral(" ZK-0042 "));
    QApplication::processEvents();
    // Blanks matter only for the refusal: "   " is ignored, while " ZK-0042 " keeps its space at
    // both ends.
    EXPECT_EQ(panel->serialLabel()->text(), QStringLiteral(" ZK-0042 ")) << "the serial is kept as scanned";
    EXPECT_EQ(panel->actionRow()->text(), QStringLiteral("Remove Zizid Key"));
    // The slot outlives the test, so it is emptied to keep the fake away from later ones.
    codeScannerSlot().reset();
}

} // namespace OLP_TEST_FILE
