/*
 * Keeps three filter chips in step with the location info bloc, which holds the filters; the
 * widget itself stores only the current chips. A tap opens a picker dialog, the pick goes to the
 * bloc, and the bloc's stream then replaces the chip with one that shows the new value. A chip's
 * delete mark takes the same path with the neutral value. Chips are replaced rather than updated,
 * so the member pointers must follow each replacement.
 */
#include "pages/pos/PosInventoryFilters.h"

#include <memory>

#include <QHBoxLayout>
#include <QPointer>

#include "blocs/pos/LocationInfoBloc.h"
#include "ui/EditDialog.h"
#include "ui/pickers/LevelPicker.h"
#include "ui/pickers/ProductFamiliesPicker.h"
#include "ui/pickers/TagPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/RequestChip.h"

namespace olp {

namespace {

// LevelType::all and no level at all both read "Min", the label of the unfiltered chip.
QString levelLabel(std::optional<LevelType> level)
{
    if (level == LevelType::above)
        return QStringLiteral("Above");
    if (level == LevelType::below)
        return QStringLiteral("Below");
    return QStringLiteral("Min");
}

} // namespace

PosInventoryFilters::PosInventoryFilters(std::shared_ptr<LocationInfoBloc> locationInfo, QWidget* parent)
    : QWidget(parent), locationInfo_(locationInfo)
{
    setObjectName(QStringLiteral("posInventoryFilters"));
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(8);
    QPointer<PosInventoryFilters> self(this);
    locationInfo->levelValue().listen(this, [self, locationInfo](const std::optional<LevelType>& level) {
        if (!self)
            return;
        // Only these two levels count as a filter; with LevelType::all the chip gets no delete
        // mark, as there is nothing to clear.
        const bool chosen = level == LevelType::above || level == LevelType::below;
        // The returned pointer must be stored: the old chip is already due for deletion, and the
        // next change needs the chip that is really in the row.
        self->restock_ = self->replaceChip(
            self->restock_, levelLabel(level), chosen,
            [self]() {
                if (self)
                    self->openLevelPicker();
            },
            [locationInfo]() { locationInfo->inLevelValue(LevelType::all); }, 0);
    });
    locationInfo->outProductFamily().listen(this, [self, locationInfo](const std::optional<products::ProductFamily>& family) {
        if (!self)
            return;
        self->family_ = self->replaceChip(
            self->family_, family ? QString::fromStdString(family->name()) : QStringLiteral("Product Family"), family.has_value(),
            [self]() {
                if (self)
                    self->openFamilyPicker();
            },
            [locationInfo]() { locationInfo->inProductFamily(std::nullopt); }, 1);
    });
    locationInfo->selectedTag().listen(this, [self, locationInfo](const std::optional<QString>& tag) {
        if (!self)
            return;
        self->tag_ = self->replaceChip(
            self->tag_, tag ? *tag : QStringLiteral("Tag"), tag.has_value(),
            [self]() {
                if (self)
                    self->openTagPicker();
            },
            [locationInfo]() { locationInfo->inSelectedTag(std::nullopt); }, 2);
    });
    // Streams without a value yet still get their chip.
    if (!restock_)
        restock_ = replaceChip(nullptr, levelLabel(std::nullopt), false, [self]() {
            if (self)
                self->openLevelPicker();
        }, {}, 0);
    // The delete action may be empty here because a chip that is not deletable never takes it
    // over.
    if (!family_)
        family_ = replaceChip(nullptr, QStringLiteral("Product Family"), false, [self]() {
            if (self)
                self->openFamilyPicker();
        }, {}, 1);
    if (!tag_)
        tag_ = replaceChip(nullptr, QStringLiteral("Tag"), false, [self]() {
            if (self)
                self->openTagPicker();
        }, {}, 2);
}

// Creates the new chip first, then puts it where the old one stands, or at `index` when there is
// none. Returns the new chip, which this widget owns as its parent.
RequestChip* PosInventoryFilters::replaceChip(RequestChip* old, const QString& label, bool deletable, std::function<void()> onTap,
                                              std::function<void()> onDelete, int index)
{
    RequestChip::Inputs inputs;
    inputs.label = label;
    inputs.background = QColor(ZizidTheme::kBrand);
    inputs.onTap = std::move(onTap);
    // Leaving onDelete unset is what marks a chip as having no filter to clear.
    if (deletable)
        inputs.onDelete = std::move(onDelete);
    auto* chip = new RequestChip(std::move(inputs), this);
    if (old) {
        // The place is looked up instead of taken from `index`, because chips waiting for deletion
        // still sit in the layout and shift the others to the right.
        const int at = row_->indexOf(old);
        row_->insertWidget(at < 0 ? index : at, chip);
        old->hide();
        // Deleted later, not at once, since the change may have been started by this chip's own
        // tap or delete action, which is then still running.
        old->deleteLater();
    } else {
        // The limit matters while earlier chips are missing. If only the tag has a value, it goes
        // to 0 at first; restock then enters at 0 and family at 1, which moves the tag to its
        // place at 2.
        row_->insertWidget(std::min(index, row_->count()), chip);
    }
    return chip;
}

// Each pick applies at once and leaves the dialog open, so Done only has to close it. The picker
// starts from the bloc's current level.
void PosInventoryFilters::openLevelPicker()
{
    auto locationInfo = locationInfo_;
    // Created empty and shared, because the callbacks need the handle before the dialog exists;
    // showEditDialog() fills it at the end.
    auto handle = std::make_shared<EditDialogHandle>();
    auto* picker = new LevelPicker(locationInfo->levelValue().valueOr(std::nullopt),
                                   [locationInfo](LevelType level) { locationInfo->inLevelValue(level); });
    EditDialogOptions options;
    options.width = 460;
    options.onDone = [handle]() { handle->close(); };
    // Cancel drops the level filter, also one picked in the dialog.
    options.onCancel = [locationInfo]() { locationInfo->inLevelValue(LevelType::all); };
    *handle = showEditDialog(picker, this, std::move(options));
}

// Unlike the level dialog, a pick here both sets the filter and closes the dialog. Done without a
// pick just closes it, and no cancel action is set, so the filter is not reset from here.
void PosInventoryFilters::openFamilyPicker()
{
    auto locationInfo = locationInfo_;
    auto handle = std::make_shared<EditDialogHandle>();
    auto* picker = ProductFamiliesPicker::single([locationInfo, handle](const products::ProductFamily& family) {
        locationInfo->inProductFamily(family);
        handle->close();
    });
    EditDialogOptions options;
    options.width = 460;
    options.onDone = [handle]() { handle->close(); };
    *handle = showEditDialog(picker, this, std::move(options));
}

// Follows the same steps as the family dialog: the tag goes to the bloc before the dialog closes,
// and the chip changes through the bloc's stream, not from here.
void PosInventoryFilters::openTagPicker()
{
    auto locationInfo = locationInfo_;
    auto handle = std::make_shared<EditDialogHandle>();
    auto* picker = new TagPicker([locationInfo, handle](const QString& tag) {
        locationInfo->inSelectedTag(tag);
        handle->close();
    });
    EditDialogOptions options;
    options.width = 460;
    options.onDone = [handle]() { handle->close(); };
    *handle = showEditDialog(picker, this, std::move(options));
}

} // namespace olp
