/*
 * Shows the registered settings panes as a list of entries, in one of two layouts chosen by
 * isMobile(). With two columns an entry fills the area beside the list; with one column it pushes
 * a full page onto the surrounding navigator. The constructor fixes the entries and their order
 * and builds both layouts' widgets, then applyLayout() shows what fits and runs again on resizing.
 * A click goes through choose(), which handles the phone case and any page open inside the current
 * pane, before showEntry() swaps the pane. Positions in order_, entries_ and chevrons_ always
 * correspond.
 */
#include "pages/settings/SettingsPage.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "pages/settings/LogPage.h"
#include "pages/settings/EditUserPage.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/shell/SettingsPanes.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/Logger.h"
#include "utils/TextUtils.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// Serves both as a place in the order and as the title the role test compares, so the pane must be
// registered with exactly this text.
const QString kSuperAdmin = u"Super Admin"_s;

QString entryStyle(bool chosen, bool oneColumn)
{
    const QString base = u"QPushButton { border: none; border-bottom: 1px solid #E0E0E0; text-align: left; padding: 14px 12px; font-size: 16px; color: black; "_s;
    // The one-column list has no chosen row, so `chosen` is ignored there.
    if (oneColumn)
        return base + u"background: white; }"_s;
    // The chosen row is tinted with the accent colour at 20 % opacity.
    return base + (chosen ? u"background: rgba(219, 40, 0, 51); }"_s : u"background: white; }"_s);
}

// "Add User" follows the users page's rule: only admins and superadmins add users.
bool actionAllowed(const QString& title)
{
    return title != u"Users"_s || canManageUsers();
}

// The one-column list spells one title its own way.
QString oneColumnTitle(const QString& title)
{
    return title == u"Barcode Type"_s ? u"Barcode type"_s : title;
}

} // namespace

const QStringList& SettingsPage::entryOrder()
{
    static const QStringList order{u"General"_s,      u"Account Details"_s, u"Tags"_s,         u"Zizid Key"_s,    u"Limits"_s,
                                   u"Barcode Type"_s, u"Product Families"_s, u"Users"_s,       u"Routes"_s,       u"Trucks"_s,
                                   u"Vendors"_s,      u"Prekit Zones"_s,    u"Account Logo"_s, u"Reason Codes"_s, u"Templates"_s,
                                   kSuperAdmin};
    return order;
}

SettingsPage::SettingsPage(const QString& initialEntry, QWidget* parent) : ShellPage(parent), initialEntry_(initialEntry)
{
    setObjectName(u"settingsPage"_s);
    consolePrint(u"[Build] SettingsPage"_s);
    auto* title = new QLabel(u"Settings"_s);
    setBar(title, {});

    // The entries in the hub's order; "Super Admin" only for a superadmin.
    const auto& panes = settingsPanes();
    const bool superadmin = sessionFeed().hasRole(UserRoles::superadmin);
    const auto& order = entryOrder();
    // Both lists hold indexes into settingsPanes(), not titles. If General, Tags, Zizid Key and
    // Account Details were registered as 0 to 3, the sorted list would be 0, 3, 1, 2, because
    // Account Details ranks second in entryOrder(). Titles missing from that order keep their
    // registration order and follow at the end.
    QList<int> known;
    QList<int> unknown;
    for (int i = 0; i < static_cast<int>(panes.size()); ++i) {
        const QString& t = panes[static_cast<std::size_t>(i)].title;
        if (t == kSuperAdmin && !superadmin)
            continue;
        (order.contains(t) ? known : unknown) << i;
    }
    // A stable sort keeps panes that share a title in the order they were registered.
    std::stable_sort(known.begin(), known.end(), [&panes, &order](int a, int b) {
        return order.indexOf(panes[static_cast<std::size_t>(a)].title) < order.indexOf(panes[static_cast<std::size_t>(b)].title);
    });
    order_ = known + unknown;

    auto* content = new QWidget();
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    list_ = new QWidget();
    list_->setObjectName(u"settingsEntries"_s);
    list_->setAutoFillBackground(true);
    list_->setStyleSheet(u"#settingsEntries { background: white; }"_s);
    auto* listColumn = new QVBoxLayout(list_);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* rows = new QWidget();
    auto* rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->setSpacing(0);
    // Here i is a position in order_, the number that choose(), paneAt() and chosen_ work with;
    // order_[i] is the index of the pane itself.
    for (int i = 0; i < order_.size(); ++i) {
        auto* b = new QPushButton(panes[static_cast<std::size_t>(order_[i])].title);
        b->setObjectName(u"settingsEntry"_s);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, i]() { choose(i); });
        // The one-column rows end in a forward chevron.
        auto* inRow = new QHBoxLayout(b);
        inRow->setContentsMargins(0, 0, 12, 0);
        inRow->addStretch(1);
        auto* chevron = new QLabel(u"\u203A"_s);
        chevron->setStyleSheet(u"color: grey; font-size: 22px; background: transparent;"_s);
        // Clicks on the chevron pass through to the entry button.
        chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
        inRow->addWidget(chevron);
        chevrons_ << chevron;
        entries_ << b;
        rowsColumn->addWidget(b);
    }
    rowsColumn->addStretch(1);
    scroll->setWidget(rows);
    listColumn->addWidget(scroll, 1);
    buildText_ = new QLabel(getBuildInfo());
    buildText_->setObjectName(u"settingsBuildText"_s);
    buildText_->setAlignment(Qt::AlignCenter);
    buildText_->setMinimumHeight(32);
    buildText_->setStyleSheet(u"color: grey; font-size: 12px;"_s);
    buildText_->setToolTip(u"Double-click to open the log"_s);
    // A label has no double-click signal, so eventFilter() watches for the event.
    buildText_->installEventFilter(this);
    listColumn->addWidget(buildText_);
    // One third for the entries, two thirds for the pane; neither holds the window wide.
    list_->setMinimumWidth(0);
    row->addWidget(list_, 1);

    rule_ = new QWidget();
    rule_->setFixedWidth(1);
    rule_->setStyleSheet(u"background: #E0E0E0;"_s);
    row->addWidget(rule_);

    auto* right = new QWidget();
    right->setObjectName(u"settingsPaneArea"_s);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);
    auto* paneBar = new QWidget();
    paneBar_ = paneBar;
    paneBar->setObjectName(u"settingsPaneBar"_s);
    paneBar->setStyleSheet(u"#settingsPaneBar { background: white; border-bottom: 1px solid #E0E0E0; }"_s);
    auto* paneBarRow = new QHBoxLayout(paneBar);
    paneBarRow->setContentsMargins(16, 4, 8, 4);
    paneTitle_ = new QLabel();
    paneTitle_->setObjectName(u"settingsPaneTitle"_s);
    ZizidTheme::appText(18, Qt::black, 500).applyTo(paneTitle_);
    paneBarRow->addWidget(paneTitle_, 1);
    action_ = new QPushButton();
    action_->setObjectName(u"settingsPaneAction"_s);
    action_->setCursor(Qt::PointingHandCursor);
    action_->setStyleSheet(ZizidTheme::themed(u"QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }"_s));
    action_->hide();
    // The pane is looked up at the click, so one connection serves whichever entry is chosen. The
    // right to use the action is tested again here, not only when the button is shown; with
    // chosen_ at -1 paneAt() gives null and nothing happens.
    connect(action_, &QPushButton::clicked, this, [this]() {
        if (const SettingsPane* pane = paneAt(chosen_); pane && pane->action && actionAllowed(pane->title))
            pane->action(this);
    });
    paneBarRow->addWidget(action_);
    rightColumn->addWidget(paneBar);
    panes_ = new QStackedWidget();
    panes_->setObjectName(u"settingsPanes"_s);
    panes_->setStyleSheet(u"#settingsPanes { background: #F5F5F5; }"_s);
    rightColumn->addWidget(panes_, 1);
    right->setMinimumWidth(0);
    row->addWidget(right, 2);
    setBody(content);
    rightArea_ = right;
    // Comes last because it touches the entries, the rule, the right-hand area and the pane stack,
    // and may already choose an entry.
    applyLayout();
}

// Translates a position in the list to its registered pane. Null means there is no such entry,
// which includes the -1 that stands for nothing chosen.
const SettingsPane* SettingsPage::paneAt(int index) const
{
    if (index < 0 || index >= order_.size())
        return nullptr;
    const auto& panes = settingsPanes();
    const int at = order_[index];
    return at < static_cast<int>(panes.size()) ? &panes[static_cast<std::size_t>(at)] : nullptr;
}

QStringList SettingsPage::entryTitles() const
{
    QStringList out;
    for (auto* b : entries_)
        out << b->text();
    return out;
}

QPushButton* SettingsPage::entry(const QString& title) const
{
    // Accepts the registered title in both layouts: "Barcode Type" also finds the button that
    // reads "Barcode type" in one column.
    for (auto* b : entries_)
        if (b->text() == title || b->text() == oneColumnTitle(title))
            return b;
    return nullptr;
}

QWidget* SettingsPage::currentPane() const
{
    return oneColumn_ ? nullptr : panes_->currentWidget();
}

QString SettingsPage::chosenTitle() const
{
    const SettingsPane* pane = oneColumn_ ? nullptr : paneAt(chosen_);
    return pane ? pane->title : QString();
}

// Compares with the registered titles, not the button texts, so the layout makes no difference. An
// unknown title changes nothing, and the first match wins.
void SettingsPage::choose(const QString& title)
{
    for (int i = 0; i < order_.size(); ++i)
        if (const SettingsPane* pane = paneAt(i); pane && pane->title == title) {
            choose(i);
            return;
        }
}

void SettingsPage::choose(int index)
{
    const SettingsPane* pane = paneAt(index);
    if (!pane)
        return;
    // The window may have crossed the phone size since the last resize of the hub.
    if (laidOut_ && isMobile(this) != oneColumn_)
        applyLayout();
    if (oneColumn_) {
        // A new page is made for every tap. Nothing opens when the hub is not inside a navigator
        // or the pane has no page to make.
        if (Navigator* nav = Navigator::of(this); nav && pane->makePage)
            nav->push(pane->makePage());
        return;
    }
    // Choosing again shows the entry's own pane afresh: a page it opened inside is closed,
    // through that page's guard (a tag list with edits no save kept asks first).
    if (Navigator* inner = paneNavigatorWithPages()) {
        // The answer may come after the hub is gone or has changed to one column, so both are
        // tested before the pane is replaced.
        QPointer<SettingsPage> self(this);
        askToLeave(inner->top(), [self, index](bool go) {
            if (go && self && !self->oneColumn_)
                self->showEntry(index);
        });
        return;
    }
    showEntry(index);
}

// Swaps in a newly made pane without asking; choose() has dealt with open inner pages by then. The
// old pane is removed even when the same entry is shown again.
void SettingsPage::showEntry(int index)
{
    const SettingsPane* pane = paneAt(index);
    if (!pane)
        return;
    chosen_ = index;
    for (int i = 0; i < entries_.size(); ++i)
        entries_[i]->setStyleSheet(entryStyle(i == index, false));
    // removeWidget() only takes the pane out of the stack, so it is deleted separately. Deferring
    // that lets any code of the old pane that is still running finish first.
    while (panes_->count() > 0) {
        QWidget* old = panes_->widget(0);
        panes_->removeWidget(old);
        old->deleteLater();
    }
    if (pane->makePane) {
        QWidget* widget = pane->makePane();
        panes_->addWidget(widget);
        // Pages opened inside the pane cover its bar too; theirs has the way back.
        if (auto* inner = qobject_cast<Navigator*>(widget))
            connect(inner, &Navigator::stackChanged, this, &SettingsPage::followPaneNavigator);
    }
    paneTitle_->setText(pane->title);
    action_->setText(pane->actionText);
    // The button needs a text, a callback and the user's right to it. For "Users" it stays hidden
    // from someone who may not manage users.
    action_->setVisible(!pane->actionText.isEmpty() && static_cast<bool>(pane->action) && actionAllowed(pane->title));
    // Brings the bar back if the previous pane had hidden it; the new pane's navigator has not
    // necessarily signalled anything yet.
    followPaneNavigator();
}

Navigator* SettingsPage::paneNavigatorWithPages() const
{
    auto* inner = oneColumn_ ? nullptr : qobject_cast<Navigator*>(panes_->currentWidget());
    // Depth 1 is the navigator's own first page, which belongs under the hub's bar; only pages
    // above it count. A pane that is no navigator, or an empty stack, gives null.
    return inner && inner->depth() > 1 ? inner : nullptr;
}

void SettingsPage::followPaneNavigator()
{
    paneBar_->setVisible(paneNavigatorWithPages() == nullptr);
}

void SettingsPage::applyLayout()
{
    const bool oneColumn = isMobile(this);
    // Only the first call and a change between the two layouts get past this line. Resizing within
    // one layout therefore keeps the chosen pane and whatever it holds.
    if (laidOut_ && oneColumn == oneColumn_)
        return;
    // Both fields must be set before choose() is called below: it compares them with isMobile()
    // and would otherwise come back into this method.
    laidOut_ = true;
    oneColumn_ = oneColumn;
    rule_->setVisible(!oneColumn);
    rightArea_->setVisible(!oneColumn);
    for (int i = 0; i < entries_.size(); ++i) {
        const QString t = paneAt(i) ? paneAt(i)->title : QString();
        entries_[i]->setText(oneColumn ? oneColumnTitle(t) : t);
        entries_[i]->setStyleSheet(entryStyle(false, oneColumn));
        chevrons_[i]->setVisible(oneColumn);
    }
    // Forgets the choice made in the previous layout. In one column it stays at -1, since taps
    // there push pages and mark no entry.
    chosen_ = -1;
    if (oneColumn) {
        while (panes_->count() > 0) {
            QWidget* old = panes_->widget(0);
            panes_->removeWidget(old);
            old->deleteLater();
        }
        return;
    }
    // A new two-pane layout starts from the initial entry, or "General".
    int first = -1;
    for (int i = 0; i < order_.size() && first < 0; ++i)
        if (paneAt(i)->title == initialEntry_)
            first = i;
    for (int i = 0; i < order_.size() && first < 0; ++i)
        if (paneAt(i)->title == u"General"_s)
            first = i;
    // The last resort is the first entry, when neither title is in the list. With no entries at
    // all, first stays -1 and the pane area remains empty.
    if (first < 0 && !order_.isEmpty())
        first = 0;
    if (first >= 0)
        choose(first);
}

void SettingsPage::resizeEvent(QResizeEvent* event)
{
    ShellPage::resizeEvent(event);
    applyLayout();
}

bool SettingsPage::eventFilter(QObject* watched, QEvent* event)
{
    // The event is consumed even without a navigator to push the log page on; all other events go
    // to the base class.
    if (watched == buildText_ && event->type() == QEvent::MouseButtonDblClick) {
        if (Navigator* nav = Navigator::of(this))
            nav->push(new LogPage());
        return true;
    }
    return ShellPage::eventFilter(watched, event);
}

} // namespace olp
