/*
 * Turns the lines of a purchase document into widgets, either as cells for the shared table or as
 * a plain grid for an alert. Both paths get their display strings from orderlines::lineCells, so
 * the code here deals only with layout, marking and taps. Table cells are not built at once:
 * data() returns items holding builder lambdas, and each lambda captures by value what it needs,
 * so it does not depend on the row object when it runs. A marked row has no frame of its own; its
 * outline is pieced together from borders on neighbouring cells.
 */
#include "pages/warehouses/OrderDocumentRows.h"
#include "pages/warehouses/InventoryCells.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "blocs/vendors/OrderLinesRules.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/DetailsPageCheckbox.h"

namespace olp {

namespace {

constexpr const char* kMarkGreen = "#00E031";

// A cell's box; a marked row is outlined in green across its cells.
QWidget* lineCellBox(bool marked, bool first, bool last)
{
    // A marked cell has its top and bottom edges drawn; the left edge comes only with first and
    // the right only with last, so adjacent cells read as one rectangle. A middle cell gets two
    // borders, an end cell three.
    auto* w = new QWidget();
    w->setObjectName(marked ? QStringLiteral("markedLineCell") : QStringLiteral("lineCell"));
    // A plain QWidget needs this attribute for the style sheet's box to be painted. The sheet
    // selects by object name, so the border does not spread to the labels inside the cell.
    w->setAttribute(Qt::WA_StyledBackground);
    if (marked)
        w->setStyleSheet(QStringLiteral("#markedLineCell { border-top: 2px solid %1; border-bottom: 2px solid %1; %2 %3 }")
                             .arg(QString::fromLatin1(kMarkGreen), first ? QStringLiteral("border-left: 2px solid %1;").arg(QString::fromLatin1(kMarkGreen)) : QString(),
                                  last ? QStringLiteral("border-right: 2px solid %1;").arg(QString::fromLatin1(kMarkGreen)) : QString()));
    return w;
}

// The box is made inside the lambda, not here, so calling this creates no widget. The text and the
// flags are copied into the lambda and stay as they were when the row was read.
AppTableItem lineTextCell(const QString& text, int flex, bool marked, bool first, bool last)
{
    return AppTableItem::childItem(
        [text, marked, first, last](QWidget*) -> QWidget* {
            auto* box = lineCellBox(marked, first, last);
            auto* col = new QVBoxLayout(box);
            col->setContentsMargins(4, 0, 4, 0);
            auto* label = ZizidTheme::label(text, ZizidTheme::bodyText(14, 400, Qt::black));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            col->addWidget(label);
            return box;
        },
        flex, false);
}

} // namespace

// Cells are pushed in column order, and the first and last flags must stay on the outermost text
// cells, sequence and subtotal. Moving or adding a column at either end means moving the flag too,
// or the green outline stays open.
std::vector<AppTableItem> OrderLineRow::data() const
{
    const auto cells = orderlines::lineCells(*in_.line, in_.vendorId);
    // A short flex list is allowed: a missing entry counts as 2. With flex {1, 3}, columns 0 and 1
    // get 1 and 3 and columns 2 to 7 get 2.
    const auto flexAt = [this](std::size_t i) { return i < in_.flex.size() ? in_.flex[i] : 2; };
    std::vector<AppTableItem> out;
    const bool marked = in_.marked;
    // The checkbox cell comes before the numbered columns and takes no entry from flex, so
    // flexAt(0) is the sequence column whether or not lines are being selected. It also stays
    // outside the green outline.
    if (in_.selecting) {
        auto line = in_.line;
        // The bloc is held weakly, so a cell does not keep it alive and a click after it is gone
        // does nothing. The line is held by shared pointer, so the click passes on the very object
        // the row was made from.
        auto weak = in_.bloc;
        const bool checked = in_.checked;
        out.push_back(AppTableItem::childItem(
            [weak, line, checked](QWidget*) -> QWidget* {
                auto* box = new QWidget();
                auto* row = new QHBoxLayout(box);
                row->setContentsMargins(8, 0, 0, 0);
                auto* check = new DetailsPageCheckbox(checked, [weak, line]() {
                    if (auto b = weak.lock())
                        b->receiptLineSelection().selectReceiptItem(line);
                });
                check->setObjectName(QStringLiteral("lineCheckbox"));
                row->addWidget(check);
                return box;
            },
            0, false));
    }
    out.push_back(lineTextCell(cells.sequence, flexAt(0), marked, true, false));
    out.push_back(lineTextCell(cells.code, flexAt(1), marked, false, false));
    out.push_back(lineTextCell(cells.vendorProduct, flexAt(2), marked, false, false));
    // The thumbnail builder receives a raw pointer, so the lambda keeps its own shared pointer to
    // the product while it builds the cell.
    auto product = in_.line->product;
    const QString title = cells.title;
    const bool archived = cells.archived;
    AppTableItem titleCell = AppTableItem::childItem(
        [product, title, archived, marked](QWidget*) -> QWidget* {
            auto* box = lineCellBox(marked, false, false);
            auto* row = new QHBoxLayout(box);
            row->setContentsMargins(8, 0, 8, 0);
            row->setSpacing(8);
            row->addWidget(inventorycells::productThumbnail(product.get(), 45));
            auto* text = ZizidTheme::label(title, ZizidTheme::bodyText(14, 500, Qt::black));
            text->setWordWrap(true);
            text->setMinimumWidth(0);
            // Stretch 1 gives the title all the width left over; with wrapping and a minimum width
            // of 0 it gives way before the thumbnail and the chip do.
            row->addWidget(text, 1);
            if (archived) {
                auto* chip = ZizidTheme::label(QStringLiteral("Archived"), ZizidTheme::bodyText(11, 600, Qt::white));
                chip->setObjectName(QStringLiteral("archivedChip"));
                chip->setStyleSheet(QStringLiteral("#archivedChip { background: #DB2800; border-radius: 8px; padding: 2px 6px; }"));
                row->addWidget(chip);
            }
            return box;
        },
        flexAt(3), false);
    // Only the title cell gets a tap handler here; the other text cells carry none.
    titleCell.onTap = in_.openProduct;
    out.push_back(std::move(titleCell));
    out.push_back(lineTextCell(cells.package, flexAt(4), marked, false, false));
    out.push_back(lineTextCell(cells.quantity, flexAt(5), marked, false, false));
    out.push_back(lineTextCell(cells.cost, flexAt(6), marked, false, false));
    out.push_back(lineTextCell(cells.subtotal, flexAt(7), marked, false, true));
    return out;
}

// The widget is returned without a parent, so the caller must place or delete it. Each entry in
// lines is dereferenced and must not be null; an empty list leaves just the headings.
QWidget* zeroQuantityContent(const OrderDocumentItems& lines)
{
    auto* w = new QWidget();
    w->setObjectName(QStringLiteral("zeroQuantityLines"));
    w->setFixedWidth(400);
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    auto* heading = ZizidTheme::label(QStringLiteral("Receipt contains products with zero quantity"), ZizidTheme::bodyText(16, 600, Qt::black));
    heading->setWordWrap(true);
    col->addWidget(heading);
    col->addSpacing(20);
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(12);
    const auto item = [](const QString& text, bool body) {
        auto* l = ZizidTheme::label(text, ZizidTheme::bodyText(14, body ? 400 : 600, Qt::black));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        return l;
    };
    // The headings fill row 0 from column 0, in the same order as the four cells added for each
    // line below. The two lists have to change together.
    int c = 0;
    for (const char* title : {"Product", "Package", "Quantity", "Cost"})
        grid->addWidget(item(QString::fromLatin1(title), false), 0, c++);
    int r = 1;
    for (const auto& line : lines) {
        // No vendor is known here, so 0 is passed as the vendor id; the vendor product cell is not
        // shown in this grid.
        const auto cells = orderlines::lineCells(*line, 0);
        grid->addWidget(item(cells.title, true), r, 0);
        grid->addWidget(item(cells.package, true), r, 1);
        grid->addWidget(item(cells.quantity, true), r, 2);
        grid->addWidget(item(cells.cost, true), r, 3);
        ++r;
    }
    // The grid's labels were created without a parent; adding the grid to this installed layout
    // makes them children of the returned widget.
    col->addLayout(grid);
    col->addStretch(1);
    return w;
}

} // namespace olp
