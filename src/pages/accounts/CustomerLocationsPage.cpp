/*
 * Shows the edited account's locations as a list of cells and opens the location editor over it.
 * The editor bloc holds the state: the page listens to its groups and rebuilds every cell on each
 * new list. Opening a cell or adding a location first selects the location in that bloc and then
 * pushes the editor page. Done saves through the bloc, Cancel just pops the page.
 */
#include "pages/accounts/CustomerLocationsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "models/ProtoStrings.h"
#include "pages/accounts/EditLocationPage.h"
#include "pages/accounts/LocationCell.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/cards/LocationCards.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

CustomerLocationsPage::CustomerLocationsPage(std::shared_ptr<CustomersBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("customerLocationsPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* add = new QPushButton(QStringLiteral("Add Location"), this);
    add->setObjectName(QStringLiteral("addLocation"));
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { color: $brand; border: none; font-size: 16px; padding: 10px 16px; text-align: left; }")));
    connect(add, &QPushButton::clicked, this, [this]() { addLocation(); });
    outer->addWidget(add);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget();
    cells_ = new QVBoxLayout(content);
    cells_->setContentsMargins(0, 0, 0, 0);
    cells_->setSpacing(0);
    // This stretch stays the last item of the layout for good; cellCount, the clearing loop and
    // the insert positions all count on it.
    cells_->addStretch();
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    bloc_->editor().editedCustomerPosGroups().listen(this, [this](const std::vector<LocationGroup>& groups) { showGroups(groups); });
}

int CustomerLocationsPage::cellCount() const
{
    return cells_->count() - 1;
}

void CustomerLocationsPage::showGroups(const std::vector<LocationGroup>& groups)
{
    // Stops at one item, the stretch. takeAt hands over the layout item, which is deleted here,
    // while the cell goes with deleteLater so that a handler of its own that is still running can
    // finish.
    while (cells_->count() > 1) {
        auto* item = cells_->takeAt(0);
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int index = static_cast<int>(i);
        // Inserting at the index keeps the cells in order above the stretch. Each cell holds its
        // index by value, which stays right because a new list replaces all cells.
        cells_->insertWidget(index, new LocationCell(groups[i], [this, index]() { openLocation(index); }, cells_->parentWidget()));
    }
}

void CustomerLocationsPage::openLocation(int groupIndex)
{
    const auto customer = bloc_->editor().customerToEdit().valueOr(nullptr);
    // The index is a place in the shown list and is used here in the edited customer's
    // locationGroups, so both must have the same order. An index out of range, or no edited
    // customer, opens nothing.
    if (!customer || groupIndex < 0 || groupIndex >= static_cast<int>(customer->locationGroups.size()))
        return;
    bloc_->editor().selectLocationToEdit(customer->locationGroups[static_cast<std::size_t>(groupIndex)]->location, groupIndex);
    pushEditor(false);
}

void CustomerLocationsPage::addLocation()
{
    // No location is passed, which sets this apart from editing an existing one; pushEditor(true)
    // carries the same fact on to saveLocation.
    bloc_->editor().selectLocationToEdit(std::nullopt);
    pushEditor(true);
}

void CustomerLocationsPage::pushEditor(bool isNew)
{
    // The editor stands in this dialog's own navigator, with its own header.
    auto* page = new QWidget();
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    auto* header = new QWidget(page);
    header->setObjectName(QStringLiteral("locationEditorHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#locationEditorHeader { background: #EEEEEE; }"));
    auto* row = new QHBoxLayout(header);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), header);
    auto* done = new QPushButton(QStringLiteral("Done"), header);
    done->setObjectName(QStringLiteral("locationDone"));
    for (auto* b : {cancel, done})
        b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { color: $brand; border: none; font-size: 16px; padding: 6px; }")));
    row->addWidget(cancel);
    row->addStretch();
    row->addWidget(ZizidTheme::label(isNew ? QStringLiteral("Add Location") : QStringLiteral("Edit Location"),
                                     ZizidTheme::appText(20, Qt::black, 500), header));
    row->addStretch();
    row->addWidget(done);
    col->addWidget(header);
    col->addWidget(new EditLocationPage(bloc_, false, page), 1);
    Navigator* nav = Navigator::of(this);
    if (!nav) {
        // The page has no parent until it is pushed, so without a navigator it must be deleted
        // here.
        delete page;
        return;
    }
    // The button handlers hold the bloc themselves and use the new page as context, so they do not
    // depend on this list page and end with the editor page.
    auto bloc = bloc_;
    connect(cancel, &QPushButton::clicked, page, [nav]() { nav->pop(); });
    connect(done, &QPushButton::clicked, page, [nav, bloc, isNew]() {
        // When saveLocation returns false the editor stays open with what was typed.
        if (bloc->editor().saveLocation(isNew))
            nav->pop();
    });
    nav->push(page);
}

} // namespace olp
