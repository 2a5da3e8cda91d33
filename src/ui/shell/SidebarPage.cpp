/*
 * Builds the drawer's rows from the entry table and the user's roles, and turns a press into a
 * change of page. entries() joins the table with the registered pages and test overrides,
 * visibleEntries() filters the result, and the constructor keeps it in shown_. The rows, labels()
 * and press() all work from that one list, so pages or roles that change later show up only in a
 * newly built sidebar. Clicks and press() both end in open(), which asks the current page before
 * replacing it.
 */
#include "ui/shell/SidebarPage.h"

#include <map>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/Icons.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/ShellIcons.h"
#include "ui/shell/DrawerPages.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/Scaffold.h"

namespace olp {

namespace {

// Keyed by the label text, not by DrawerPage, so an override works only when its label equals the
// one in the entry table exactly.
std::map<QString, std::function<QWidget*()>>& testPages()
{
    static std::map<QString, std::function<QWidget*()>> pages;
    return pages;
}

QFrame* thinLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("sidebarLine"));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: rgba(158,158,158,0.5);"));
    return line;
}

SidebarFeed& installedSidebarFeed()
{
    // A default-built feed stands here until setSidebarFeed() replaces it as a whole. open()
    // fetches it anew on each press, so a sidebar already built uses the replacement too.
    static SidebarFeed feed;
    return feed;
}

} // namespace

const SidebarFeed& sidebarFeed()
{
    return installedSidebarFeed();
}

void setSidebarFeed(SidebarFeed feed)
{
    installedSidebarFeed() = std::move(feed);
}

std::vector<SidebarEntry> SidebarPage::entries()
{
    std::vector<SidebarEntry> all;
    for (const DrawerEntry& entry : drawerEntries()) {
        SidebarEntry e{entry.label, entry.section, entry.hiddenFromManagers, drawerPage(entry.page)};
        // An override wins over the registered page, and also gives a page to an entry that has
        // none, which makes that entry eligible for display.
        if (auto it = testPages().find(e.label); it != testPages().end())
            e.page = it->second;
        all.push_back(std::move(e));
    }
    return all;
}

std::vector<SidebarEntry> SidebarPage::visibleEntries(const std::vector<UserRoles>& roles)
{
    // Holding the manager role is enough to hide the marked entries, even beside other roles. An
    // empty role list hides nothing; entries without a page are still dropped.
    const bool manager = std::find(roles.begin(), roles.end(), UserRoles::manager) != roles.end();
    std::vector<SidebarEntry> out;
    // entries() returns a fresh vector that lives until the loop ends, so its elements can be
    // moved out without touching the shared tables.
    for (auto& e : entries())
        if (e.page && !(manager && e.hiddenFromManagers))
            out.push_back(std::move(e));
    return out;
}

void SidebarPage::setPageForTests(const QString& label, std::function<QWidget*()> page)
{
    if (page)
        testPages()[label] = std::move(page);
    else
        testPages().erase(label);
}

void SidebarPage::clearPagesForTests()
{
    testPages().clear();
}

SidebarPage::SidebarPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sidebar"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("sidebarLogo"));
    logo->setPixmap(icons::logo(112));
    logo->setFixedHeight(45 + 24);
    logo->setAlignment(Qt::AlignCenter);
    col->addWidget(logo);
    col->addWidget(thinLine(this));

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* list = new QWidget(scroll);
    list->setObjectName(QStringLiteral("sidebarEntries"));
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    // The roles of the latest sign-in, read each time the drawer is made.
    shown_ = visibleEntries(sessionFeed().roles());
    // Starting from the first visible entry's group keeps a line from appearing above the first
    // row. Lines are drawn only where the group changes between visible entries: if nothing in
    // section 1 is shown, a single line stands between sections 0 and 2.
    int group = shown_.empty() ? 0 : shown_.front().group;
    for (const auto& entry : shown_) {
        if (entry.group != group) {
            rows->addWidget(thinLine(list));
            group = entry.group;
        }
        auto* button = new QPushButton(entry.label, list);
        button->setObjectName(QStringLiteral("sidebarEntry"));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 16px; border: none; %1 }")
                                  .arg(ZizidTheme::textStyle(20, Qt::black).css()));
        // The entry is captured by value because the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, entry]() { open(entry); });
        rows->addWidget(button);
    }
    rows->addSpacing(25);
    // Takes up the spare height, so a short list stays at the top instead of spreading out.
    rows->addStretch(1);
    scroll->setWidget(list);
    col->addWidget(scroll, 1);
}

QStringList SidebarPage::labels() const
{
    QStringList out;
    for (const auto& e : shown_)
        out.append(e.label);
    return out;
}

// True means the label was among the shown entries, not that the page changed: the user may still
// choose to stay. An entry hidden by role or lacking a page gives false.
bool SidebarPage::press(const QString& label)
{
    for (const auto& e : shown_) {
        if (e.label == label) {
            open(e);
            return true;
        }
    }
    return false;
}

void SidebarPage::open(const SidebarEntry& entry)
{
    // The money room reloads first, on every press.
    sidebarFeed().resyncMoneyRoom();
    if (!entry.page)
        return;
    // Looked up before the drawer is closed, while this widget is still in its place under the
    // navigator.
    Navigator* nav = Navigator::of(this);
    if (auto* scaffold = Scaffold::of(this))
        scaffold->closeDrawer();
    if (!nav)
        return;
    // The page shown is left as its back arrow would leave it: a page with unsaved edits
    // saves or asks first, and stays when the user keeps editing.
    QPointer<Navigator> target(nav);
    // The answer may come after the sidebar is gone, so the callback holds its own copy of the
    // factory and a guarded navigator pointer, and does not capture this.
    auto page = entry.page;
    // The first page's fields search and filter: only its guards are asked.
    auto ask = nav->count() > 1 || nav->modalCount() > 0 ? &askBeforeLeaving : &askToLeave;
    // The chosen page takes the place of every page: the ones under the page shown (a log
    // under its details) go too, so that the way back never leads to them.
    ask(nav->top(), [target, page](bool go) {
        if (!go || !target)
            return;
        // replace() swaps a single page, so the stack is cut down to its first page beforehand:
        // three pages become one, and that one becomes the chosen page. The factory runs only at
        // this point, so a refused press builds no page.
        target->popToFirst();
        target->replace(page());
    });
}

// The callback matters only for the type other than menu; a menu button ignores it and opens the
// drawer itself.
SideBarButton::SideBarButton(SideBarButtonType type, std::function<void()> callback, QWidget* parent)
    : QToolButton(parent), type_(type), callback_(std::move(callback))
{
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    if (type_ == SideBarButtonType::menu) {
        setObjectName(QStringLiteral("sideBarMenu"));
        setIcon(shellIcons::icon(QStringLiteral("menu")));
        setIconSize(QSize(24, 24));
        // The scaffold is looked up at the click because the button can be created before its
        // parent is placed in a page, as ShellPage::setBar() does.
        connect(this, &QToolButton::clicked, this, [this]() {
            if (auto* scaffold = Scaffold::of(this))
                scaffold->openDrawer();
        });
    } else {
        setObjectName(QStringLiteral("sideBarClose"));
        setIcon(shellIcons::icon(QStringLiteral("clear")));
        setIconSize(QSize(30, 30));
        connect(this, &QToolButton::clicked, this, [this]() {
            if (callback_)
                callback_();
        });
    }
}

} // namespace olp
