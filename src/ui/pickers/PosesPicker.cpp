#include "ui/pickers/PosesPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/pickers/PickerSelection.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

void sortPosesByCode(UIPosList& poses)
{
    sortByLowerText(poses, [](const auto& p) { return p->code; });
}

QString posesPickerLocationTitle(const UIPos& pos)
{
    return pos.customerLocation ? qs(pos.customerLocation->title()) : QStringLiteral("No location");
}

QString posesPickerLocationAddress(const UIPos& pos)
{
    return pos.customerLocation ? qs(pos.customerLocation->address()) : QStringLiteral("No location");
}

PosesSelection::PosesSelection(UIPosList preselected) : picked_(std::move(preselected))
{
    sortPosesByCode(picked_);
}

bool PosesSelection::isPicked(const UIPos& pos) const
{
    return containsPickedId(picked_, pos.id, [](const auto& p) { return p->id; });
}

void PosesSelection::toggleAll(const UIPosList& shown)
{
    if (allSelected_) {
        picked_.clear();
        allSelected_ = false;
    } else {
        picked_ = shown;
        allSelected_ = true;
    }
}

void PosesSelection::setPicked(const std::shared_ptr<UIPos>& pos, bool picked, std::size_t shownCount)
{
    if (picked) {
        picked_.push_back(pos);
        if (picked_.size() >= shownCount)
            allSelected_ = true;
        sortPosesByCode(picked_);
    } else {
        removePickedId(picked_, pos->id, [](const auto& p) { return p->id; });
        allSelected_ = false;
    }
}

// ---- the picker ------------------------------------------------------------------------

PosesPickerCard::PosesPickerCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* top = new QHBoxLayout;
    code_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, Qt::black, 600), 1, content);
    code_->setObjectName(QStringLiteral("posCode"));
    route_ = new QLabel(content);
    route_->setAlignment(Qt::AlignRight);
    ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500).applyTo(route_);
    top->addWidget(code_, 1);
    top->addWidget(route_);
    column->addLayout(top);
    locationTitle_ = new QLabel(content);
    ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500).applyTo(locationTitle_);
    title_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, Qt::black, 500), 1, content);
    address_ = new QLabel(content);
    address_->setWordWrap(true);
    ZizidTheme::appText(16, QColor(pickerColors::kSecondary), 500).applyTo(address_);
    telemeter_ = new QLabel(content);
    telemeter_->setWordWrap(true);
    ZizidTheme::appText(16, QColor(pickerColors::kSecondary), 500).applyTo(telemeter_);
    column->addWidget(locationTitle_);
    column->addWidget(title_);
    column->addWidget(address_);
    column->addWidget(telemeter_);
    column->addStretch(1);
    row->addLayout(column, 1);
    mark_ = new PickerCheckMark(PickerCheckMark::ListCircle, content);
    row->addWidget(mark_, 0, Qt::AlignVCenter);
    setChild(content);
}

void PosesPickerCard::bind(const UIPosPtr& pos, bool picked)
{
    pos_ = pos;
    picked_ = picked;
    code_->setText(pos->code);
    route_->setText(pos->routeTitle.value_or(QString()));
    locationTitle_->setText(posesPickerLocationTitle(*pos));
    title_->setText(pos->title);
    address_->setText(posesPickerLocationAddress(*pos));
    telemeter_->setVisible(pos->telemeterIdentifier.has_value());
    telemeter_->setText(pos->telemeterIdentifier.value_or(QString()));
    mark_->setChecked(picked);
}

PosesPicker::PosesPicker(UIPosList preselected, OnPickedList onPickedList, bool showAppBar, std::optional<PosesPickerFeed> feed,
                         QWidget* parent)
    : QWidget(parent), onPickedList_(std::move(onPickedList)), showAppBar_(showAppBar), selection_(std::move(preselected))
{
    setObjectName(QStringLiteral("posesPicker"));
    const PosesPickerFeed source = feed ? *feed : pickerFeeds().poses;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (showAppBar_) {
        done_ = new PickerTextAction(QStringLiteral("Done"), QColor(pickerColors::kAccent), [this]() {
            if (onPickedList_)
                onPickedList_(selection_.picked());
        });
        column->addWidget(new PickerHeaderBar(QString(), {done_}, true, this));
    }
    auto* panel = new PickerPanel(this);
    column->addWidget(panel, 1);

    items_ = new PickerItemsView(PickerItemsView::Layout::fixedGrid({450, 4, 4, 180}, false, 0), this);
    items_->setBoxFromWindowHeight(true);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new PosesPickerCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            if (!card->pos())
                return;
            selection_.setPicked(card->pos(), !card->isPicked(), offered_.size());
            selectAll_->setChecked(selection_.allSelected());
            if (!showAppBar_ && onPickedList_)
                onPickedList_(selection_.picked());
            redraw();
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) {
        const auto& pos = shown_[static_cast<std::size_t>(i)];
        static_cast<PosesPickerCard*>(w)->bind(pos, selection_.isPicked(*pos));
    });
    items_->hide();

    auto* controls = new QWidget;
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(8, 0, 8, 0);
    onlySelected_ = new PickerCheckRow(QStringLiteral("Only Selected"), [this](bool checked) {
        showOnlySelected_ = checked;
        redraw();
    }, controls);
    selectAll_ = new PickerCheckRow(QStringLiteral("Select All"), [this](bool) {
        selection_.toggleAll(offered_);
        selectAll_->setChecked(selection_.allSelected());
        if (onPickedList_)
            onPickedList_(selection_.picked());
        redraw();
    }, controls);
    row->addWidget(onlySelected_);
    row->addStretch(1);
    row->addWidget(selectAll_);

    CategorySearchBuilder<UIPos>::Options options;
    options.gridHeader = controls;
    search_ = makePickerSearch<UIPos>(
        items_, source.uiPoses,
        [this](const UIPosList& list) {
            offered_ = list;
            sortPosesByCode(offered_);
            redraw();
        },
        options, panel);
    panel->body()->addWidget(search_, 1);
}

void PosesPicker::redraw()
{
    shown_ = showOnlySelected_ ? selection_.picked() : offered_;
    items_->setItemCount(static_cast<int>(shown_.size()));
}

} // namespace olp
