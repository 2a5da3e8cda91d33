/*
 * Builds the searchable list of users and the page around it. The grid keeps the last list it
 * heard from the bloc in all_; a new list, a change of the search text or a flip of the switch
 * runs rebuild(), which takes its rows from usersGridRows and builds the header and cards anew.
 * makeUsersPage sets the grid into the settings frame.
 */
#include "pages/settings/UsersGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "pages/settings/EditUserPage.h"
#include "pages/settings/SettingsFrame.h"
#include "pages/settings/UsersGridRules.h"
#include "ui/cards/UserCard.h"

namespace olp {

using namespace Qt::StringLiterals;

UsersGrid::UsersGrid(std::shared_ptr<UsersBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"usersGrid"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 12, 16, 12);
    col->setSpacing(8);
    auto* bar = new QHBoxLayout();
    search_ = new QLineEdit();
    search_->setObjectName(u"usersSearch"_s);
    search_->setPlaceholderText(u"Search"_s);
    search_->setClearButtonEnabled(true);
    bar->addWidget(search_, 1);
    archived_ = new QCheckBox(u"Archived"_s);
    bar->addWidget(archived_);
    col->addLayout(bar);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget();
    rows_ = new QVBoxLayout(list);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    // This stretch stays the last item of rows_: it keeps the cards at the top, and rebuild()
    // relies on it being there.
    rows_->addStretch(1);
    scroll->setWidget(list);
    col->addWidget(scroll, 1);
    connect(search_, &QLineEdit::textChanged, this, [this]() { rebuild(); });
    connect(archived_, &QCheckBox::toggled, this, [this]() { rebuild(); });
    bloc_->uiUsers().listen(this, [this](const UIUserList& users) {
        all_ = users;
        rebuild();
    });
}

void UsersGrid::rebuild()
{
    shown_ = usersGridRows(all_, search_->text(), archived_->isChecked());
    // Stops at one item, so the trailing stretch survives.
    while (rows_->count() > 1) {
        QLayoutItem* item = rows_->takeAt(0);
        // Deleting a layout item does not delete its widget, so the two are disposed of
        // separately.
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    if (shown_.empty())
        return;
    auto* header = new QWidget();
    header->setObjectName(u"usersHeader"_s);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(u"#usersHeader { background: white; border-top-left-radius: 8px; border-top-right-radius: 8px; border-bottom: 1px solid #EEEEEE; }"_s);
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(12, 10, 12, 10);
    int column = 0;
    for (const QString& title : {u"Name"_s, u"Route"_s, u"Roles"_s, QString()}) {
        auto* l = new QLabel(title);
        l->setStyleSheet(u"color: grey; font-size: 14px;"_s);
        UserCard::addColumn(line, l, column++);
    }
    int at = 0;
    rows_->insertWidget(at++, header);
    // The last argument marks the final card of several: with three users it is false, false,
    // true; with a single user it is false.
    for (std::size_t i = 0; i < shown_.size(); ++i)
        rows_->insertWidget(at++, new UserCard(shown_[i], {}, i + 1 == shown_.size() && i > 0));
}

QWidget* makeUsersPage(std::shared_ptr<UsersBloc> bloc)
{
    auto* add = canManageUsers() ? settingsBarAction(u"Add"_s, {}) : nullptr;
    auto* page = settingsPage(u"Users"_s, new UsersGrid(bloc), add);
    // The click handler needs the page, and the page is built with the button already in it, so
    // the two are connected afterwards. Without the right to manage users add is null.
    if (add)
        QObject::connect(add, &QPushButton::clicked, page, [page, bloc]() { openCreateUser(page, bloc); });
    return page;
}

} // namespace olp
