/*
 * Builds the widgets for the figures, SKUs, chips and activity from the texts that the stock
 * product rules prepare. The free functions return a new widget without a parent, or null where a
 * section has nothing to show, so the caller must check the result and place it in a parent that
 * will own it. The activity section copies its texts while it is constructed and never refilters
 * itself. A choice in its switcher only reaches the callback, and a new section has to be built to
 * show another kind.
 */
#include "pages/products/StockProductSections.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "pages/products/SkuDefaultForItem.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/SegmentedControl.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

namespace {

TextStyle stockHeaderStyle()
{
    return ZizidTheme::bodyText(13, 600, QColor(ZizidTheme::kGrey700));
}

TextStyle stockCellStyle()
{
    return ZizidTheme::bodyText(14, 400, Qt::black);
}

QFrame* stockRule()
{
    auto* line = new QFrame();
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #E0E0E0;"));
    return line;
}

QLabel* stockCell(const QString& text, const TextStyle& style)
{
    auto* l = ZizidTheme::label(text, style);
    // Wrapping lets a long text grow downwards instead of widening its column, and the mouse can
    // select the text for copying.
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

namespace stocksections {

QWidget* figures(const std::vector<std::vector<stockproduct::Figure>>& columns)
{
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("stockFigures"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    const auto value = ZizidTheme::bodyText(16, 600, Qt::black);
    const auto label = ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey700));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        auto* column = new QVBoxLayout();
        column->setSpacing(10);
        for (const auto& figure : columns[c]) {
            auto* pair = new QVBoxLayout();
            pair->setSpacing(0);
            auto* v = stockCell(figure.value, value);
            v->setObjectName(QStringLiteral("figureValue"));
            // All values share one object name, so this property is what tells them apart when a
            // value is looked up by its label.
            v->setProperty("figureLabel", figure.label);
            // A blank value still takes up this height, so its label stays level with those in the
            // neighbouring columns.
            v->setMinimumHeight(20);
            pair->addWidget(v);
            pair->addWidget(ZizidTheme::label(figure.label, label));
            column->addLayout(pair);
        }
        // The stretch takes the spare height, which keeps the pairs at the top when another column
        // is taller.
        column->addStretch(1);
        // The labels get the box as their parent only here, when the finished column joins a
        // layout that already belongs to it.
        grid->addLayout(column, 0, static_cast<int>(c));
        grid->setColumnStretch(static_cast<int>(c), 1);
    }
    return box;
}

QWidget* skus(const UIProduct& product)
{
    // This looks at the product's whole list, while the rows below come from the filtered one. An
    // active product with only inactive SKUs gets the header without rows.
    if (product.skus.empty())
        return nullptr;
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("stockSkus"));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(6);
    auto* header = new QGridLayout();
    const QStringList titles{QStringLiteral("Unit of Measure"), QStringLiteral("Conversion Factor"), QStringLiteral("Barcodes"), QStringLiteral("Price")};
    // The header and every row are separate grids that know nothing of each other's widths. Using
    // the same stretch factors, 1, 1, 1 and 2, is what keeps their columns roughly aligned.
    const auto stretchOf = [](int column) { return column == 3 ? 2 : 1; };
    for (int i = 0; i < titles.size(); ++i) {
        header->addWidget(stockCell(titles[i], stockHeaderStyle()), 0, i);
        header->setColumnStretch(i, stretchOf(i));
    }
    col->addLayout(header);
    col->addWidget(stockRule());
    for (const auto& row : stockproduct::skuRows(product)) {
        auto* line = new QGridLayout();
        line->addWidget(stockCell(row.unitOfMeasure, stockCellStyle()), 0, 0);
        line->addWidget(stockCell(row.conversionFactor, stockCellStyle()), 0, 1);
        auto* codes = new QVBoxLayout();
        codes->setSpacing(0);
        // The list holds at least the "No Barcode" text, so this cell is never left without a
        // label.
        for (const auto& code : row.barcodes) {
            auto* l = new ShrinkToFitLabel(code, stockCellStyle(), 1);
            l->setObjectName(QStringLiteral("skuBarcode"));
            codes->addWidget(l);
        }
        line->addLayout(codes, 0, 2);
        line->addWidget(stockCell(row.price, stockCellStyle()), 0, 3);
        for (int i = 0; i < 4; ++i)
            line->setColumnStretch(i, stretchOf(i));
        col->addLayout(line);
        // The dereference relies on skuRows having dropped null SKUs.
        col->addWidget(new SkuDefaultForItem(*row.sku));
        col->addWidget(stockRule());
    }
    return box;
}

QWidget* chips(const QString& label, const QStringList& texts, const QString& name)
{
    if (texts.isEmpty())
        return nullptr;
    auto* box = new QWidget();
    // The object name comes from the caller because the same function builds several sections,
    // which are told apart by it.
    box->setObjectName(name);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(15, 600, Qt::black)));
    auto* wrap = new QWidget();
    auto* flow = new FlowLayout(wrap, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const auto& text : texts) {
        auto* chip = ZizidTheme::label(text, ZizidTheme::bodyText(13, 500, Qt::black));
        chip->setObjectName(QStringLiteral("stockChip"));
        // The selector matches the object name set just above. If one is renamed without the
        // other, the chip loses its background and border.
        chip->setStyleSheet(QStringLiteral("QLabel#stockChip { background: #EEEEEE; border: 1px solid #BDBDBD; border-radius: 12px; padding: 3px 10px; }"));
        flow->addWidget(chip);
    }
    col->addWidget(wrap);
    return box;
}

} // namespace stocksections

StockActivitySection::StockActivitySection(const std::vector<stockproduct::UIProductStockActivity>& rows, std::optional<int> representation,
                                           std::function<void(int)> onChoose, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("stockActivity"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(8);
    const auto choices = stockproduct::activityChoices(rows);
    QStringList labels;
    for (const auto& c : choices)
        labels << c.label;
    // The callback gets a representation, not the switcher's position: with only receipts present,
    // position 1 is reported as 2. The choices are captured by copy because the local list is gone
    // once the constructor returns. An empty callback or a position outside the list, such as -1,
    // is ignored.
    switcher_ = new SegmentedControl(labels, stockproduct::chosenPosition(choices, representation), [choices, onChoose](int at) {
        if (onChoose && at >= 0 && at < static_cast<int>(choices.size()))
            onChoose(choices[static_cast<std::size_t>(at)].representation);
    });
    switcher_->setObjectName(QStringLiteral("activitySwitcher"));
    col->addWidget(switcher_, 0, Qt::AlignLeft);

    header_ = stockproduct::activityHeader(representation);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    // Notes is the last column for every kind, whether there are four, five or six, so its index
    // is taken from the header's size. It gets twice the stretch for its longer text.
    const int notes = static_cast<int>(header_.size()) - 1;
    for (int i = 0; i < header_.size(); ++i) {
        grid->addWidget(stockCell(header_[i], stockHeaderStyle()), 0, i, Qt::AlignTop);
        grid->setColumnStretch(i, i == notes ? 2 : 1);
    }
    // Grid row 0 holds the header.
    int at = 1;
    for (const auto& row : stockproduct::shownActivities(rows, representation)) {
        rows_.push_back(stockproduct::activityCells(row, representation));
        // The reference is used only until the next row is added, since growing the vector may
        // move its elements.
        const auto& cells = rows_.back();
        for (int i = 0; i < cells.size(); ++i)
            grid->addWidget(stockCell(cells[i], stockCellStyle()), at, i, Qt::AlignTop);
        ++at;
    }
    col->addLayout(grid);
}

} // namespace olp
