#include "pages/products/product_history_log/ProductHistoryTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/products/product_history_log/HistoryRowTexts.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// Flex weights of the nine columns; the header and the rows share them.
constexpr int kFlex[] = {1, 4, 2, 2, 2, 2, 2, 2, 1};
const char* const kTitles[] = {"", "Transaction", "Transaction Time", "Package", "Position", "Before", "Transaction", "After", "Active"};

// A flat cell with its content centred; a tap runs the callback when there is one.
class HistoryCell : public QWidget {
public:
    HistoryCell(QColor background, std::function<void()> onTap = {}, QWidget* parent = nullptr)
        : QWidget(parent), onTap_(std::move(onTap))
    {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, background);
        setPalette(pal);
        column_ = new QVBoxLayout(this);
        column_->setContentsMargins(4, 2, 4, 2);
        column_->setSpacing(4);
        column_->setAlignment(Qt::AlignCenter);
        if (onTap_)
            setCursor(Qt::PointingHandCursor);
    }
    QVBoxLayout* column() const { return column_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (onTap_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_();
    }

private:
    std::function<void()> onTap_;
    QVBoxLayout* column_ = nullptr;
};

QLabel* centred(const QString& text, const TextStyle& style)
{
    auto* label = ZizidTheme::label(text, style);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString lines(const QStringList& list)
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

const PageOpeners::OpenRecord* ProductHistoryRow::recordOpener() const
{
    switch (row_.eventType.type) {
    case enums::PICK_ORDER: return &pageOpeners().openPickOrder;
    case enums::INVENTORY: return &pageOpeners().openWarehouseInventory;
    default: return nullptr;
    }
}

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
    if (!historytexts::canExpand(row_))
        return;
    expanded_ = !expanded_;
    rebuild();
}

void ProductHistoryRow::tapTransaction()
{
    if (!opensRecord())
        return;
    if (const auto* open = recordOpener())
        return (*open)(this, historytexts::linkedRecordId(row_));
    if (row_.eventType.type == enums::MOVE_INVENTORY)
        pageOpeners().openProductHistoryTransfer(this, *row_.inventoryTransfer, product_);
    else if (row_.eventType.type == enums::RECEIPT)
        pageOpeners().openProductHistoryReceipt(this, *row_.receipt, product_);
    else
        pageOpeners().openProductHistoryVisit(this, *row_.visit);
}

void ProductHistoryRow::rebuild()
{
    if (auto* old = layout()) {
        while (auto* item = old->takeAt(0)) {
            if (auto* w = item->widget()) {
                w->hide();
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
    auto add = [&](HistoryCell* cell) {
        row->addWidget(cell, kFlex[column]);
        ++column;
        return cell;
    };

    auto* toggle = add(new HistoryCell(light, [this]() { tapToggle(); }));
    toggle->setObjectName(QStringLiteral("historyToggle"));
    toggle->column()->addWidget(centred(expanded_ ? QStringLiteral("▾") : QStringLiteral("☰"), ZizidTheme::bodyText(16, 400, grey)));

    const bool opens = opensRecord();
    auto* event = add(new HistoryCell(white, opens ? std::function<void()>([this]() { tapTransaction(); }) : std::function<void()>()));
    event->setObjectName(QStringLiteral("historyTransaction"));
    auto* eventRow = new QHBoxLayout();
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->addWidget(centred(row_.eventType.name, ZizidTheme::bodyText(14, 500, Qt::black)));
    const QString detail = historytexts::detailLine(row_);
    if (!detail.isEmpty()) {
        auto* detailLabel = centred(detail, ZizidTheme::bodyText(12, 400, grey));
        detailLabel->setObjectName(QStringLiteral("historyDetail"));
        texts->addWidget(detailLabel);
    }
    eventRow->addLayout(texts, 1);
    if (opens) {
        auto* arrow = centred(QStringLiteral("›"), ZizidTheme::bodyText(20, 400, grey));
        arrow->setObjectName(QStringLiteral("historyArrow"));
        eventRow->addWidget(arrow);
    }
    event->column()->addLayout(eventRow);

    auto* time = add(new HistoryCell(light));
    const QLocale c = QLocale::c();
    time->column()->addWidget(centred(c.toString(row_.timestamp, QStringLiteral("MMM dd, yy")), ZizidTheme::bodyText(14, 500, Qt::black)));
    time->column()->addWidget(centred(c.toString(row_.timestamp, QStringLiteral("HH:mm:ss")), ZizidTheme::bodyText(10, 400, Qt::black)));

    const bool open = expanded_ && historytexts::canExpand(row_);
    auto* package = add(new HistoryCell(white));
    package->setObjectName(QStringLiteral("historyPackage"));
    QString packageText;
    if (product_)
        packageText = open ? lines(historytexts::packageLines(*product_, row_)) : historytexts::packageText(*product_, row_.skuId);
    package->column()->addWidget(centred(packageText, value));

    add(new HistoryCell(light))->column()->addWidget(centred(row_.ident, value));
    add(new HistoryCell(white))->column()->addWidget(centred(QString::number(row_.previousAmount), value));
    auto* change = add(new HistoryCell(light));
    change->setObjectName(QStringLiteral("historyChange"));
    change->column()->addWidget(
        centred(open ? lines(historytexts::changeLines(row_)) : QString::number(historytexts::changeSum(row_)), value));
    add(new HistoryCell(white))->column()->addWidget(centred(QString::number(row_.amount), value));
    auto* active = add(new HistoryCell(light));
    if (row_.active) {
        auto* check = centred(QStringLiteral("✓"), ZizidTheme::bodyText(24, 600, QColor(ZizidTheme::kBrand)));
        check->setObjectName(QStringLiteral("historyActive"));
        active->column()->addWidget(check);
    }
}

ProductHistoryTable::ProductHistoryTable(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("productHistoryTable"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(2);
    auto* header = new QWidget();
    header->setFixedHeight(45);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(1);
    for (int i = 0; i < 9; ++i) {
        auto* cell = new HistoryCell(QColor(ZizidTheme::kGrey200));
        cell->column()->addWidget(centred(QString::fromLatin1(kTitles[i]), ZizidTheme::bodyText(13, 600, Qt::black)));
        headerRow->addWidget(cell, kFlex[i]);
    }
    column->addWidget(header);
    scroll_ = new QScrollArea();
    scroll_->setObjectName(QStringLiteral("productHistoryScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget();
    list_ = new QVBoxLayout(body);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(2);
    list_->addStretch(1);
    scroll_->setWidget(body);
    column->addWidget(scroll_, 1);
}

void ProductHistoryTable::setRows(const std::vector<UIProductHistory>& rows, const std::shared_ptr<UIProduct>& product,
                                  const std::shared_ptr<UIWarehouse>& warehouse)
{
    for (auto* r : rows_) {
        list_->removeWidget(r);
        r->hide();
        r->deleteLater();
    }
    rows_.clear();
    int at = 0;
    for (const auto& r : rows) {
        auto* row = new ProductHistoryRow(r, product, warehouse);
        list_->insertWidget(at++, row);
        rows_.push_back(row);
    }
}

} // namespace olp
