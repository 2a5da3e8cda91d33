/*
 * Shows tax areas as cards in a searchable grid and gives the tapped area to the callback. The
 * search delivers lists into shown_, the binder passes entries to UITaxAreaCard::bind(), and the
 * card sets its texts through taxAreaCard() and taxLevelLabel(). The level label is built anew on
 * each bind, while the other labels are reused.
 */
#include "ui/pickers/UITaxAreaPicker.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/pickers/PickerSearchBody.h"
#include "ui/pickers/TaxPickerRules.h"
#include "ui/tags/StatusTags.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

UITaxAreaCard::UITaxAreaCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    code_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(18, Qt::black, 600), 1, content);
    description_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500), 1, content);
    region_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(14, QColor(0, 0, 0, 138), 600), 1, content);
    column->addWidget(code_);
    column->addWidget(description_);
    column->addWidget(region_);
    column->addStretch(1);
    levelHolder_ = new QWidget(content);
    auto* levelRow = new QHBoxLayout(levelHolder_);
    levelRow->setContentsMargins(0, 0, 0, 0);
    // The stretch fills the row after the label that taxLevelLabel() inserts at index 0, which
    // keeps the label at the start of the row.
    levelRow->addStretch(1);
    column->addWidget(levelHolder_);
    setChild(content);
}

void UITaxAreaCard::bind(const UITaxAreaPtr& area)
{
    area_ = area;
    taxAreaCard(*area);
}

void UITaxAreaCard::taxAreaCard(const UITaxArea& area)
{
    // Empty texts are hidden so that they take no row in the column; setting the visibility on
    // each bind brings the row back for an area that has the text.
    code_->setVisible(!area.code.isEmpty());
    code_->setText(area.code);
    description_->setVisible(!area.description.isEmpty());
    description_->setText(area.description);
    region_->setText(taxAreaRegionLine(area));
    // The olp:: prefix is needed: inside the class the plain name finds the member function, which
    // takes a string and not a tax type.
    taxLevelLabel(olp::taxLevelLabel(area.taxType));
}

void UITaxAreaCard::taxLevelLabel(const QString& text)
{
    // Deleting a widget also takes it out of its layout, and deleting null on the first bind does
    // nothing.
    delete level_;
    level_ = new BorderedLabel(text, QColor(pickerColors::kAccent), false, 12, 6, levelHolder_);
    static_cast<QHBoxLayout*>(levelHolder_->layout())->insertWidget(0, level_);
}

QStringList UITaxAreaCard::shownTexts() const
{
    QStringList out;
    // isHidden() tells whether the label itself was hidden; isVisible() would also be false while
    // the card or its window is not shown.
    for (auto* l : {code_, description_, region_})
        if (!l->isHidden())
            out << l->text();
    if (level_)
        out << level_->text();
    return out;
}

UITaxAreaPicker::UITaxAreaPicker(OnPicked onPicked, std::optional<TaxesPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("uiTaxAreaPicker"));
    const TaxesPickerFeed source = feed ? *feed : pickerFeeds().taxes;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new PickerHeaderBar(QString(), {}, true, this));
    auto* panel = new PickerPanel(this);
    column->addWidget(panel, 1);
    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.6}, true, 130), this);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new UITaxAreaCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            if (onPicked_ && card->area())
                onPicked_(card->area());
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) { static_cast<UITaxAreaCard*>(w)->bind(shown_[static_cast<std::size_t>(i)]); });
    items_->hide();
    search_ = makePickerSearch<UITaxArea>(
        items_, source.uiTaxAreas,
        [this](const UITaxAreaList& list) {
            shown_ = list;
            items_->setItemCount(static_cast<int>(shown_.size()));
        },
        {}, panel);
    panel->body()->addWidget(search_, 1);
}

} // namespace olp
