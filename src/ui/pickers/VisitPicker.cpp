/*
 * Builds the visit picker: a searchable grid of cards, one per counter report, where a tap gives
 * the report's visit to the callback. The search takes its reports from the money room feed and
 * passes each resulting list to a lambda, which stores it in shown_, reorders it and sets the
 * grid's item count. The grid makes cards through the factory and fills them through the binder,
 * which reads shown_ by index. A tap uses the report the card holds at that moment, not one fixed
 * when the card was made.
 */
#include "ui/pickers/VisitPicker.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "models/Timestamps.h"
#include "models/UIVisit.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/tags/StatusTags.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "utils/DateText.h"

namespace olp {

void sortReportsNotCountedFirst(UIDiruvurReportList& reports)
{
    // Within each group the given order stays: A counted, B not counted, C counted, D not counted
    // becomes B, D, A, C. The list must hold no null entry, as each one is dereferenced.
    std::stable_partition(reports.begin(), reports.end(),
                          [](const auto& r) { return r->state == UIDiruvurReportState::notCounted; });
}

QString visitPickerCompletedText(std::int64_t seconds)
{
    return datetext::formatMmmmDdYyyyHhmm12(localFromSeconds(seconds));
}

// ---- the picker ------------------------------------------------------------------------

VisitPickerCard::VisitPickerCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    // The lines start empty and get their texts in bind(). Each may shrink to fit its single line,
    // but not below minSize.
    auto makeLine = [content](const TextStyle& style, int minSize) {
        auto* l = new ShrinkToFitLabel(QString(), style, 1, content);
        l->setMinimumFontSize(minSize);
        return l;
    };
    auto* top = new QHBoxLayout;
    code_ = makeLine(ZizidTheme::appText(16, Qt::black, 600), 10);
    route_ = makeLine(ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500), 10);
    route_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(code_, 1);
    top->addWidget(route_, 1);
    column->addLayout(top);
    title_ = makeLine(ZizidTheme::appText(15, Qt::black, 500), 10);
    posTitle_ = makeLine(ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500), 10);
    column->addWidget(title_);
    column->addWidget(posTitle_);
    completed_ = new QLabel(content);
    completed_->setObjectName(QStringLiteral("visitCompleted"));
    ZizidTheme::appText(16, QColor(pickerColors::kSecondary), 400).applyTo(completed_);
    column->addWidget(completed_);
    auto* bagRow = new QHBoxLayout;
    auto* bagLabel = new QLabel(QStringLiteral("Bag"), content);
    ZizidTheme::appText(14, Qt::black, 500).applyTo(bagLabel);
    bag_ = new QLabel(content);
    bag_->setObjectName(QStringLiteral("visitBag"));
    bag_->setWordWrap(true);
    bag_->setAlignment(Qt::AlignRight);
    ZizidTheme::appText(14, Qt::black, 600).applyTo(bag_);
    bagRow->addWidget(bagLabel);
    bagRow->addWidget(bag_, 1);
    column->addLayout(bagRow);
    notCounted_ = new BorderedLabel(QStringLiteral("Not Counted"), QColor(pickerColors::kAccent), false, 12, 6, content);
    column->addWidget(notCounted_, 0, Qt::AlignLeft);
    // Takes up the spare height, so the lines stay together at the top, also when the label above
    // is hidden.
    column->addStretch(1);
    setChild(content);
}

void VisitPickerCard::bind(const std::shared_ptr<UIDiruvurReport>& report)
{
    report_ = report;
    const auto& visit = report->visit;
    // Every label is set on each bind, with an empty text for a missing visit or value, so nothing
    // of an earlier report stays on a card bound again. The visit may be null, the report may not.
    code_->setText(visit ? visit->posCode.value_or(QString()) : QString());
    route_->setText(visit ? visit->routeTitle() : QString());
    title_->setText(visit ? visit->title.value_or(QString()) : QString());
    posTitle_->setText(visit ? visit->posTitle.value_or(QString()) : QString());
    completed_->setText(visit && visit->completedAt ? visitPickerCompletedText(*visit->completedAt) : QString());
    bag_->setText(report->bagNumber.value_or(QString()));
    notCounted_->setVisible(report->state == UIDiruvurReportState::notCounted);
}

bool VisitPickerCard::showsNotCounted() const
{
    // isHidden() gives the flag bind() set on the label itself. isVisible() would also be false
    // while the card or one of its parents is not on screen.
    return !notCounted_->isHidden();
}

VisitPicker::VisitPicker(OnPicked onPicked, std::optional<MoneyRoomPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("visitPicker"));
    const MoneyRoomPickerFeed source = feed ? *feed : pickerFeeds().moneyRoom;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    column->addWidget(panel);
    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.1}, true, 100), this);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new VisitPickerCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            // A card not yet bound has no report; its tap is ignored and the picker stays open.
            if (!card->report())
                return;
            // The visit handed over is null when the report has none, so a callback has to allow
            // for that. Without a callback the tap still closes the picker.
            if (onPicked_)
                onPicked_(card->report()->visit);
            closeTopmost(this);
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) { static_cast<VisitPickerCard*>(w)->bind(shown_[static_cast<std::size_t>(i)]); });
    items_->hide();
    search_ = makePickerSearch<UIDiruvurReport>(
        items_, source.uiReportsForPicker,
        [this](const UIDiruvurReportList& list) {
            // The list is copied before sorting, so the one received keeps its order. The count is
            // set last because the binder indexes shown_: with a shorter old list still in place,
            // a new index could run past its end.
            shown_ = list;
            sortReportsNotCountedFirst(shown_);
            items_->setItemCount(static_cast<int>(shown_.size()));
        },
        {}, panel);
    panel->body()->addWidget(search_, 1);
}

} // namespace olp
