/*
 * Shows and edits the rationing that the bloc holds for one stocked product. The page keeps no
 * copy of it: taps and the switch write to bloc_->rationing(), and each published product or error
 * list makes rebuild() create all sections anew. openRationingDialog() selects the product in the
 * bloc, puts the page in a dialog, and lets Done validate, save and then close.
 */
#include "pages/warehouses/SetWarehouseRationingPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIProduct.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

const QColor kRationingRed(0xFFDB2800);
const QColor kRationingBlue(0xFF1E73BE);

// A section that reacts to a tap anywhere on it.
class RationingTapArea : public QWidget {
public:
    explicit RationingTapArea(std::function<void()> onTap) : onTap_(std::move(onTap)) { setCursor(Qt::PointingHandCursor); }

protected:
    // The tap counts on release and inside the area, so dragging off before letting go cancels it.
    // A QPushButton inside the area consumes its own clicks, which is why the remove button does
    // not also run onTap_.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

QLabel* rationingNote(const QString& text, QColor color = QColor(ZizidTheme::kGrey))
{
    auto* l = ZizidTheme::label(text, ZizidTheme::bodyText(12, 400, color));
    l->setWordWrap(true);
    return l;
}

// The left widget takes all spare width and the right one keeps its own, which pushes it to the
// card's edge. The right widget may be null.
QWidget* rationingCard(QWidget* left, QWidget* right)
{
    auto* content = new QWidget();
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(left, 1);
    if (right)
        row->addWidget(right);
    ZizidCardStyle style;
    style.padding = QMargins(12, 10, 12, 10);
    return new ZizidCard(content, style);
}

bool hasError(const std::vector<RationProductErrors>& errors, RationProductErrors e)
{
    return std::find(errors.begin(), errors.end(), e) != errors.end();
}

} // namespace

SetWarehouseRationingPage::SetWarehouseRationingPage(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("setWarehouseRationingPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#setWarehouseRationingPage { background: $grey200; }")));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    content_ = new QWidget();
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(16, 16, 16, 16);
    scroll->setWidget(content_);
    outer->addWidget(scroll);
    // Both values lead to a full rebuild because the error notes sit inside the sections they
    // belong to, above the card concerned.
    bloc_->rationing().rationProduct().listen(this, [this](const std::shared_ptr<UIRationProduct>&) { rebuild(); });
    bloc_->rationing().rationProductErrors().listen(this, [this](const std::vector<RationProductErrors>&) { rebuild(); });
}

void SetWarehouseRationingPage::rebuild()
{
    // takeAt() gives up the layout item but not its widget, so the two are disposed of separately;
    // spacings and the stretch have no widget. Hiding takes the old section off the screen at
    // once. Deletion is deferred because a rebuild can be set off by a signal of the very checkbox
    // or button being removed, which must outlive its own handler.
    while (auto* item = column_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // Without a selected product the page stays blank, as the old sections are already gone by
    // now.
    const auto ration = bloc_->rationing().rationProduct().valueOr(nullptr);
    if (!ration)
        return;
    const auto errors = bloc_->rationing().rationProductErrors().valueOr({});
    QPointer<SetWarehouseRationingPage> self(this);

    // 1. The date.
    auto* date = new RationingTapArea([self]() {
        if (self)
            self->pickDate();
    });
    date->setObjectName(QStringLiteral("rationDateSection"));
    auto* dateCol = new QVBoxLayout(date);
    dateCol->setContentsMargins(0, 0, 0, 0);
    if (hasError(errors, RationProductErrors::noDate)) {
        auto* e = rationingNote(QStringLiteral("Select Ration Date"), kRationingRed);
        e->setObjectName(QStringLiteral("rationDateError"));
        dateCol->addWidget(e);
    }
    // A date that is present but empty counts as no date, so the card then shows the placeholder
    // and the blue "Select ›" prompt.
    const bool hasDate = ration->rationingDate && !ration->rationingDate->isEmpty();
    auto* dateText = ZizidTheme::label(hasDate ? *ration->rationingDate : QStringLiteral("Ration Date"), ZizidTheme::bodyText(15, 500, Qt::black));
    dateText->setObjectName(QStringLiteral("rationDateText"));
    auto* select = ZizidTheme::label(hasDate ? QStringLiteral("›") : QStringLiteral("Select ›"),
                                     ZizidTheme::bodyText(15, 500, hasDate ? QColor(ZizidTheme::kGrey) : kRationingBlue));
    dateCol->addWidget(rationingCard(dateText, select));
    dateCol->addWidget(rationingNote(QStringLiteral("Ration until date or specify PO")));
    if (ration->baseQuantity <= 0)
        dateCol->addWidget(rationingNote(QStringLiteral("Ration evenly cannot be calculated due to zero quantity"), kRationingRed));
    column_->addWidget(date);
    column_->addSpacing(32);

    // 2. Evenly until the date.
    auto* evenly = new QCheckBox();
    evenly->setObjectName(QStringLiteral("rationEvenly"));
    // The state is set before the signal is connected. The other way round, a checked box would
    // emit toggled on every rebuild and write back to the bloc, which could publish and rebuild
    // again.
    evenly->setChecked(ration->needsRationing);
    // The handlers hold the bloc weakly, so a stored connection does not prolong its life; once it
    // is gone they do nothing.
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    connect(evenly, &QCheckBox::toggled, this, [weak](bool on) {
        if (auto b = weak.lock())
            b->rationing().setRationEvenly(on);
    });
    column_->addWidget(rationingCard(ZizidTheme::label(QStringLiteral("Ration Evenly Until Date"), ZizidTheme::bodyText(15, 500, Qt::black)), evenly));
    column_->addWidget(rationingNote(QStringLiteral("Ration evenly until date or pick as usual untill last day,\nthen ration")));
    // The estimate needs the switch on and at least one whole day until the restock. With
    // daysTillRestock unset or 0 there is no span to spread a reduction over, and the line is left
    // out.
    if (ration->needsRationing && ration->daysTillRestock && *ration->daysTillRestock >= 1) {
        auto* estimate = rationingNote(QStringLiteral("Estimated: ") + QString::number(rationing::estimatedReductionRate(*ration))
                                           + QStringLiteral("% per day reduction"),
                                       Qt::black);
        estimate->setObjectName(QStringLiteral("rationEstimate"));
        column_->addWidget(estimate);
    }
    if (ration->baseQuantity <= 0)
        column_->addWidget(
            rationingNote(QStringLiteral("Estimated reduction per day cannot be calculated\ndue to zero quantity and zero ads"), kRationingRed));

    // 3. The replacement, with the switch off.
    if (!ration->needsRationing) {
        column_->addSpacing(32);
        auto* replacement = new RationingTapArea([self]() {
            if (self)
                self->pickReplacement();
        });
        replacement->setObjectName(QStringLiteral("rationReplacementSection"));
        auto* col = new QVBoxLayout(replacement);
        col->setContentsMargins(0, 0, 0, 0);
        if (hasError(errors, RationProductErrors::noReplacementProduct))
            col->addWidget(rationingNote(QStringLiteral("Select Replacement Product"), kRationingRed));
        // The placeholder appears when both the product and the SKU are missing. A SKU without its
        // product still gets the filled card, with blank title and code, so that it can be
        // removed.
        if (!ration->replacementProduct && !ration->replacementSku) {
            col->addWidget(rationingCard(ZizidTheme::label(QStringLiteral("Replacement Product"), ZizidTheme::bodyText(15, 500, Qt::black)),
                                         ZizidTheme::label(QStringLiteral("Select ›"), ZizidTheme::bodyText(15, 500, kRationingBlue))));
        } else {
            auto* texts = new QWidget();
            auto* t = new QVBoxLayout(texts);
            t->setContentsMargins(0, 0, 0, 0);
            const auto& p = ration->replacementProduct;
            auto* title = ZizidTheme::label(p ? p->title : QString(), ZizidTheme::bodyText(16, 600, Qt::black));
            title->setObjectName(QStringLiteral("rationReplacementTitle"));
            t->addWidget(title);
            t->addWidget(ZizidTheme::label(p ? p->code : QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey))));
            // The SKU line joins unit and conversion factor: a unit "cs" with factor 12 reads "cs
            // - 12".
            if (ration->replacementSku)
                t->addWidget(ZizidTheme::label(QString::fromStdString(ration->replacementSku->unit_of_measure()) + QStringLiteral(" - ")
                                                   + QString::number(ration->replacementSku->conversion_factor()),
                                               ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey))));
            auto* remove = new QPushButton(QStringLiteral("✕"));
            remove->setObjectName(QStringLiteral("rationReplacementRemove"));
            remove->setStyleSheet(QStringLiteral("QPushButton { color: #DB2800; border: none; font-size: 18px; }"));
            // Clearing touches the bloc alone; the card changes back to the placeholder when the
            // bloc publishes the product again.
            connect(remove, &QPushButton::clicked, this, [weak]() {
                if (auto b = weak.lock())
                    b->rationing().clearRationingReplaceProduct();
            });
            col->addWidget(rationingCard(texts, remove));
        }
        col->addWidget(rationingNote(QStringLiteral(
            "Temporary substitute with selected product if out of rationed product before selected date.\nNote: This will not affect planograms.")));
        column_->addWidget(replacement);
    }
    // The stretch takes the leftover height, which keeps the sections together at the top of a
    // tall dialog.
    column_->addStretch(1);
}

void SetWarehouseRationingPage::pickDate()
{
    // The range starts at the current day in local time, taken from the platform's clock and not
    // from the system directly, and ends one year later. Today is also the preselected day.
    const QDateTime today = Platform::instance().clock().now().toLocalTime();
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    showDatePicker(this, today, today, today.addYears(1)).then([weak](const std::optional<QDateTime>& picked) {
        auto b = weak.lock();
        // A picker that ends without a date yields an empty optional, and the bloc's date is then
        // left as it was.
        if (b && picked)
            b->rationing().updateRationingDate(picked->toUTC().date());
    });
}

// Pushes a single-choice product picker onto the navigator around this page; without a navigator
// the tap has no effect.
void SetWarehouseRationingPage::pickReplacement()
{
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    QPointer<SetWarehouseRationingPage> self(this);
    // The picker may report a choice after the page or the bloc is gone. Both are checked before
    // the update, so a late choice changes nothing.
    auto* picker = ProductsPicker::single([weak, self](const UIProductPtr& product) {
        auto b = weak.lock();
        if (!b || !self)
            return;
        // A product without any SKU cannot be picked instead: the picker stays open.
        if (!b->rationing().updateRationingReplaceProduct(product))
            return;
        // The navigator is looked up again at this point instead of being captured as a raw
        // pointer, since it may have changed or gone while the picker was open.
        if (Navigator* n = Navigator::of(self))
            n->pop();
    });
    nav->push(picker);
}

void openRationingDialog(QWidget* from, const std::shared_ptr<WarehousesBloc>& bloc, int warehouseId, const std::shared_ptr<UIWarehouseStockItem>& item)
{
    // A row without a suggested rationing opens nothing, so callers can pass on any row's tap
    // unchecked.
    if (!bloc || !item || !item->suggestedRationing)
        return;
    // The selection comes before the page is built, so that the page's listeners and rebuild()
    // work on this item and not on the one edited before it.
    bloc->rationing().selectRationProduct(warehouseId, *item);
    // onDone must be able to close a dialog that does not exist yet. It therefore shares this
    // empty handle, which is filled in once showEditDialog() returns; assigning to a plain copy
    // would leave the callback with an empty one.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 400;
    options.titleText = QStringLiteral("Set Rationing");
    std::weak_ptr<WarehousesBloc> weak = bloc;
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        // A failed validation ends here with the dialog still open, and nothing is sent.
        if (!b || !b->rationing().validateRationProduct())
            return;
        // A refused save keeps the dialog open with what was chosen.
        b->rationing().upsertRationProduct().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new SetWarehouseRationingPage(bloc, nullptr), from, std::move(options));
}

} // namespace olp
