/*
 * Lays out a tax or a tax rule as rows of caption and value in a two-column grid. Both cards build
 * their grid and rows with the same two helpers, keep the value labels so the shown texts can be
 * read back, and forward the base card's tapped signal to the callback with the stored record. The
 * values are written once, in the constructor.
 */
#include "ui/cards/TaxCards.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// One caption-and-value line of a tax card; returns the value's label.
QLabel* addTaxCardLine(QGridLayout* grid, int row, const QString& caption, const QString& value, double valueSize)
{
    // Works only on a grid that already belongs to a widget, as one from taxCardGrid does; the
    // labels are parented to that widget.
    auto* parent = grid->parentWidget();
    grid->addWidget(ZizidTheme::label(caption, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey700)), parent), row, 0,
                    Qt::AlignLeft | Qt::AlignVCenter);
    auto* shown = ZizidTheme::label(value, ZizidTheme::bodyText(valueSize, 600, Qt::black), parent);
    shown->setMinimumWidth(0);
    grid->addWidget(shown, row, 1, Qt::AlignVCenter);
    return shown;
}

// Constructing the layout with the widget installs it there, so the widget owns the grid. Column 1
// takes the spare width and the captions keep theirs.
QGridLayout* taxCardGrid(QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    return grid;
}

} // namespace

TaxCard::TaxCard(UITaxPtr tax, OnTap onTap, QWidget* parent) : PickerCard(parent), tax_(std::move(tax))
{
    setObjectName(QStringLiteral("taxCard"));
    auto* content = new QWidget(this);
    auto* grid = taxCardGrid(content);
    // A null tax still builds both rows, with empty values, so the label pointers are set in every
    // case.
    code_ = addTaxCardLine(grid, 0, QStringLiteral("Code: "), tax_ ? tax_->code : QString(), 16);
    description_ = addTaxCardLine(grid, 1, QStringLiteral("Description: "), tax_ ? tax_->description : QString(), 14);
    // A description can be long, so it wraps onto more lines instead of widening the card.
    description_->setWordWrap(true);
    setChild(content);
    // The callback is moved into the connection and isn't kept elsewhere. The record is checked at
    // tap time, so a card without a tax ignores taps.
    connect(this, &PickerCard::tapped, this, [this, onTap = std::move(onTap)]() {
        if (onTap && tax_)
            onTap(tax_);
    });
}

QStringList TaxCard::shownValues() const
{
    return {code_->text(), description_->text()};
}

TaxItemCard::TaxItemCard(UITaxItemPtr item, OnTap onTap, QWidget* parent) : PickerCard(parent), item_(std::move(item))
{
    setObjectName(QStringLiteral("taxItemCard"));
    auto* content = new QWidget(this);
    auto* grid = taxCardGrid(content);
    // The rate is text already and is shown as it stands, without number formatting.
    rate_ = addTaxCardLine(grid, 0, QStringLiteral("Rate: "), item_ ? item_->rate : QString(), 16);
    saleType_ = addTaxCardLine(grid, 1, QStringLiteral("Sale type: "), item_ ? item_->saleType : QString(), 14);
    ruleType_ = addTaxCardLine(grid, 2, QStringLiteral("Rule type: "), item_ ? item_->taxType : QString(), 14);
    setChild(content);
    connect(this, &PickerCard::tapped, this, [this, onTap = std::move(onTap)]() {
        if (onTap && item_)
            onTap(item_);
    });
}

// The order follows the grid rows: rate, sale type, rule type.
QStringList TaxItemCard::shownValues() const
{
    return {rate_->text(), saleType_->text(), ruleType_->text()};
}

} // namespace olp
