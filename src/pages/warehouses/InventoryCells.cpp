/*
 * Makes the cells, rows, titles and buttons from which inventory tables are put together. Most
 * cell functions return an item holding a builder that creates the widget when the table asks for
 * it, so the builders capture their data by value. Their content sits in a shared box that fills
 * the cell and carries the highlight. Taps and sorting are handed to the caller's callbacks;
 * ViewSwitcher is the one piece that keeps state, namely its chosen segment.
 */
#include "pages/warehouses/InventoryCells.h"

#include <cmath>

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehouseInventoryRules.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "utils/TextUtils.h"

namespace olp::inventorycells {

namespace {

// A cell's content box that takes the whole cell (the table centres a cell's widget at its
// size hint, clamped to the cell), so the amber highlight covers the cell.
class FillBox : public QWidget {
public:
    QSize sizeHint() const override { return QSize(4000, 4000); }
    // A wrapping label inside must not shrink the box to its text's height.
    bool hasHeightForWidth() const override { return false; }
};

QWidget* cellBox(bool highlighted)
{
    auto* w = new FillBox();
    if (highlighted) {
        // A plain QWidget doesn't paint a style sheet background without this attribute. The sheet
        // has no selector, so the labels inside the box take the same colour.
        w->setAttribute(Qt::WA_StyledBackground);
        w->setStyleSheet(QStringLiteral("background: %1;").arg(QColor(kHighlight).name()));
    }
    return w;
}

class CountTableRow : public AppTableGroup {
public:
    explicit CountTableRow(std::vector<AppTableItem> items) : items_(std::move(items)) {}
    // Returns a copy, so callers can't alter the row's own items.
    std::vector<AppTableItem> data() const override { return items_; }

private:
    std::vector<AppTableItem> items_;
};

} // namespace

std::shared_ptr<AppTableGroup> tableRow(std::vector<AppTableItem> items, std::function<void()> onTap)
{
    // The row is made as its concrete type but handed out as the base, whose onTap carries the
    // row's action.
    auto row = std::make_shared<CountTableRow>(std::move(items));
    row->onTap = std::move(onTap);
    return row;
}

QLabel* noDataLabel()
{
    auto* l = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(14));
    l->setObjectName(QStringLiteral("countNoData"));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The text is aligned to the top, and this margin sets how far down it starts, whatever the
    // label's height.
    l->setContentsMargins(0, 150, 0, 0);
    return l;
}

QString quantityText(const std::shared_ptr<UIProduct>& product, int quantity)
{
    // The namespace is needed: a bare quantityText would find this function and call itself
    // without end.
    return warehouseinventory::quantityText(product, quantity);
}

QLabel* productThumbnail(const UIProduct* product, int side)
{
    auto* image = new QLabel();
    image->setFixedSize(side, side);
    // The picture is stretched to the fixed square, so its own size doesn't change the layout.
    image->setScaledContents(true);
    showProductThumbnail(image, product);
    return image;
}

void showProductThumbnail(QLabel* image, const UIProduct* product)
{
    const QString url = productThumbnailUrl(product);
    // Without an address the label shows the bundled placeholder at once and no image is
    // requested.
    if (url.isEmpty())
        image->setPixmap(QPixmap(QStringLiteral(":/assets/product_placeholder.png")));
    else
        networkimage::showOn(image, url);
}

AppTableItem productItem(const std::shared_ptr<UIProduct>& product, int flex, bool highlighted, std::function<void()> onTap)
{
    AppTableItem item = AppTableItem::childItem(
        [product, highlighted](QWidget*) -> QWidget* {
            auto* w = cellBox(highlighted);
            auto* row = new QHBoxLayout(w);
            row->setContentsMargins(8, 0, 8, 0);
            row->setSpacing(8);
            row->addWidget(productThumbnail(product.get(), 42));
            auto* title = ZizidTheme::label(product ? product->title : QString(), ZizidTheme::bodyText(14, 500, Qt::black));
            title->setWordWrap(true);
            // The stretch gives the title all the width the thumbnail leaves, where it wraps.
            row->addWidget(title, 1);
            return w;
        },
        flex, false);
    item.onTap = std::move(onTap);
    return item;
}

AppTableItem textItem(const QString& text, int flex, bool highlighted, const QString& tooltip)
{
    return AppTableItem::childItem(
        [text, highlighted, tooltip](QWidget*) -> QWidget* {
            // The builder ignores the parent it is offered and returns a widget without one, so
            // the table has to take it over.
            auto* w = cellBox(highlighted);
            auto* col = new QVBoxLayout(w);
            col->setContentsMargins(4, 0, 4, 0);
            auto* label = ZizidTheme::label(text, ZizidTheme::bodyText(14, 400, Qt::black));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            if (!tooltip.isEmpty())
                label->setToolTip(tooltip);
            col->addWidget(label);
            return w;
        },
        flex, false);
}

AppTableItem linesItem(const QStringList& lines, int flex, bool highlighted, const QString& tooltip)
{
    return AppTableItem::childItem(
        [lines, highlighted, tooltip](QWidget*) -> QWidget* {
            auto* w = cellBox(highlighted);
            w->setObjectName(QStringLiteral("linesCell"));
            auto* col = new QVBoxLayout(w);
            col->setContentsMargins(4, 0, 4, 0);
            col->setSpacing(0);
            // Equal stretches above and below keep the lines together in the middle of a box that
            // is as tall as the cell.
            col->addStretch(1);
            const TextStyle style = ZizidTheme::bodyText(14, 400, Qt::black);
            for (const auto& line : lines) {
                auto* label = new ShrinkToFitLabel(line, style, 1, w);
                label->setObjectName(QStringLiteral("cellLine"));
                label->setAlignment(Qt::AlignCenter);
                // QFont::pixelSize() is -1 for a font set in points; 14, the size asked of the
                // style above, is used then. The minimum thus equals the style's own size.
                label->setMinimumFontSize(style.font.pixelSize() > 0 ? style.font.pixelSize() : 14);
                col->addWidget(label);
            }
            col->addStretch(1);
            if (!tooltip.isEmpty())
                w->setToolTip(tooltip);
            return w;
        },
        flex, false);
}

AppTableItem moneyItem(double total, double unitCost, int flex, bool highlighted, MoneySign sign)
{
    // With MoneySign::absolute a total of -12.5 is written as 12.5; otherwise the sign stays. Both
    // texts are made here, so the builder needs no numbers.
    const bool absolute = sign == MoneySign::absolute;
    const QString first = currencyText(absolute ? std::abs(total) : total);
    const QString second = currencyText(absolute ? std::abs(unitCost) : unitCost);
    return AppTableItem::childItem(
        [first, second, highlighted](QWidget*) -> QWidget* {
            auto* w = cellBox(highlighted);
            auto* col = new QVBoxLayout(w);
            col->setContentsMargins(4, 0, 4, 0);
            col->setSpacing(4);
            col->addStretch(1);
            auto* a = ZizidTheme::label(first, ZizidTheme::bodyText(14, 700, Qt::black));
            a->setAlignment(Qt::AlignCenter);
            col->addWidget(a);
            auto* b = ZizidTheme::label(second, ZizidTheme::bodyText(10, 400, Qt::black));
            b->setAlignment(Qt::AlignCenter);
            col->addWidget(b);
            col->addStretch(1);
            return w;
        },
        flex, false);
}

AppTableItem markItem(bool marked, int flex, std::function<void()> onTap)
{
    AppTableItem item = AppTableItem::childItem(
        [marked](QWidget*) -> QWidget* {
            // A plain widget rather than the shared box, as this cell has no highlight.
            auto* w = new QWidget();
            auto* row = new QHBoxLayout(w);
            row->setContentsMargins(0, 0, 0, 0);
            auto* box = ZizidTheme::label(marked ? QStringLiteral("\u2714") : QString(), ZizidTheme::bodyText(28, 700, QColor(kMarkRed)));
            box->setObjectName(marked ? QStringLiteral("notPresentMarked") : QStringLiteral("notPresentBox"));
            // The fixed size keeps the empty box as large as the ticked one.
            box->setFixedSize(40, 40);
            box->setAlignment(Qt::AlignCenter);
            box->setStyleSheet(QStringLiteral("border: 1px solid #9E9E9E; border-radius: 4px; background: white;"));
            row->addWidget(box, 0, Qt::AlignCenter);
            return w;
        },
        flex, false);
    // The action belongs to the item, not to the box drawn in it; the mark is fixed when the item
    // is made, so a change needs a new item.
    item.onTap = std::move(onTap);
    return item;
}

AppTableItem sortTitle(const QString& text, const QString& subtext, int flex, int index, int sortIndex, bool ascending,
                       std::function<void(int)> onSort)
{
    AppTableItem item;
    item.text = text;
    if (!subtext.isEmpty())
        item.subtext = subtext;
    item.flex = flex;
    // Only the title of the sorted column gets a direction; the others keep the item's default.
    if (index == sortIndex)
        item.sorting = ascending ? TableSorting::Asc : TableSorting::Desc;
    // Without a callback the title gets no tap action, since calling an empty std::function
    // throws. The callback receives just the index, so choosing or flipping the direction is up to
    // the caller.
    if (onSort)
        item.onTap = [onSort, index]() { onSort(index); };
    return item;
}

QPushButton* cardButton(const QString& text, QRgb background, int width, int height, const QString& name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setFixedSize(width, height);
    b->setCursor(Qt::PointingHandCursor);
    const QColor bg(background);
    // Picks a text colour that stands out from the background. Lightness is the mean of the
    // largest and smallest channel: pure red gives 127 and white text, while #9E9E9E gives 158 and
    // black text.
    const QString fg = bg.lightness() < 140 ? QStringLiteral("white") : QStringLiteral("black");
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; font-size: 14px; font-weight: 500; }")
                         .arg(bg.name(), fg));
    return b;
}

ViewSwitcher::ViewSwitcher(const QStringList& labels, int current, std::function<void(int)> onChange, QWidget* parent)
    : QWidget(parent), current_(current), onChange_(std::move(onChange))
{
    setFixedSize(300, 32);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < labels.size(); ++i) {
        auto* b = new QPushButton(labels[i]);
        b->setObjectName(QStringLiteral("viewSegment%1").arg(i));
        b->setCursor(Qt::PointingHandCursor);
        b->setFixedHeight(32);
        connect(b, &QPushButton::clicked, this, [this, i]() {
            // Tapping the chosen segment does nothing, so onChange_ reports real changes only.
            if (i == current_)
                return;
            // The switch happens before the callback, so code run from it already sees the new
            // segment.
            setCurrent(i);
            if (onChange_)
                onChange_(i);
        });
        // Equal stretches share the fixed 300 pixels: two labels get 150 each.
        row->addWidget(b, 1);
        segments_.push_back(b);
    }
    restyle();
}

void ViewSwitcher::setCurrent(int index)
{
    // Doesn't call onChange_, so the owner can set the segment from its own state without being
    // notified in return. The index isn't checked; one outside the range leaves no segment
    // highlighted.
    current_ = index;
    restyle();
}

QPushButton* ViewSwitcher::segment(int index) const
{
    // Gives null for an index without a segment, so callers must check the result.
    return index >= 0 && index < static_cast<int>(segments_.size()) ? segments_[static_cast<std::size_t>(index)] : nullptr;
}

void ViewSwitcher::restyle()
{
    // Rewrites every segment's sheet, because a change affects both the segment left and the one
    // chosen.
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const bool chosen = static_cast<int>(i) == current_;
        segments_[i]->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: 1px solid #BDBDBD; font-size: 13px; %2 }")
                                        .arg(chosen ? QStringLiteral("white") : QStringLiteral("#E0E0E0"),
                                             i == 0 ? QStringLiteral("border-top-left-radius: 8px; border-bottom-left-radius: 8px;")
                                                    : QStringLiteral("border-top-right-radius: 8px; border-bottom-right-radius: 8px;")));
    }
}

} // namespace olp::inventorycells
