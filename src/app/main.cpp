#include <QLocale>

#include "app/DesktopPlatform.h"
#include "app/OlpApplication.h"
#include "app/VarnelApp.h"
#include "app/WidgetFeeds.h"
#include "blocs/BlocProvider.h"
#include "core/LocalTimeZone.h"
#include "ui/LabelClickFocus.h"
#include "ui/RememberedPictures.h"
#include "ui/theme/ZizidTheme.h"

int main(int argc, char** argv)
{
    // Time zones come with Qt; the toolkit starts here.
    olp::settleLocalTimeZone();
    olp::OlpApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    olp::OlpApplication::installTopLevelErrorHandlers();
    olp::installDesktopPlatform();
    olp::installWidgetFeeds();
    olp::installLabelClickFocus();
    olp::ui::boundPixmapCache();
    olp::ZizidTheme::applyTheme(app);

    int status = 0;
    {
        olp::VarnelApp root;
        root.show();
        status = app.exec();
    }
    // The pages are gone with the window; the blocs go next, while the toolkit still lives.
    olp::BlocProvider::shutDown();
    return status;
}
