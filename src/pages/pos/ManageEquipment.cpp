/*
 * Shows the equipment of one shared point-of-sale object as cards and lets the user add to it. The
 * constructor sets up the app bar and the scroll list, and rebuild() fills the list, again each
 * time the warehouse stream reports or a move succeeds. A move runs from the picker through
 * movePiece() to the equipment bloc, and the piece joins the point of sale's own list only after
 * the bloc answers true. Callbacks that may run after the page is gone hold it through a QPointer.
 */
#include "pages/pos/ManageEquipment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/maintenance/EquipmentBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIEquipment.h"
#include "pages/pos/UIEquipmentCard.h"
#include "pages/pos/UIEquipmentCardRules.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/EquipmentPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"

namespace olp {

ManageEquipment::ManageEquipment(std::shared_ptr<EquipmentBloc> equipment, UIPosPtr pos, QWidget* parent)
    : QWidget(parent), equipment_(std::move(equipment)), pos_(std::move(pos))
{
    setObjectName(QStringLiteral("manageEquipment"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(QStringLiteral("Equipment"), ZizidTheme::bodyText(20, 700), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setFlat(true);
    connect(cancel, &QPushButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->pop();
    });
    options.leading = cancel;
    auto* add = new QPushButton(QStringLiteral("Add"), this);
    add->setFlat(true);
    // Read once, while the page is built: without a registered editor opener the button stays
    // disabled, even if an opener is set later.
    add->setEnabled(static_cast<bool>(pageOpeners().openEquipmentEditor));
    QPointer<ManageEquipment> self(this);
    connect(add, &QPushButton::clicked, this, [self]() {
        if (!self || !self->pos_)
            return;
        auto equipment = self->equipment_;
        // The bloc gets its new piece and this point of sale's location before the editor opens,
        // because the opener is handed only a parent and a title and has no other word of where
        // the piece belongs.
        equipment->createEquipment();
        equipment->changeLocationByPos(*self->pos_);
        if (const auto& open = pageOpeners().openEquipmentEditor)
            open(self, QStringLiteral("Create Equipment"));
    });
    auto* fromWarehouse = new QPushButton(QStringLiteral("Add from Warehouse"), this);
    fromWarehouse->setObjectName(QStringLiteral("addFromWarehouse"));
    fromWarehouse->setFlat(true);
    connect(fromWarehouse, &QPushButton::clicked, this, &ManageEquipment::openAddFromWarehouse);
    options.notCombinedActions = {add, fromWarehouse};
    layout->addWidget(new ZizidAppBar(options, this));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* holder = new QWidget(scroll);
    list_ = new QVBoxLayout(holder);
    scroll->setWidget(holder);
    layout->addWidget(scroll, 1);
    // "Add from Warehouse" is live only while some piece stands in a warehouse or truck.
    QPointer<QPushButton> button(fromWarehouse);
    fromWarehouse->setEnabled(false);
    rebuild();
    // The cards follow the equipment records as they load.
    equipment_->equipmentAtWarehouses().listen(this, [button, self](const UIEquipmentList& pieces) {
        if (button)
            button->setEnabled(!pieces.empty());
        if (self)
            self->rebuild();
    });
}

void ManageEquipment::rebuild()
{
    consolePrint(QStringLiteral("[Build] ManageEquipment"));
    // The old cards are hidden at once so that they don't show beside the new ones. Deletion waits
    // for the event loop, which leaves them alive for any handler of theirs still on the call
    // stack.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    list_->addWidget(content_);
    auto* column = new QVBoxLayout(content_);
    titles_.clear();
    // No point of sale, no list and an empty list all end in the same text. The order of the tests
    // matters, as each one allows the next to dereference.
    if (!pos_ || !pos_->equipment || pos_->equipment->empty()) {
        column->addWidget(ZizidTheme::label(QStringLiteral("This POS has no Equipment"), ZizidTheme::bodyText(16), content_), 0, Qt::AlignCenter);
        return;
    }
    auto equipment = equipment_;
    for (const auto& piece : *pos_->equipment) {
        // The equipment bloc's record when it knows the piece, else what the point of sale
        // carries of it.
        if (const auto model = equipment->uiEquipmentById(piece.id())) {
            titles_ << equipmentCardTitle(model->make, model->model);
            column->addWidget(new UIEquipmentCard(equipment, model, content_));
            continue;
        }
        // A piece the bloc has no record of gets a plain card from its own message. Piece 42 is
        // titled "#42" until a later rebuild finds its record and titles it by make and model.
        auto* inner = new QWidget;
        auto* lines = new QVBoxLayout(inner);
        const QString title = QStringLiteral("#") + QString::number(piece.id());
        lines->addWidget(ZizidTheme::label(title, ZizidTheme::bodyText(16, 600), inner));
        auto fact = [inner, lines](const QString& label, const QString& value) {
            auto* row = new QHBoxLayout;
            row->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(13), inner));
            row->addWidget(ZizidTheme::label(value, ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey)), inner), 1);
            lines->addLayout(row);
        };
        fact(QStringLiteral("Code: "), qs(piece.code()));
        fact(QStringLiteral("Make: "), qs(piece.make()));
        fact(QStringLiteral("Model: "), qs(piece.model()));
        fact(QStringLiteral("Description: "), qs(piece.description()));
        titles_ << title;
        column->addWidget(new ZizidCard(inner, true, content_));
    }
    column->addStretch();
}

// Choosing a piece starts its move at once, while Done just closes the dialog. The dialog stays
// open during the upload and movePiece() closes it on success, so a refused move leaves the picker
// up for another choice.
void ManageEquipment::openAddFromWarehouse()
{
    QPointer<ManageEquipment> self(this);
    auto* picker = new EquipmentPicker([self](const UIEquipmentPtr& piece) {
        if (self && piece)
            self->movePiece(*piece);
    });
    EditDialogOptions options;
    options.titleText = QStringLiteral("Add Equipment");
    options.onDone = [self]() {
        if (self)
            self->pickerDialog_.close();
    };
    pickerDialog_ = showEditDialog(picker, this, std::move(options));
}

void ManageEquipment::movePiece(const UIEquipment& piece)
{
    if (!pos_)
        return;
    QPointer<ManageEquipment> self(this);
    // Converted before the upload starts, because the answer comes later and the referenced piece
    // may no longer exist by then.
    const auto message = piece.toLocationsGrpc();
    // This shared pointer keeps the point of sale alive until the answer, so its list gains the
    // piece even when the page was closed in the meantime.
    auto pos = pos_;
    equipment_->uploadEquipmentOnNewPos(piece, *pos_).then([self, message, pos](bool ok) {
        if (!ok)
            return;
        if (!pos->equipment)
            pos->equipment = std::vector<locations::Equipment>();
        pos->equipment->push_back(message);
        // Must follow the append, since rebuild() reads the point of sale's list to draw the
        // cards.
        if (self) {
            self->rebuild();
            self->pickerDialog_.close();
        }
    });
}

} // namespace olp
