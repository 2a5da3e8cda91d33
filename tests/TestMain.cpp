#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>
#include <openssl/crypto.h>

#include <QApplication>
#include <QLocale>
#include <QThreadPool>

#include "app/WidgetFeeds.h"
#include "blocs/BlocProvider.h"
#include "clients/GrpcAnswerParsers.h"
#include "clients/ImageLoader.h"
#include "clients/Ridozudo.h"
#include "ui/LabelClickFocus.h"
#include "ui/RememberedPictures.h"
#include "utils/Logger.h"

namespace {

// What the shared client learned of the backend's reach belongs to the test that taught it:
// an earlier test's unanswered calls must not put the "cannot reach" notice over a later
// test's pages.
class FreshReach : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { olp::Ridozudo::instance().forgetUnreachableForTests(); }
};

} // namespace

int main(int argc, char** argv)
{
    // OpenSSL stays set up until the process is gone. Its own clean-up at exit would run
    // while gRPC's and Qt's network threads are still ending; a thread that ends after it
    // cannot free its OpenSSL thread state any more, and the leak checker reports that
    // state at the end of a run, now and then. (This must come before any other use.)
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    // Tests run without a display, in a fixed zone and locale.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TZ", "America/Chicago", 1);
    tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("OLP_TEST_CONSOLE"))
        olp::setConsoleEnabled(false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshReach);
    // The session and the blocs reach the widgets as in the application.
    olp::installWidgetFeeds();
    // A press on a field's label puts the caret in it, as in the application.
    olp::installLabelClickFocus();
    olp::ui::boundPixmapCache();
    const int status = RUN_ALL_TESTS();
    // The blocs the tests left go while the application object lives.
    olp::BlocProvider::shutDown();
    // Our own threads end here rather than during exit, where the leak checker stops every
    // thread that is left (a pooled thread on its idle timeout, the images' network thread).
    olp::finishGrpcAnswerParsers();
    olp::ImageLoader::instance().closeNetwork();
    QThreadPool::globalInstance()->waitForDone();
    return status;
}
