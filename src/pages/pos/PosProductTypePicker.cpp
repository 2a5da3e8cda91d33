/*
 * Draws one row per product type from the edited copy that the bloc holds. A tap changes nothing
 * here; it only asks the bloc to change that type, and the checkmarks follow when editingPos()
 * emits and the listener set in the constructor calls rebuild(). The bloc's copy therefore stays
 * the one source of what is chosen.
 */
#include "pages/pos/PosProductTypePicker.h"

#include <algorithm>

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/pos/PointOfSalesBloc.h"
#include "pages/pos/PosEditorRules.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// The top border is left off the first row, so lines appear only between rows.
QPushButton* choiceRow(const QString& text, bool chosen, bool first, QWidget* parent)
{
    auto* row = new QPushButton(text + (chosen ? QStringLiteral("  \u2713") : QString()), parent);
    row->setObjectName(QStringLiteral("choiceRow"));
    row->setProperty("chosen", chosen);
    row->setFixedHeight(45);
    row->setStyleSheet(ZizidTheme::themed(QStringLiteral("text-align:left; padding-left:12px; font-size:18px; background:white; border:none;") +
                                          (first ? QString() : QStringLiteral("border-top:1px solid $grey200;")) +
                                          (chosen ? QStringLiteral("color:$brand;") : QStringLiteral("color:black;"))));
    return row;
}

} // namespace

PosProductTypePicker::PosProductTypePicker(std::shared_ptr<PointOfSalesBloc> poses, QWidget* parent) : QWidget(parent), poses_(std::move(poses))
{
    setObjectName(QStringLiteral("posProductTypePicker"));
    auto* outer = new QVBoxLayout(this);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    panel->body()->addWidget(new PickerBackButton(panel), 0, Qt::AlignLeft);
    panel->body()->addSpacing(16);
    rows_ = new QWidget(panel);
    auto* rows = new QVBoxLayout(rows_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    panel->body()->addWidget(rows_);
    panel->body()->addStretch();
    QPointer<PosProductTypePicker> self(this);
    // The constructor never calls rebuild() itself, so the rows first appear when this stream
    // emits.
    poses_->editingPos().listen(this, [self](const UIPosPtr&) {
        if (self)
            self->rebuild();
    });
}

QStringList PosProductTypePicker::rowTexts() const
{
    QStringList out;
    for (auto* row : rows_->findChildren<QPushButton*>(QStringLiteral("choiceRow")))
        if (!row->isHidden())
            out << row->text();
    return out;
}

void PosProductTypePicker::rebuild()
{
    while (auto* item = rows_->layout()->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    auto poses = poses_;
    const auto copy = poses->editingPos().valueOr(nullptr);
    // The old rows are already gone here, so without an edited copy the list is empty.
    if (!copy)
        return;
    bool first = true;
    for (auto type : {locations::Drink, locations::Snack, locations::Other}) {
        // With productTypes holding just Snack, the second row gets the mark and the other two
        // stay plain.
        const bool chosen = std::find(copy->productTypes.begin(), copy->productTypes.end(), type) != copy->productTypes.end();
        auto* row = choiceRow(posProductTypeName(type), chosen, first, rows_);
        first = false;
        // The change rebuilds the rows; this one goes later.
        connect(row, &QPushButton::clicked, this, [poses, type]() { poses->changePosProductTypes(type); });
        rows_->layout()->addWidget(row);
    }
}

} // namespace olp
