/*
 * Edits the quantities of one product's count lines on copies taken at construction. The
 * constructor sorts the copies and builds one field for each, so copies_ and fields_ run in
 * parallel and must keep the same order and length. Each change of an enabled field runs update(),
 * which checks all the rows together and hands the result to the owner's handler. The page saves
 * nothing itself: what the handler last received is what the owner can save.
 */
#include "pages/warehouses/WarehouseCurrentInventoryEditPage.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehouseInventoryRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

QLabel* editorCell(const QString& text, int weight = 400)
{
    auto* l = ZizidTheme::label(text, ZizidTheme::bodyText(14, weight, Qt::black));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

} // namespace

WarehouseCurrentInventoryEditPage::WarehouseCurrentInventoryEditPage(const std::vector<UIWarehouseInventoryItemPtr>& lines, OnChange onChange,
                                                                     QWidget* parent)
    : QWidget(parent), copies_(warehouseinventory::copyLines(lines)), onChange_(std::move(onChange))
{
    setObjectName(QStringLiteral("countLineEditor"));
    // The order has to be settled before the rows are built, since a field belongs to its line by
    // position alone. Lines without an id count as id 0 and so come before positive ids; the
    // stable sort keeps lines with equal ids in their given order.
    std::stable_sort(copies_.begin(), copies_.end(),
                     [](const UIWarehouseInventoryItemPtr& a, const UIWarehouseInventoryItemPtr& b) { return a->id.value_or(0) < b->id.value_or(0); });
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(0);
    error_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 500, QColor(0xFFDB2800)));
    error_->setObjectName(QStringLiteral("countLineError"));
    error_->setFixedHeight(35);
    col->addWidget(error_);

    auto* header = new QWidget();
    header->setFixedHeight(42);
    auto* hrow = new QHBoxLayout(header);
    hrow->setContentsMargins(0, 0, 0, 0);
    // The stretch factors 2, 2, 2 and 3 are repeated in each row below; change them together or
    // the headings drift away from their columns.
    hrow->addWidget(editorCell(QStringLiteral("User"), 700), 2);
    hrow->addWidget(editorCell(QStringLiteral("Unit Of Measure"), 700), 2);
    hrow->addWidget(editorCell(QStringLiteral("Conversion Factor"), 700), 2);
    hrow->addWidget(editorCell(QStringLiteral("Quantity"), 700), 3);
    col->addWidget(header);

    auto* list = new QWidget();
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    for (const auto& line : copies_) {
        auto* row = new QWidget();
        row->setFixedHeight(55);
        auto* r = new QHBoxLayout(row);
        r->setContentsMargins(0, 0, 0, 0);
        r->addWidget(editorCell(warehouseinventory::lineUserLabel(*line)), 2);
        r->addWidget(editorCell(line->sku ? QString::fromStdString(line->sku->unit_of_measure()) : QString()), 2);
        r->addWidget(editorCell(line->sku ? QString::number(line->sku->conversion_factor()) : QString()), 2);
        auto* field = new QLineEdit();
        field->setObjectName(QStringLiteral("countLineQuantity"));
        field->setPlaceholderText(QStringLiteral("Quantity"));
        field->setAlignment(Qt::AlignCenter);
        field->setFixedHeight(52);
        // A corrected amount wins over the one first counted: amount 5 with override 7 shows 7. An
        // override of 0 also counts as set, because the test is for presence and not for the
        // value.
        const auto quantity = line->amountOverride ? line->amountOverride : line->amount;
        field->setText(quantity ? QString::number(*quantity) : QStringLiteral("Canceled Count"));
        if (!line->amount) {
            // A canceled count cannot be edited.
            field->setEnabled(false);
            field->setStyleSheet(QStringLiteral("QLineEdit { background: #DB2800; color: white; border: 1px solid #9E9E9E; font-size: 14px; font-weight: 500; }"));
        } else {
            field->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #9E9E9E; font-size: 14px; font-weight: 500; }"));
            // Connected after setText() above, so filling the fields does not report a change; the
            // handler first hears from the editor when a text really changes.
            connect(field, &QLineEdit::textChanged, this, [this]() { update(); });
        }
        r->addWidget(field, 3);
        // Disabled fields are kept too, so that index i here still means line i of copies_.
        fields_.push_back(field);
        rows->addWidget(row);
    }
    rows->addStretch(1);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    col->addWidget(scroll, 1);
}

// Gives null for a row outside the list, so callers must test the result.
QLineEdit* WarehouseCurrentInventoryEditPage::field(int row) const
{
    return row >= 0 && row < static_cast<int>(fields_.size()) ? fields_[static_cast<std::size_t>(row)] : nullptr;
}

// Hides QWidget::update() within this class: a plain update() call here checks the fields and does
// not ask for a repaint.
void WarehouseCurrentInventoryEditPage::update()
{
    std::vector<QString> texts;
    for (auto* f : fields_)
        texts.push_back(f->text());
    // Texts are passed for all rows, canceled ones included, because they are matched to the
    // copies by position.
    const auto edited = warehouseinventory::editedLines(copies_, texts);
    invalid_ = !edited;
    error_->setText(invalid_ ? QStringLiteral("One of Sku has wrong quantity value") : QString());
    // The handler is called for invalid input as well, with an empty optional, so the owner drops
    // the last good lines instead of saving them.
    if (onChange_)
        onChange_(edited);
}

} // namespace olp
