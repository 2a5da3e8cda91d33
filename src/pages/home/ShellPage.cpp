/*
 * Assembles the scaffold's parts: an app bar with a menu button and a help button, a plain white
 * body, and a function that makes the sidebar page.
 */
#include "pages/home/ShellPage.h"

#include "pages/home/SidebarPage.h"
#include "ui/ZizidAppBar.h"
#include "ui/help/HelpWidget.h"

namespace olp {

ShellPage::ShellPage(QWidget* parent) : Scaffold(parent)
{
    setObjectName(QStringLiteral("shellPage"));
    auto options = AppBarOptions::oldDesign();
    options.leading = new SideBarButton(SideBarButtonType::menu);
    options.notCombinedActions = {new AppBarHelpButton()};
    bar_ = new ZizidAppBar(options);
    setAppBar(bar_);
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("shellContent"));
    // Without this the white window colour of the palette would not be painted.
    content->setAutoFillBackground(true);
    QPalette p = content->palette();
    p.setColor(QPalette::Window, Qt::white);
    content->setPalette(p);
    setBody(content);
    setDrawer([]() { return new SidebarPage(); });
}

} // namespace olp
