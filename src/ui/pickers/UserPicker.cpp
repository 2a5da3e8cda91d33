/*
 * Offers users as name cards and closes after handing the tapped one to the callback. Lists from
 * the search pass through userPickerOffered(), which filters by role and sorts by name, and land
 * in shown_, from which the binder fills the cards by index.
 */
#include "ui/pickers/UserPicker.h"

#include <algorithm>

#include <QVBoxLayout>

#include "ui/pickers/PickerSearchBody.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

UIUserList userPickerOffered(const UIUserList& users, const std::vector<UserRoles>& roles)
{
    UIUserList out;
    for (const auto& u : users) {
        // Null entries are dropped here, which lets the sort below and the card's bind()
        // dereference without a check.
        if (!u)
            continue;
        // all_of over an empty role list is true, so requiring no roles keeps every user. With two
        // required roles, a user holding just one of them is left out.
        const bool holdsAll = std::all_of(roles.begin(), roles.end(), [&u](UserRoles r) {
            return std::find(u->roles.begin(), u->roles.end(), r) != u->roles.end();
        });
        if (holdsAll)
            out.push_back(u);
    }
    // A missing name counts as an empty string and sorts first. QString compares by character
    // code, so a name starting with "Z" (90) comes before one starting with "a" (97).
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->name.value_or(QString()) < b->name.value_or(QString()); });
    return out;
}

// ---- the picker ------------------------------------------------------------------------


UserPickerCard::UserPickerCard(QWidget* parent) : PickerCard(parent)
{
    name_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, Qt::black, 700), 1, this);
    name_->setObjectName(QStringLiteral("userName"));
    setChild(name_);
}

void UserPickerCard::bind(const std::shared_ptr<UIUser>& user)
{
    user_ = user;
    name_->setText(user->name.value_or(QString()));
}

UserPicker::UserPicker(OnPicked onPicked, UserPickerOptions options, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), options_(std::move(options))
{
    setObjectName(QStringLiteral("userPicker"));
    const UsersPickerFeed feed = options_.feed ? *options_.feed : pickerFeeds().users;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(options_.showAppBar ? new PickerHeaderBar(QStringLiteral("Assign"), {}, true, this) : PickerHeaderBar::hidden(this));

    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.9}, true, 72, QMargins(8, 8, 8, 8)), this);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new UserPickerCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            if (!onPicked_ || !card->user())
                return;
            // The callback runs while the picker is still open; closing comes after it returns.
            onPicked_(card->user());
            closeTopmost(this);
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) { static_cast<UserPickerCard*>(w)->bind(shown_[static_cast<std::size_t>(i)]); });
    items_->hide();
    search_ = makePickerSearch<UIUser>(
        items_, feed.users,
        [this](const UIUserList& list) {
            shown_ = userPickerOffered(list, options_.roles);
            items_->setItemCount(static_cast<int>(shown_.size()));
        },
        {}, this);
    column->addWidget(search_, 1);
}

} // namespace olp
