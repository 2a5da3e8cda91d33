#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "app/WidgetFeeds.h"
#include "blocs/BlocProvider.h"
#include "utils/Logger.h"

int main(int argc, char** argv)
{
    // Tests run without a display, in a fixed zone and locale.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TZ", "America/Chicago", 1);
    tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("OLP_TEST_CONSOLE"))
        olp::setConsoleEnabled(false);
    ::testing::InitGoogleTest(&argc, argv);
    // The session and the blocs reach the widgets as in the application.
    olp::installWidgetFeeds();
    const int status = RUN_ALL_TESTS();
    // The blocs the tests left go while the application object lives.
    olp::BlocProvider::shutDown();
    return status;
}
