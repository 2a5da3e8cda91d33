#include "ui/shell/ShellPage.h"

#include "ui/ZizidAppBar.h"
#include "ui/help/HelpWidget.h"
#include "ui/shell/SidebarPage.h"

namespace olp {

ShellPage::ShellPage(QWidget* parent) : Scaffold(parent)
{
    setDrawer([]() { return new SidebarPage(); });
}

ZizidAppBar* ShellPage::setBar(QWidget* title, const QList<QWidget*>& actions)
{
    if (bar_)
        return bar_;
    auto options = AppBarOptions::oldDesign();
    options.leading = new SideBarButton(SideBarButtonType::menu);
    options.title = title;
    options.notCombinedActions = {new AppBarHelpButton()};
    if (!actions.isEmpty())
        options.combinedActions = actions;
    bar_ = new ZizidAppBar(options);
    setAppBar(bar_);
    return bar_;
}

ShellPage* ShellPage::empty(QWidget* parent)
{
    auto* page = new ShellPage(parent);
    page->setObjectName(QStringLiteral("shellPage"));
    page->setBar();
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("shellContent"));
    content->setAutoFillBackground(true);
    QPalette p = content->palette();
    p.setColor(QPalette::Window, Qt::white);
    content->setPalette(p);
    page->setBody(content);
    return page;
}

} // namespace olp
