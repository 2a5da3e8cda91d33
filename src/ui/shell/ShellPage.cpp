/*
 * Builds the common frame of a page in stages. The constructor installs the drawer, setBar()
 * creates the app bar with both a menu button and a back arrow, and showEvent() chooses between
 * those two from the page's place in the navigator.
 */
#include "ui/shell/ShellPage.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QToolButton>

#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/help/HelpWidget.h"
#include "ui/shell/SidebarPage.h"

namespace olp {

ShellPage::ShellPage(QWidget* parent) : Scaffold(parent)
{
    // Passes a function rather than a widget, so constructing the page does not construct a
    // sidebar.
    setDrawer([]() { return new SidebarPage(); });
}

ZizidAppBar* ShellPage::setBar(QWidget* title, const QList<QWidget*>& actions)
{
    // A repeated call returns the first bar and ignores its arguments; the title and action
    // widgets passed then are not taken over.
    if (bar_)
        return bar_;
    auto options = AppBarOptions::oldDesign();
    // The drawer's button; the back arrow in its place where the page was pushed over
    // another one (the route's calendar opened from its details).
    auto* leading = new QWidget();
    auto* leadingRow = new QHBoxLayout(leading);
    leadingRow->setContentsMargins(0, 0, 0, 0);
    menuButton_ = new SideBarButton(SideBarButtonType::menu, {}, leading);
    backButton_ = ZizidAppBar::createBackButton(leading);
    backButton_->hide();
    leadingRow->addWidget(menuButton_);
    leadingRow->addWidget(backButton_);
    options.leading = leading;
    options.title = title;
    options.notCombinedActions = {new AppBarHelpButton()};
    if (!actions.isEmpty())
        options.combinedActions = actions;
    bar_ = new ZizidAppBar(options);
    setAppBar(bar_);
    return bar_;
}

void ShellPage::showEvent(QShowEvent* event)
{
    Scaffold::showEvent(event);
    // Null when setBar() has not run or the button has been destroyed; there is then nothing to
    // switch.
    if (!backButton_)
        return;
    // Decided on showing because the constructor cannot know where the page will be placed. Index
    // 0, or no navigator at all, shows the menu button; index 1 shows the back arrow.
    const Navigator* nav = Navigator::of(this);
    const bool pushed = nav && nav->indexOf(this) > 0;
    menuButton_->setVisible(!pushed);
    backButton_->setVisible(pushed);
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
