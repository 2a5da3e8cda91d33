/*
 * Builds a card for one piece of equipment, with the photo on the left and the title, actions,
 * code and facts on the right. Everything except a late photo is laid out once in the constructor,
 * so a changed piece needs a new card. The texts and the photo address come from the card's rule
 * functions. The two actions first hand the piece to the equipment bloc and then open a page
 * through the hooks in pageOpeners().
 */
#include "pages/pos/UIEquipmentCard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/maintenance/EquipmentBloc.h"
#include "models/ProtoStrings.h"
#include "pages/pos/UIEquipmentCardRules.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// The picture covering the box's width at height 260, clipped to rounded corners.
QPixmap photoInBox(const QPixmap& picture, const QSize& box)
{
    QPixmap out(box);
    // A new pixmap has undefined content; the transparent fill keeps the corners outside the
    // rounded clip see-through.
    out.fill(Qt::transparent);
    if (picture.isNull())
        return out;
    // The picture is scaled until it covers both the box's width and 260 in height, keeping its
    // proportions. For a 160x200 box, a 520x520 picture becomes 260x260.
    const QPixmap scaled = picture.scaled(box.width(), 260, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(box)), 12, 12);
    p.setClipPath(clip);
    // Negative offsets centre the overhang: the 260x260 picture is drawn at (-50, -30), cutting 50
    // from each side and 30 from top and bottom.
    p.drawPixmap((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled);
    return out;
}

} // namespace

UIEquipmentCard::UIEquipmentCard(std::shared_ptr<EquipmentBloc> equipment, UIEquipmentPtr piece, QWidget* parent)
    : QWidget(parent), piece_(std::move(piece))
{
    setObjectName(QStringLiteral("uiEquipmentCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget;
    outer->addWidget(new ZizidCard(inner, true, this));
    auto* row = new QHBoxLayout(inner);

    const QSize box(160, 200);
    photo_ = new QLabel(inner);
    photo_->setObjectName(QStringLiteral("equipmentPhoto"));
    photo_->setFixedSize(box);
    photo_->setAlignment(Qt::AlignCenter);
    photo_->setStyleSheet(QStringLiteral("background:#eeeeee; border-radius:16px; color:#9e9e9e; font-size:16px;"));
    // A null piece gives an empty address and so takes the "No photo" branch too.
    const QString url = piece_ ? equipmentCardPhotoUrl(*piece_) : QString();
    if (url.isEmpty()) {
        photo_->setText(QStringLiteral("No photo"));
    } else {
        QPointer<QLabel> label(photo_);
        // The label may be gone by the time this runs, hence the QPointer. It asks for the picture
        // again with an empty callback, so it does not hand itself on a second time.
        auto show = [label, url, box]() {
            if (!label)
                return;
            if (auto pm = networkimage::pixmap(url, label, {}))
                label->setPixmap(photoInBox(*pm, box));
        };
        if (auto pm = networkimage::pixmap(url, photo_, show))
            photo_->setPixmap(photoInBox(*pm, box));
    }
    row->addWidget(photo_, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    row->addLayout(column, 1);
    // Without a piece the card ends here: edit_ and history_ stay null, so editAction() and
    // historyAction() can return null.
    if (!piece_)
        return;
    const UIEquipment& p = *piece_;
    auto* top = new QHBoxLayout;
    auto* title = ZizidTheme::label(equipmentCardTitle(p.make, p.model), ZizidTheme::bodyText(16, 600), inner);
    title->setObjectName(QStringLiteral("equipmentTitle"));
    title->setWordWrap(true);
    top->addWidget(title, 1, Qt::AlignTop);
    auto* actions = new QVBoxLayout;
    QPointer<UIEquipmentCard> self(this);
    if (p.active) {
        edit_ = new QPushButton(QStringLiteral("Edit"), inner);
        edit_->setObjectName(QStringLiteral("editEquipment"));
        edit_->setFlat(true);
        // Whether the hook is set is read once, at construction; a hook set afterwards does not
        // enable the button.
        edit_->setEnabled(static_cast<bool>(pageOpeners().openEquipmentEditor));
        connect(edit_, &QPushButton::clicked, this, [self, equipment]() {
            if (!self || !self->piece_)
                return;
            // The bloc must get the piece before the page opens, because the opener receives only
            // a parent and a title.
            equipment->editEquipment(*self->piece_);
            if (const auto& open = pageOpeners().openEquipmentEditor)
                open(self, QStringLiteral("Edit Equipment"));
        });
        actions->addWidget(edit_, 0, Qt::AlignRight);
    } else {
        auto* archived = new QPushButton(QStringLiteral("Archived"), inner);
        archived->setObjectName(QStringLiteral("archivedEquipment"));
        archived->setFlat(true);
        // This button has no click handler and serves as a plain status text in the place of
        // "Edit".
        archived->setEnabled(false);
        actions->addWidget(archived, 0, Qt::AlignRight);
    }
    // The bloc is asked once, while the card is built; a piece without an id never gets this
    // action, and history_ then stays null.
    if (p.id && equipment->uiEquipmentById(*p.id)) {
        history_ = new QPushButton(QStringLiteral("Placement History"), inner);
        history_->setObjectName(QStringLiteral("placementHistory"));
        history_->setFlat(true);
        history_->setEnabled(static_cast<bool>(pageOpeners().openPlacementHistory));
        connect(history_, &QPushButton::clicked, this, [self, equipment]() {
            if (!self || !self->piece_)
                return;
            // As with editing, the bloc is told first, so its current piece is set when the
            // history page opens.
            equipment->inCurrentUiEquipment(self->piece_);
            if (const auto& open = pageOpeners().openPlacementHistory)
                open(self, self->piece_);
        });
        actions->addWidget(history_, 0, Qt::AlignRight);
    }
    top->addLayout(actions);
    column->addLayout(top);
    if (p.code && !p.code->trimmed().isEmpty())
        column->addWidget(ZizidTheme::label(QStringLiteral("VEQ: ") + *p.code, ZizidTheme::bodyText(12, 400, QColor(Qt::black)), inner));
    auto* facts = new QGridLayout;
    // Each grid row counts its own columns, so a missing fact leaves no gap. Location, Address,
    // Key Code and Purchase Price land at (0,0), (0,1), (1,0) and (1,1); without Location, Address
    // moves to (0,0).
    int placeColumn = 0;
    int otherColumn = 0;
    for (const auto& fact : equipmentCardFacts(p)) {
        auto* cell = new QVBoxLayout;
        cell->addWidget(ZizidTheme::label(fact.label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey)), inner));
        auto* value = ZizidTheme::label(fact.value, ZizidTheme::bodyText(12, 600, QColor(Qt::black)), inner);
        value->setWordWrap(true);
        cell->addWidget(value);
        // Location and address on the first row, the rest on the second.
        const bool place = fact.label == QStringLiteral("Location") || fact.label == QStringLiteral("Address");
        facts->addLayout(cell, place ? 0 : 1, place ? placeColumn++ : otherColumn++);
    }
    column->addLayout(facts);
    column->addStretch();
}

// All label texts come first and the button texts after them, not in their order on screen. A
// photo label that shows a picture has no text and is skipped, while "No photo" is included.
QStringList UIEquipmentCard::shownTexts() const
{
    QStringList out;
    for (auto* l : findChildren<QLabel*>())
        if (!l->text().isEmpty())
            out << l->text();
    for (auto* b : findChildren<QPushButton*>())
        out << b->text();
    return out;
}

} // namespace olp
