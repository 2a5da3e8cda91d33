/*
 * Fills the page with a UserPicker that has its own app bar and the shared users feed, and moves
 * the callback into it, so a pick reaches the caller directly.
 */
#include "pages/maintenance/AssignUserPage.h"

#include <QVBoxLayout>

#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/UserPicker.h"

namespace olp {

AssignUserPage::AssignUserPage(OnPicked onPicked, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("assignUserPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    UserPickerOptions options;
    options.showAppBar = true;
    options.feed = pickerFeeds().users;
    picker_ = new UserPicker(std::move(onPicked), options, this);
    column->addWidget(picker_);
}

} // namespace olp
