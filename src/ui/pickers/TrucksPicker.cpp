/*
 * Lets the user pick a truck from the feed or create one in an editor pushed on the navigator. A
 * tapped card calls the callback and closes the picker at once. The creation path runs from
 * addTruck() to editorDone(), which validates, uploads, calls the callback and closes editor and
 * picker when its future settles. editor_ and saving_ keep a second editor or a second upload from
 * starting meanwhile.
 */
#include "ui/pickers/TrucksPicker.h"

#include <QVBoxLayout>

#include "models/UITruck.h"
#include "ui/Navigator.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

TruckCard::TruckCard(QWidget* parent) : PickerCard(parent)
{
    code_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, Qt::black, 700), 1, this);
    code_->setObjectName(QStringLiteral("truckCode"));
    setChild(code_);
}

void TruckCard::bind(const std::shared_ptr<UITruck>& truck)
{
    truck_ = truck;
    code_->setText(truck->code);
}

TrucksPicker::OnPicked TrucksPicker::sync(std::function<void(const std::shared_ptr<UITruck>&)> onPicked)
{
    // An empty callback stays empty, so the later checks of onPicked_ still see that there is
    // nothing to call; a wrapper around it would test as set and throw when called.
    if (!onPicked)
        return {};
    return [onPicked](const std::shared_ptr<UITruck>& truck) {
        onPicked(truck);
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    };
}

TrucksPicker::TrucksPicker(OnPicked onPicked, std::optional<TrucksPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), feed_(feed ? *feed : pickerFeeds().trucks)
{
    setObjectName(QStringLiteral("trucksPicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QList<QWidget*> actions;
    if (feed_.editTruckPage) {
        addTruck_ = new PickerTextAction(QStringLiteral("Add Truck"), QColor(pickerColors::kAccent), [this]() { addTruck(); });
        actions << addTruck_;
    }
    column->addWidget(new PickerHeaderBar(QString(), actions, true, this));
    auto* panel = new PickerPanel(this);
    column->addWidget(panel, 1);

    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.6}, true, 72, QMargins(8, 8, 8, 8)), this);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new TruckCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            if (!onPicked_ || !card->truck())
                return;
            onPicked_(card->truck()); // not waited for
            closeTopmost(this);
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) { static_cast<TruckCard*>(w)->bind(shown_[static_cast<std::size_t>(i)]); });
    items_->hide();
    search_ = makePickerSearch<UITruck>(
        items_, feed_.allTrucks,
        [this](const UITruckList& list) {
            shown_ = list;
            items_->setItemCount(static_cast<int>(shown_.size()));
        },
        {}, panel);
    panel->body()->addWidget(search_, 1);
}

void TrucksPicker::addTruck()
{
    Navigator* navigator = Navigator::of(this);
    // editor_ is a QPointer and turns null when the editor is destroyed, so the button works again
    // once the editor is gone.
    if (!navigator || !feed_.editTruckPage || editor_)
        return;
    feed_.createTruck();
    QWidget* editor = feed_.editTruckPage([this]() { editorDone(); });
    if (!editor)
        return;
    editor_ = editor;
    navigator->push(editor);
}

void TrucksPicker::editorDone()
{
    // saving_ is tested first, so a repeated "Done" during an upload neither validates nor uploads
    // again.
    if (saving_ || !feed_.validateTruck())
        return;
    saving_ = true;
    // The upload can finish after the picker is destroyed; the handlers then find a null pointer
    // and do nothing.
    QPointer<TrucksPicker> self(this);
    feed_.uploadTruck().then(
        [self](bool saved) {
            if (!self)
                return;
            if (!saved) {
                // The backend client reported the failure; the editor keeps what was entered.
                self->saving_ = false;
                return;
            }
            const auto truck = self->feed_.validatedTruck();
            auto finish = [self]() {
                if (!self)
                    return;
                // saving_ stays true until the callback's future settles, so "Done" remains
                // blocked during that wait too.
                self->saving_ = false;
                if (self->editor_)
                    closeTopmost(self->editor_);
                closeTopmost(self);
            };
            // Both outcomes lead to finish(), so a callback that fails still closes the two pages;
            // the truck is already saved by then.
            if (self->onPicked_ && truck)
                self->onPicked_(truck).then([finish](const rx::Unit&) { finish(); }, [finish](const rx::Error&) { finish(); });
            else
                finish();
        },
        [self](const rx::Error&) {
            if (self)
                self->saving_ = false;
        });
}

} // namespace olp
