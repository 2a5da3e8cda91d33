/*
 * Lets the user pick price entities of one kind from a searchable list, with type chips to exclude
 * point-of-sale types when the kind is pos. EnityPickerState holds the picks, the excluded types
 * and the shown list without any widgets; the picker feeds it deliveries and search text through
 * redraw and binds cards from its result. Taps, "Select All" and chips change the state first,
 * then report the picked list, then refresh the view. In single selection a tap reports one entity
 * and closes the picker instead.
 */
#include "ui/pickers/EnityPicker.h"

#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/LazyScrollView.h"
#include "ui/ShellIcons.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/pickers/PickerSelection.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/SmallControls.h"
#include "utils/ReCase.h"

namespace olp {

std::vector<PosType> enityPickerPosTypes(const ProductPriceEntityList& entities)
{
    // The set removes duplicates; the walk over allPosTypes() below then fixes the order. Three
    // entities with two distinct types give two entries, whatever order they came in.
    std::set<PosType> present;
    for (const auto& e : entities)
        if (auto t = e.posType())
            present.insert(*t);
    std::vector<PosType> out;
    for (PosType t : allPosTypes())
        if (present.count(t))
            out.push_back(t);
    return out;
}

QString enityPickerPosTypeLabel(PosType type)
{
    return sentenceCase(valueName(type));
}

// The returned reference is to shown_, which the next call overwrites.
const ProductPriceEntityList& EnityPickerState::show(const ProductPriceEntityList& delivered, const QString& searchText)
{
    ProductPriceEntityList list;
    for (const auto& e : delivered) {
        const auto type = e.posType();
        // An entity without a type passes, whatever is excluded.
        if (!excluded_.empty() && type && excluded_.count(*type))
            continue;
        list.push_back(e);
    }
    // Only excluded types cost a pick. Entities hidden by the search text stay picked, so this
    // does not depend on the query below.
    dropExcludedPicks();
    // For example "  Cola " becomes "cola" and matches the title "Diet Cola". A query of spaces
    // only counts as no search.
    const QString query = searchText.trimmed().toLower();
    if (!query.isEmpty()) {
        ProductPriceEntityList kept;
        for (const auto& e : list)
            if (e.title.trimmed().toLower().contains(query) || e.subtitle.trimmed().toLower().contains(query))
                kept.push_back(e);
        list = std::move(kept);
    }
    // The comparison is case-sensitive, so "Zebra" comes before "apple".
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.title < b.title; });
    shown_ = std::move(list);
    return shown_;
}

bool EnityPickerState::isPicked(const ProductPriceEntity& entity) const
{
    // Compared by id, so a preselected entity matches its delivered counterpart even when other
    // fields differ.
    return containsPickedId(picked_, entity.id, [](const auto& e) { return e.id; });
}

void EnityPickerState::tap(const ProductPriceEntity& entity)
{
    togglePickedById(picked_, entity, [](const auto& e) { return e.id; });
}

void EnityPickerState::toggleAll()
{
    // The flag records the last toggle, not the actual picks: after "Select All", unpicking one
    // card leaves it set, and the next toggle clears everything. Turning it on replaces earlier
    // picks with the shown list and does not merge them.
    allPicked_ = !allPicked_;
    if (allPicked_)
        picked_ = shown_;
    else
        picked_.clear();
}

void EnityPickerState::toggleExcludedType(PosType type)
{
    // erase returns 1 when the type was excluded, which allows it again, and 0 when it was not,
    // which excludes it. Picks dropped by an exclusion do not come back when the type is allowed
    // again.
    if (!excluded_.erase(type))
        excluded_.insert(type);
    dropExcludedPicks();
}

void EnityPickerState::dropExcludedPicks()
{
    if (excluded_.empty())
        return;
    picked_.erase(std::remove_if(picked_.begin(), picked_.end(),
                                 [this](const ProductPriceEntity& e) {
                                     const auto t = e.posType();
                                     return t && excluded_.count(*t);
                                 }),
                  picked_.end());
}

// ---- the picker ------------------------------------------------------------------------


ProductPriceEntityCard::ProductPriceEntityCard(QWidget* parent) : PickerCard(parent, [] {
    ZizidCardStyle style;
    style.padding = QMargins(12, 2, 12, 2);
    return style;
}())
{
    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    title_ = new QLabel(content);
    title_->setObjectName(QStringLiteral("entityTitle"));
    ZizidTheme::appText(14, Qt::black, 600).applyTo(title_);
    subtitle_ = new QLabel(content);
    ZizidTheme::appText(12, QColor(pickerColors::kSecondary), 500).applyTo(subtitle_);
    column->addWidget(title_);
    column->addWidget(subtitle_);
    row->addLayout(column, 1);
    check_ = new QLabel(QStringLiteral("\u2713"), content);
    ZizidTheme::appText(20, QColor(pickerColors::kAccent), 700).applyTo(check_);
    row->addWidget(check_);
    setChild(content);
}

void ProductPriceEntityCard::bind(const ProductPriceEntity& entity, bool picked)
{
    // The card keeps its own copy, which the tap handler reads later.
    entity_ = entity;
    title_->setText(entity.title);
    subtitle_->setText(entity.subtitle);
    check_->setVisible(picked);
}

EnityPicker::EnityPicker(ProductPriceEntityType entityType, OnPicked onPicked, ProductPriceEntityList preselected,
                         EnityPickerOptions options, QWidget* parent)
    : QWidget(parent), type_(entityType), onPicked_(std::move(onPicked)), options_(std::move(options)), state_(std::move(preselected))
{
    setObjectName(QStringLiteral("enityPicker"));
    const PriceEntitiesPickerFeed feed = options_.feed ? *options_.feed : pickerFeeds().priceEntities;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    panel->body()->addWidget(new PickerBackButton(panel, options_.onBack), 0, Qt::AlignLeft);

    search_ = new PickerSearchField(panel);
    auto* clear = search_->addAction(shellIcons::icon(QStringLiteral("clear"), QColor(pickerColors::kSecondary)), QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("entitySearchClear"));
    connect(clear, &QAction::triggered, this, [this]() {
        search_->clear();
        search_->clearFocus();
        // clear() already redraws through textChanged when there was text; this call also covers a
        // field that was empty.
        redraw();
    });
    connect(search_, &QLineEdit::textChanged, this, [this]() { redraw(); });
    panel->body()->addWidget(search_);

    if (type_ == ProductPriceEntityType::pos) {
        typeChips_ = new QWidget;
        new FlowLayout(typeChips_, 8);
        ZizidCardStyle frame;
        typeCard_ = new ZizidCard(typeChips_, frame, panel);
        // Stays hidden until a delivery contains at least one type.
        typeCard_->hide();
        panel->body()->addWidget(typeCard_);
        // A delivery here touches only the chips and their card, both of which exist by now, so
        // this can be set up before the list is built.
        subscriptions_ += feed.productPriceEntitiesByType(type_).listen([this](const ProductPriceEntityList& list) {
            types_ = enityPickerPosTypes(list);
            showTypeChips();
        });
    }
    if (!options_.singleSelection) {
        selectAll_ = new PickerChip(QStringLiteral("Select All"), true, panel);
        selectAll_->setObjectName(QStringLiteral("entitySelectAll"));
        connect(selectAll_, &QPushButton::clicked, this, [this]() {
            state_.toggleAll();
            // The text names what the next click will do, so it is set after the toggle.
            selectAll_->setText(state_.allPicked() ? QStringLiteral("Deselect All ") : QStringLiteral("Select All"));
            if (onPicked_)
                onPicked_(state_.picked());
            redraw();
        });
        panel->body()->addWidget(selectAll_, 0, Qt::AlignLeft);
    }

    items_ = new PickerItemsView(PickerItemsView::Layout::list(44, 2), panel);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new ProductPriceEntityCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            // Copied because the callback or the closing may rebind or destroy the card that holds
            // it.
            const ProductPriceEntity entity = card->entity();
            if (options_.singleSelection) {
                auto callback = onPicked_;
                if (callback)
                    callback({entity});
                closeTopmost(this);
                return;
            }
            state_.tap(entity);
            if (onPicked_)
                onPicked_(state_.picked());
            // A tap changes marks but not which entities are shown, so binding the cards again is
            // enough and no new filtering or sorting is needed.
            items_->rebind();
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) {
        const auto& entity = state_.shown()[static_cast<std::size_t>(i)];
        static_cast<ProductPriceEntityCard*>(w)->bind(entity, state_.isPicked(entity));
    });
    items_->showLoading();
    panel->body()->addWidget(items_, 1);

    toTop_ = new ToTopButton([this]() {
        auto* bar = items_->view()->verticalScrollBar();
        auto* scroll = new QPropertyAnimation(bar, "value", bar);
        scroll->setDuration(300);
        scroll->setEasingCurve(QEasingCurve::InCubic);
        scroll->setStartValue(bar->value());
        scroll->setEndValue(0);
        // The animation deletes itself when it ends, so each click can start a fresh one from the
        // current position.
        scroll->start(QAbstractAnimation::DeleteWhenStopped);
    }, this);
    toTop_->raise();

    // Comes after the search field and the list exist, because a delivery runs redraw, which uses
    // both.
    subscriptions_ += feed.productPriceEntitiesByType(type_).listen([this](const ProductPriceEntityList& list) {
        delivered_ = list;
        redraw();
    });
}

void EnityPicker::redraw()
{
    // Before the first delivery the loading display stays. An empty delivered list is a different
    // case: it goes on and sets the count to 0.
    if (!delivered_)
        return;
    state_.show(*delivered_, search_->text());
    items_->setItemCount(static_cast<int>(state_.shown().size()));
}

void EnityPicker::showTypeChips()
{
    if (!typeChips_)
        return;
    auto* flow = typeChips_->layout();
    // takeAt hands over the layout item but not its widget, so both need deleting. The chip uses
    // deleteLater because this can run inside that very chip's click handler.
    while (auto* item = flow->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    typeCard_->setVisible(!types_.empty());
    for (PosType type : types_) {
        const bool excluded = state_.excludedTypes().count(type) > 0;
        // A chip is lit while its type is allowed, so the chips start lit.
        auto* chip = new PickerChip(enityPickerPosTypeLabel(type), !excluded, typeChips_);
        connect(chip, &QPushButton::clicked, this, [this, type]() {
            state_.toggleExcludedType(type);
            // Reported because excluding a type may have dropped picks; the report goes out even
            // when the list is unchanged.
            if (onPicked_)
                onPicked_(state_.picked());
            redraw();
            showTypeChips();
        });
        flow->addWidget(chip);
    }
}

void EnityPicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize hint = toTop_->sizeHint();
    // The button is in no layout, so it is placed by hand 16 pixels from the right and bottom
    // edges. In a 400 by 600 picker, a 48 by 48 button lands at 336, 536.
    toTop_->setGeometry(width() - hint.width() - 16, height() - hint.height() - 16, hint.width(), hint.height());
    toTop_->raise();
}

} // namespace olp
