/*
 * Shows one history transaction as nine cells laid side by side, built entirely in rebuild() from
 * the stored record and the expanded flag. The constructor builds the cells once, and a tap on the
 * first cell flips the flag and builds them again. The transaction cell takes taps only when the
 * record can be opened, and the tap goes to a callable held by pageOpeners(). Which callable that
 * is depends on the event type, and both the check and the dispatch read it from there at the time
 * they run.
 */
#include "pages/products/product_history_log/ProductHistoryRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/products/product_history_log/HistoryCell.h"
#include "pages/products/product_history_log/HistoryRowTexts.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

QString historyLines(const QStringList& list)
{
    return list.join(QLatin1Char('\n'));
}

} // namespace

ProductHistoryRow::ProductHistoryRow(UIProductHistory row, std::shared_ptr<UIProduct> product, std::shared_ptr<UIWarehouse> warehouse,
                                     QWidget* parent)
    : QWidget(parent), row_(std::move(row)), product_(std::move(product)), warehouse_(std::move(warehouse))
{
    setObjectName(QStringLiteral("productHistoryRow"));
    rebuild();
}

// Returns the address of the slot, not its content, so a non-null result can still point to an
// empty function. opensRecord() makes that second test before anything is called.
const PageOpeners::OpenRecord* ProductHistoryRow::recordOpener() const
{
    switch (row_.eventType.type) {
    case enums::PICK_ORDER: return &pageOpeners().openPickOrder;
    case enums::INVENTORY: return &pageOpeners().openWarehouseInventory;
    default: return nullptr;
    }
}

// Needs three things to be true: a linked id of at least 1, an event type handled here, and a
// filled opener. Visits, transfers and receipts also need their record in the row, since
// tapTransaction() dereferences it.
bool ProductHistoryRow::opensRecord() const
{
    if (historytexts::linkedRecordId(row_) < 1)
        return false;
    if (const auto* open = recordOpener())
        return static_cast<bool>(*open);
    switch (row_.eventType.type) {
    case enums::VISIT:
        return row_.visit && static_cast<bool>(pageOpeners().openProductHistoryVisit);
    case enums::MOVE_INVENTORY:
        return row_.inventoryTransfer && static_cast<bool>(pageOpeners().openProductHistoryTransfer);
    case enums::RECEIPT:
        return row_.receipt && static_cast<bool>(pageOpeners().openProductHistoryReceipt);
    default:
        return false;
    }
}

void ProductHistoryRow::tapToggle()
{
    // Rows that cannot expand ignore the tap, so expanded_ only becomes true where there are lines
    // to show.
    if (!historytexts::canExpand(row_))
        return;
    expanded_ = !expanded_;
    rebuild();
}

void ProductHistoryRow::tapTransaction()
{
    // Everything below relies on this check: the opener is filled and the visit, transfer or
    // receipt it is handed is present.
    if (!opensRecord())
        return;
    // Pick orders and counts are opened by id alone, while the other kinds pass the record held in
    // the row.
    if (const auto* open = recordOpener())
        return (*open)(this, historytexts::linkedRecordId(row_));
    // Only three kinds are left at this point, so the final else is the visit.
    if (row_.eventType.type == enums::MOVE_INVENTORY)
        pageOpeners().openProductHistoryTransfer(this, *row_.inventoryTransfer, product_);
    else if (row_.eventType.type == enums::RECEIPT)
        pageOpeners().openProductHistoryReceipt(this, *row_.receipt, product_);
    else
        pageOpeners().openProductHistoryVisit(this, *row_.visit);
}

// Clears the row and builds it anew. Anything that changes expanded_ must call this, because
// height, toggle sign, package and change texts are all fixed here.
void ProductHistoryRow::rebuild()
{
    // A widget takes a new layout only after its old one is gone, so the old layout is emptied and
    // deleted first.
    if (auto* old = layout()) {
        while (auto* item = old->takeAt(0)) {
            if (auto* w = item->widget()) {
                w->hide();
                // The toggle cell's own callback leads here, so the cell may still be running its
                // handler. Deferred deletion keeps it alive until control is back in the event
                // loop, and hiding it first keeps it from showing over the new cells.
                w->deleteLater();
            }
            delete item;
        }
        delete old;
    }
    setFixedHeight(historytexts::rowHeight(row_, expanded_));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    const QColor light(ZizidTheme::kGrey100);
    const QColor white(Qt::white);
    const auto grey = QColor(ZizidTheme::kGrey600);
    const auto value = ZizidTheme::bodyText(14, 400, Qt::black);
    int column = 0;
    // Each call takes the next stretch factor from kHistoryColumnFlex, so the order of the add()
    // calls is the column order and has to match the table's header titles.
    auto add = [&](HistoryCell* cell) {
        row->addWidget(cell, kHistoryColumnFlex[column]);
        ++column;
        return cell;
    };

    auto* toggle = add(new HistoryCell(light, [this]() { tapToggle(); }));
    toggle->setObjectName(QStringLiteral("historyToggle"));
    toggle->column()->addWidget(centredHistoryLabel(expanded_ ? QStringLiteral("▾") : QStringLiteral("☰"), ZizidTheme::bodyText(16, 400, grey)));

    // Sampled once per build: the tap handler and the arrow both follow this value, so a row that
    // opens nothing shows no arrow.
    const bool opens = opensRecord();
    auto* event = add(new HistoryCell(white, opens ? std::function<void()>([this]() { tapTransaction(); }) : std::function<void()>()));
    event->setObjectName(QStringLiteral("historyTransaction"));
    auto* eventRow = new QHBoxLayout();
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->addWidget(centredHistoryLabel(row_.eventType.name, ZizidTheme::bodyText(14, 500, Qt::black)));
    const QString detail = historytexts::detailLine(row_);
    if (!detail.isEmpty()) {
        auto* detailLabel = centredHistoryLabel(detail, ZizidTheme::bodyText(12, 400, grey));
        detailLabel->setObjectName(QStringLiteral("historyDetail"));
        texts->addWidget(detailLabel);
    }
    eventRow->addLayout(texts, 1);
    if (opens) {
        auto* arrow = centredHistoryLabel(QStringLiteral("›"), ZizidTheme::bodyText(20, 400, grey));
        arrow->setObjectName(QStringLiteral("historyArrow"));
        eventRow->addWidget(arrow);
    }
    event->column()->addLayout(eventRow);

    auto* time = add(new HistoryCell(light));
    // The C locale keeps month names in English whatever the system language is, for example "Mar
    // 05, 24" above "14:07:09".
    const QLocale c = QLocale::c();
    time->column()->addWidget(centredHistoryLabel(c.toString(row_.timestamp, QStringLiteral("MMM dd, yy")), ZizidTheme::bodyText(14, 500, Qt::black)));
    time->column()->addWidget(centredHistoryLabel(c.toString(row_.timestamp, QStringLiteral("HH:mm:ss")), ZizidTheme::bodyText(10, 400, Qt::black)));

    // Package and change switch on the same flag: joined lines when open, a single package text
    // and the summed change when closed.
    const bool open = expanded_ && historytexts::canExpand(row_);
    auto* package = add(new HistoryCell(white));
    package->setObjectName(QStringLiteral("historyPackage"));
    QString packageText;
    // Without a product the cell stays, with an empty text, so the later columns keep their
    // places.
    if (product_)
        packageText = open ? historyLines(historytexts::packageLines(*product_, row_)) : historytexts::packageText(*product_, row_.skuId);
    package->column()->addWidget(centredHistoryLabel(packageText, value));

    add(new HistoryCell(light))->column()->addWidget(centredHistoryLabel(row_.ident, value));
    add(new HistoryCell(white))->column()->addWidget(centredHistoryLabel(QString::number(row_.previousAmount), value));
    auto* change = add(new HistoryCell(light));
    change->setObjectName(QStringLiteral("historyChange"));
    change->column()->addWidget(
        centredHistoryLabel(open ? historyLines(historytexts::changeLines(row_)) : QString::number(historytexts::changeSum(row_)), value));
    add(new HistoryCell(white))->column()->addWidget(centredHistoryLabel(QString::number(row_.amount), value));
    // The cell is added for inactive rows too and only the check mark is left out, which keeps the
    // column's width.
    auto* active = add(new HistoryCell(light));
    if (row_.active) {
        auto* check = centredHistoryLabel(QStringLiteral("✓"), ZizidTheme::bodyText(24, 600, QColor(ZizidTheme::kBrand)));
        check->setObjectName(QStringLiteral("historyActive"));
        active->column()->addWidget(check);
    }
}

} // namespace olp
