/*
 * Offers points of sale as a searchable grid of cards and reports the tapped one. The search
 * passes its filtered list to a lambda, which narrows it to shown_ and sets the item count; the
 * binder then fills cards by their index in shown_. A tap hands the card's current item to
 * onPicked_, and nothing here closes the picker.
 */
#include "ui/pickers/PosPicker.h"

#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

UIPosList posPickerOffered(const UIPosList& poses, const std::optional<PosType>& posType)
{
    UIPosList out;
    for (const auto& p : poses)
        if (p && p->isActive() && (!posType || p->posType == posType))
            out.push_back(p);
    return out;
}

QStringList posPickerLines(const UIPos& pos)
{
    QStringList out;
    const QString texts[] = {pos.code, pos.title, pos.customer ? qs(pos.customer->title()) : QString(),
                             pos.customerLocation ? qs(pos.customerLocation->title()) : QString()};
    for (const auto& t : texts)
        if (!t.trimmed().isEmpty())
            out << t;
    return out;
}

// ---- the picker ------------------------------------------------------------------------

PosPickerCard::PosPickerCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    lines_ << new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, Qt::black, 600), 1, content);
    // The four labels stand in the order in which bind() lists its texts: code, title, customer,
    // customer location.
    for (int i = 0; i < 3; ++i)
        lines_ << new ShrinkToFitLabel(QString(), ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500), 1, content);
    for (auto* l : lines_)
        column->addWidget(l);
    column->addStretch(1);
    setChild(content);
}

// The view reuses cards for other items, so both the item and the visibility of all four lines are
// set on each call; a line hidden for the last item must come back. The item must not be null.
void PosPickerCard::bind(const UIPosPtr& pos)
{
    pos_ = pos;
    // Each of the four lines only when its text is there; the code line is the first.
    const QString texts[] = {pos->code, pos->title, pos->customer ? qs(pos->customer->title()) : QString(),
                             pos->customerLocation ? qs(pos->customerLocation->title()) : QString()};
    for (int i = 0; i < 4; ++i) {
        lines_[i]->setVisible(!texts[i].trimmed().isEmpty());
        lines_[i]->setText(texts[i]);
    }
}

QStringList PosPickerCard::shownLines() const
{
    QStringList out;
    // isHidden() reads the label's own flag, so the answer is right even before the card itself is
    // on screen.
    for (auto* l : lines_)
        if (!l->isHidden())
            out << l->text();
    return out;
}

PosPicker::PosPicker(OnPicked onPicked, PosPickerOptions options, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), options_(std::move(options))
{
    setObjectName(QStringLiteral("posPicker"));
    // A feed in the options takes the place of the shared one.
    const PosesPickerFeed feed = options_.feed ? *options_.feed : pickerFeeds().poses;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    column->addWidget(panel);
    if (options_.backButton)
        panel->body()->addWidget(new PickerBackButton(panel), 0, Qt::AlignLeft);
    // The grid stays a grid on phones, so the list row height of 0 is not used.
    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.6}, false, 0), this);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new PosPickerCard(parent);
        // The item is read from the card at the time of the tap, not captured here, since a reused
        // card may show another one by then.
        connect(card, &PickerCard::tapped, this, [this, card]() {
            if (onPicked_ && card->pos())
                onPicked_(card->pos());
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) { static_cast<PosPickerCard*>(w)->bind(shown_[static_cast<std::size_t>(i)]); });
    // The search shows the inner view; this object just drives it and would otherwise lie over the
    // panel as an empty child outside the layout.
    items_->hide();
    search_ = makePickerSearch<UIPos>(
        items_, feed.uiPoses,
        [this](const UIPosList& list) {
            // shown_ must be replaced before the count is set, because the binder indexes into it
            // as soon as the view binds its cards.
            shown_ = posPickerOffered(list, options_.posType);
            items_->setItemCount(static_cast<int>(shown_.size()));
        },
        {}, panel);
    panel->body()->addWidget(search_, 1);
}

} // namespace olp
