/*
 * Builds the account page's card of one location: a header with marker, address, contact facts and
 * menu button, over a grid of point-of-sale cards. The menu opens as a popover whose entries call
 * editLocation or addPos on the card. Each of these first prepares its bloc, then opens a dialog
 * on that bloc, and on success closes the dialog and the menu together. Whether the customer is a
 * stored one decides if editing is offered and if a new point of sale starts at this location. The
 * card's own texts are set at construction and are not refreshed here after an edit.
 */
#include "pages/accounts/LocationGroupDetailsCard.h"


#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "pages/accounts/AccountsRules.h"
#include "pages/accounts/EditLocationPage.h"
#include "pages/accounts/LocationMarker.h"
#include "pages/pos/EditPosPage.h"
#include "ui/EditDialog.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

namespace {

constexpr int kGridSpacing = 4;

// A label (14, grey, medium) above its value.
QVBoxLayout* locationFact(const QString& label, QWidget* value, QWidget* parent)
{
    auto* col = new QVBoxLayout();
    col->setSpacing(2);
    col->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGrey)), parent));
    col->addWidget(value);
    // The stretch keeps label and value together at the top when a neighbouring column in the
    // header is taller.
    col->addStretch(1);
    return col;
}

// menuEntries() finds the entries by this object name, so a button made without it would be left
// out of that list.
QPushButton* locationMenuEntry(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("locationMenuEntry"));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { color: black; font-size: 16px; border: none; background: transparent; text-align: left; "
                                    "padding: 8px 12px; }"));
    return b;
}

} // namespace

// ---- full card ----------------------------------------------------------------------------

LocationGroupDetailsCard::LocationGroupDetailsCard(std::shared_ptr<UICustomer> customer, const LocationGroup& group, int groupIndex,
                                                   std::shared_ptr<CustomersBloc> customers, std::shared_ptr<PointOfSalesBloc> poses, std::shared_ptr<EquipmentBloc> equipment,
                                                   QWidget* parent)
    : QWidget(parent), customer_(std::move(customer)), group_(group), groupIndex_(groupIndex), customers_(std::move(customers)),
      poses_(std::move(poses)), equipment_(std::move(equipment))
{
    // The style sheet selects by this object name, so the two must change together;
    // WA_StyledBackground makes a plain QWidget subclass paint the background it sets.
    setObjectName(QStringLiteral("locationDetailsCard"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#locationDetailsCard { background: white; border-radius: 16px; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 16, 12);
    col->setSpacing(6);
    auto* top = new QHBoxLayout();
    top->setSpacing(0);
    // customer_ is used without a null check here and in the menu actions, so the card needs a
    // customer even for a location that belongs to no stored one.
    auto* marker = LocationMarker::forCustomer(customer_->code, this);
    top->addWidget(marker, 0, Qt::AlignTop);
    top->addSpacing(8);
    const customers::Location location = group_.location.value_or(customers::Location());
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->addWidget(ZizidTheme::label(qs(location.title()), ZizidTheme::bodyText(16, 500, Qt::black), this));
    texts->addWidget(ZizidTheme::label(accountsrules::locationCardAddress(location), ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)), this));
    texts->addStretch(1);
    top->addLayout(texts);
    top->addSpacing(40);

    // The contact's facts; a location without a contact record shows none.
    const customers::Contacts contact = location.has_contacts() ? location.contacts() : customers::Contacts();
    // The facts below are added only when they have a value. factLabels_ and factValues_ grow in
    // step, so the same index in both means the same fact: a contact with an e-mail and a name but
    // no phone gives two entries, "Email" and "Contact Name".
    auto valueLabel = [this](const QString& text) { return ZizidTheme::label(text, ZizidTheme::bodyText(16, 500, Qt::black), this); };
    if (!contact.email().empty()) {
        auto* value = valueLabel(qs(contact.email()));
        top->addLayout(locationFact(QStringLiteral("Email"), value, this));
        top->addSpacing(20);
        factLabels_ << QStringLiteral("Email");
        factValues_ << value;
    }
    // Repeated numbers are listed once, in the order of their first appearance: A, B, A becomes A,
    // B.
    if (contact.phones_size() > 0) {
        QStringList numbers;
        for (const auto& phone : contact.phones())
            if (!numbers.contains(qs(phone)))
                numbers << qs(phone);
        // Picking another number snaps back to the first. The reset does not call itself again,
        // because activated is sent for the user's choice and not for setCurrentIndex.
        phones_ = new QComboBox(this);
        phones_->setObjectName(QStringLiteral("locationPhones"));
        phones_->addItems(numbers);
        phones_->setFont(ZizidTheme::font(16, 500));
        // The drop-down lists every number and always shows the first.
        connect(phones_, &QComboBox::activated, phones_, [combo = phones_](int) { combo->setCurrentIndex(0); });
        top->addLayout(locationFact(QStringLiteral("Phone Number"), phones_, this));
        top->addSpacing(20);
        factLabels_ << QStringLiteral("Phone Number");
        factValues_ << phones_;
    }
    if (!contact.name().empty()) {
        auto* value = valueLabel(qs(contact.name()));
        top->addLayout(locationFact(QStringLiteral("Contact Name"), value, this));
        factLabels_ << QStringLiteral("Contact Name");
        factValues_ << value;
    }
    top->addStretch(1);

    menu_ = new QPushButton(QStringLiteral("\u22EF"), this);
    menu_->setObjectName(QStringLiteral("locationMenu"));
    menu_->setCursor(Qt::PointingHandCursor);
    menu_->setFixedSize(36, 28);
    menu_->setStyleSheet(ZizidTheme::themed(QStringLiteral(
        "QPushButton { color: $brand; border: 1px solid $grey400; border-radius: 8px; background: white; font-size: 18px; font-weight: 700; }")));
    connect(menu_, &QPushButton::clicked, this, [this]() { openMenu(); });
    top->addWidget(menu_, 0, Qt::AlignTop);
    col->addLayout(top);

    // A location without points of sale gets no grid, and posCards() is then empty.
    if (!group_.poses.empty()) {
        auto* grid = new QWidget(this);
        auto* flow = new FlowLayout(grid, kGridSpacing);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const auto& pos : group_.poses) {
            auto* card = new PosCard(pos, grid);
            flow->addWidget(card);
            cards_ << card;
        }
        col->addWidget(grid);
    }
}

// Reads the values from the widgets themselves, so the phone entry is the one the drop-down shows
// at that moment. A new fact shown in another kind of widget needs its own branch, or its value
// would be skipped and the values would no longer line up with factLabels().
QStringList LocationGroupDetailsCard::factValues() const
{
    QStringList out;
    for (QWidget* w : factValues_) {
        if (auto* l = qobject_cast<QLabel*>(w))
            out << l->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            out << c->currentText();
    }
    return out;
}

// Empty when the group has no location.
QString LocationGroupDetailsCard::titleText() const
{
    return group_.location ? qs(group_.location->title()) : QString();
}

// Opens the popover at the menu button and keeps its context in popover_, which menuOpen(),
// menuEntries() and both menu actions rely on. The page is built by the callback with the entries
// that suit this customer.
void LocationGroupDetailsCard::openMenu()
{
    // The page builder and the buttons' handlers hold the card through a QPointer, which turns
    // null when the card is deleted, for instance by a rebuild of the account page while the menu
    // is open. They check it before each use.
    QPointer<LocationGroupDetailsCard> self(this);
    // "No Customer" is no stored customer: its location cannot be edited, and a point of
    // sale added there stands at no customer's location.
    const bool stored = accountsrules::isStoredCustomer(*customer_);
    popover_ = openPopover(
        menu_,
        [self, stored](const PopoverContext&) -> QWidget* {
            auto* page = new QWidget();
            page->setObjectName(QStringLiteral("locationMenuPage"));
            auto* col = new QVBoxLayout(page);
            col->setContentsMargins(0, 4, 0, 4);
            col->setSpacing(0);
            if (stored) {
                auto* edit = locationMenuEntry(QStringLiteral("Edit Location"), page);
                // The page is the connection's context, so the handler is disconnected when the
                // page is deleted.
                QObject::connect(edit, &QPushButton::clicked, page, [self]() {
                    if (self)
                        self->editLocation();
                });
                col->addWidget(edit);
                auto* line = new QFrame(page);
                line->setFrameShape(QFrame::HLine);
                line->setStyleSheet(ZizidTheme::themed(QStringLiteral("color: $grey300;")));
                col->addWidget(line);
            }
            auto* add = locationMenuEntry(QStringLiteral("Add POS"), page);
            QObject::connect(add, &QPushButton::clicked, page, [self]() {
                if (self)
                    self->addPos();
            });
            col->addWidget(add);
            col->addStretch(1);
            if (self)
                self->menuPage_ = page;
            return page;
        },
        QSize(200, 100));
}

// Lists the texts of the entries on screen: "Edit Location" and "Add POS" for a stored customer,
// "Add POS" alone for another, and nothing while the menu is closed.
QStringList LocationGroupDetailsCard::menuEntries() const
{
    QStringList out;
    if (!popover_.isOpen())
        return out;
    if (QWidget* panel = popover_.panel())
        for (auto* b : panel->findChildren<QPushButton*>(QStringLiteral("locationMenuEntry")))
            out << b->text();
    return out;
}

// Checks for a stored customer itself, since it is public and can be called without going through
// the menu that hides the entry.
void LocationGroupDetailsCard::editLocation()
{
    if (!accountsrules::isStoredCustomer(*customer_))
        return;
    const auto bloc = customers_;
    // Customer and location have to be in the editor before EditLocationPage is built below,
    // because the page fills its fields from the editor once.
    bloc->editor().selectCustomerToEdit(customer_);
    bloc->editor().selectLocationToEdit(group_.location, groupIndex_);
    EditDialogOptions options;
    options.width = 460;
    // The callback is made before the dialog it closes, so it shares a handle that
    // showEditDialog's result fills at the end.
    auto handle = std::make_shared<EditDialogHandle>();
    // A copy is captured, so the callback needs neither the card nor popover_, which the next
    // openMenu() overwrites.
    const PopoverContext menu = popover_;
    // Both close once the backend has the location; a refused one keeps them open.
    options.onDone = [bloc, handle, menu]() {
        // When saveLocation returns false, nothing is uploaded.
        if (!bloc->editor().saveLocation(false))
            return;
        bloc->editor().uploadLocation().then([handle, menu](bool ok) {
            if (!ok)
                return;
            handle->close();
            menu.close();
        });
    };
    *handle = showEditDialog(new EditLocationPage(bloc, false), this, std::move(options));
}

void LocationGroupDetailsCard::addPos()
{
    const auto poses = poses_;
    // createPos comes first, so that the location set next goes to the new point of sale.
    poses->createPos();
    // Needs both a stored customer and a location in the group; otherwise the editor opens without
    // a location being set from this card.
    if (accountsrules::isStoredCustomer(*customer_) && group_.location)
        poses->changePosCustomerLocation(*group_.location);
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Create POS");
    auto handle = std::make_shared<EditDialogHandle>();
    const PopoverContext menu = popover_;
    // Works as in editLocation: a failed validation stops before the upload, a failed upload
    // leaves dialog and menu open, and success closes both. It captures the bloc and the two
    // handles but not the card, so it can still finish if the card has been deleted in the
    // meantime.
    options.onDone = [poses, handle, menu]() {
        if (!poses->validatePos())
            return;
        poses->uploadPos().then([handle, menu](bool ok) {
            if (!ok)
                return;
            handle->close();
            menu.close();
        });
    };
    *handle = showEditDialog(new EditPosPage(poses, equipment_), this, std::move(options));
}

} // namespace olp
