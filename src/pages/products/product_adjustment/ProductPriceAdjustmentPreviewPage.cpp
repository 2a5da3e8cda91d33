/*
 * Lists the placements a price change touches in a searchable table, fed by the bloc's stream of
 * placements. Each emission replaces the searched list, empties the slots for row objects and
 * calls showRows, which a change of the search text calls too. showRows runs the search, stops
 * when the result is already on show, and otherwise hands the table one row object per position
 * found, made on first use. A row object reads its placement only when its data() is called, and
 * the cells it describes can be refilled with new texts instead of being built again.
 */
#include "pages/products/product_adjustment/ProductPriceAdjustmentPreviewPage.h"

#include <algorithm>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "models/Money.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "pages/products/ProductCardRules.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

namespace {

// Two lines, the upper one darker and bolder. Painted rather than two labels in a layout:
// a row in view is rebuilt on many keystrokes, and this is the dearest part of it.
class PreviewTwoLines : public QWidget {
public:
    PreviewTwoLines(QWidget* parent, QString top, QString bottom)
        : QWidget(parent), top_(std::move(top)), bottom_(std::move(bottom)), topStyle_(ZizidTheme::appText(13, Qt::black, 500)),
          bottomStyle_(ZizidTheme::appText(12, QColor(ZizidTheme::kGrey700), 400))
    {
        // The cell only draws, so mouse events go through it to the widget beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setTexts(const QString& top, const QString& bottom)
    {
        // A refill with equal texts costs neither a layout pass nor a repaint.
        if (top == top_ && bottom == bottom_)
            return;
        top_ = top;
        bottom_ = bottom;
        // sizeHint() is computed from the texts, so the layout has to be told; with the repaint
        // alone a longer text would keep the width of the old one.
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const QFontMetrics a(topStyle_.font);
        const QFontMetrics b(bottomStyle_.font);
        // The wider line sets the width and the line heights add up: lines of 80 × 16 and 50 × 15
        // give 80 × 31.
        return {std::max(a.horizontalAdvance(top_), b.horizontalAdvance(bottom_)), a.height() + b.height()};
    }
    // As wide as its texts, as a label is.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics a(topStyle_.font);
        const QFontMetrics b(bottomStyle_.font);
        p.setFont(topStyle_.font);
        p.setPen(topStyle_.color);
        p.drawText(QRect(0, 0, width(), a.height()), Qt::AlignLeft | Qt::AlignVCenter, top_);
        p.setFont(bottomStyle_.font);
        p.setPen(bottomStyle_.color);
        // The lower line starts where the upper one's height ends, so both fill exactly the height
        // that sizeHint() asks for.
        p.drawText(QRect(0, a.height(), width(), b.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   bottom_);
    }

private:
    QString top_;
    QString bottom_;
    TextStyle topStyle_;
    TextStyle bottomStyle_;
};

// The kinds of the preview's refillable cells.
const char kPreviewTwoLinesKind = 0;
// Both constants hold 0, so a kind can be told only by its address; the two have to stay separate
// objects.
const char kPreviewProductKind = 0;

// The first callback builds a cell and the second refills one built earlier. The cast in the
// second is valid only as long as every item of this kind builds a PreviewTwoLines. Both capture
// the texts by value, as they can run after this function has returned.
AppTableItem twoLinesItem(const QString& top, const QString& bottom, int flex)
{
    return AppTableItem::refillableItem(
        &kPreviewTwoLinesKind, [top, bottom](QWidget* parent) { return new PreviewTwoLines(parent, top, bottom); },
        [top, bottom](QWidget* w) { static_cast<PreviewTwoLines*>(w)->setTexts(top, bottom); }, flex);
}

// The product's cell: its 44 × 44 picture (the placeholder without one), then its title over
// its code.
class PreviewProductCell : public QWidget {
public:
    explicit PreviewProductCell(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("previewProductCell"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        image_ = new QLabel(this);
        image_->setObjectName(QStringLiteral("previewProductPicture"));
        image_->setFixedSize(44, 44);
        image_->setScaledContents(true);
        row->addWidget(image_, 0, Qt::AlignVCenter);
        texts_ = new PreviewTwoLines(this, QString(), QString());
        row->addWidget(texts_, 1);
    }

    void showProduct(const QString& picture, const QString& title, const QString& code)
    {
        // The picture is set again only when its address changes. shown_ forces the first call
        // through: picture_ starts empty, so a product without a picture would otherwise count as
        // unchanged and never get its placeholder.
        if (!shown_ || picture != picture_) {
            picture_ = picture;
            networkimage::showOn(image_, picture);
        }
        shown_ = true;
        texts_->setTexts(title, code);
    }

private:
    QLabel* image_;
    PreviewTwoLines* texts_;
    QString picture_;
    bool shown_ = false;
};

// Same contract as twoLinesItem, with PreviewProductCell as the one type behind the kind. A new
// cell is filled through showProduct too, so building and refilling cannot drift apart.
AppTableItem productItem(const QString& picture, const QString& title, const QString& code, int flex)
{
    return AppTableItem::refillableItem(
        &kPreviewProductKind,
        [picture, title, code](QWidget* parent) {
            auto* cell = new PreviewProductCell(parent);
            cell->showProduct(picture, title, code);
            return cell;
        },
        [picture, title, code](QWidget* w) { static_cast<PreviewProductCell*>(w)->showProduct(picture, title, code); }, flex);
}

// A shown row, read from the page's list when it comes into view.
class PreviewRow : public AppTableGroup {
public:
    // Shares ownership of the list, so the row stays readable after the page has taken a newer
    // one. The index has to be a position in that same list; it is not checked.
    PreviewRow(std::shared_ptr<const ProductPricePlacementList> rows, std::size_t index) : rows_(std::move(rows)), index_(index) {}

    std::vector<AppTableItem> data() const override
    {
        const auto& r = (*rows_)[index_];
        // A placement may lack its product, family, customer or point of sale; the missing part
        // gives empty texts.
        const QString title = r.product ? r.product->title : QString();
        const QString code = r.product ? r.product->code : QString();
        const QString picture = r.product && r.product->image ? productcard::thumbnailAddress(*r.product->image) : QString();
        const QString customer = r.customer ? r.customer->title : QString();
        const QString customerCode = r.customer ? r.customer->code : QString();
        const QString pos = r.pos ? r.pos->title : QString();
        const QString posCode = r.pos ? r.pos->code : QString();
        // Order and flex weights (3, 2, 3, 3, 2, 2, 2) repeat those of the titles in the page's
        // constructor; change both together or the cells no longer stand under their titles.
        return {
            productItem(picture, title, code, 3),
            AppTableItem::textItem(r.productFamily ? r.productFamily->name : QString(), 2),
            twoLinesItem(customer, customerCode, 3),
            twoLinesItem(pos, posCode, 3),
            AppTableItem::textItem(currencyTextFromCents(r.currentPrice), 2),
            AppTableItem::textItem(currencyTextFromCents(r.newPrice()), 2),
            AppTableItem::textItem(adjustmenttexts::deviationText(r.priceAdjustment), 2),
        };
    }

private:
    std::shared_ptr<const ProductPricePlacementList> rows_;
    std::size_t index_;
};

} // namespace

ProductPriceAdjustmentPreviewPage::ProductPriceAdjustmentPreviewPage(std::shared_ptr<ProductPriceAdjustmentBloc> bloc, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("productPriceAdjustmentPreviewPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    search_ = new QLineEdit();
    search_->setObjectName(QStringLiteral("previewSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setFixedWidth(300);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            search_->clearFocus();
        showRows();
    });
    column->addWidget(search_, 0, Qt::AlignRight);
    empty_ = new QLabel(QStringLiteral("There are no items"));
    empty_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    empty_->setContentsMargins(0, 150, 0, 0);
    column->addWidget(empty_, 1);
    AppTableOptions options;
    options.fillHeight = true;
    std::vector<AppTableItem> titles;
    const std::pair<const char*, int> columns[] = {{"Product", 3}, {"Product Family", 2}, {"Customer", 3}, {"POS", 3},
                                                   {"Current Price", 2}, {"New Price", 2}, {"Deviation", 2}};
    for (const auto& [text, flex] : columns)
        titles.push_back(AppTableItem::textItem(QString::fromUtf8(text), flex));
    table_ = new AppTable(std::move(titles), {}, options);
    table_->setObjectName(QStringLiteral("previewTable"));
    column->addWidget(table_, 1);
    // Subscribed after the search field, the label and the table exist, because the handler
    // reaches all three through showRows.
    bloc_->updatedProductPricePlacements().listen(this, [this](const PricedPlacements& rows) {
        anyRows_ = !rows.empty();
        // A new shared list per emission gives showRows a different pointer to compare, so the
        // table is refilled even when the same positions are found.
        rowsSearch_.setRows(std::make_shared<const ProductPricePlacementList>(rows.list()));
        // The old row objects point into the former list, so every slot starts empty again, one
        // per row of the new list.
        rowObjects_.assign(rows.size(), nullptr);
        showRows();
    });
}

// Asks for the label's own hidden flag, which also holds while the page is not on screen;
// isVisible() would be false then.
bool ProductPriceAdjustmentPreviewPage::showsNoItems() const
{
    return !empty_->isHidden();
}

void ProductPriceAdjustmentPreviewPage::showRows()
{
    // Depends on the whole list, not on the search: a search without a match leaves an empty
    // table, not the label.
    empty_->setVisible(!anyRows_);
    table_->setVisible(anyRows_);
    const auto& found = rowsSearch_(search_->text());
    // A keystroke that finds the rows shown already leaves the table as it is.
    if (shownFrom_ == rowsSearch_.rows() && shownFound_ == found)
        return;
    shownFrom_ = rowsSearch_.rows();
    shownFound_ = found;
    // Drops the copy shownRows() made of the former result; the next call builds a new one.
    shown_.reset();
    AppTableRows rows;
    rows.reserve(found.size());
    for (std::size_t i : found) {
        // Slots follow positions in the searched list, not in the table. If a search finds 5 and
        // 9, slots 5 and 9 are filled, and a wider search later takes the same two objects again.
        auto& row = rowObjects_[i];
        if (!row)
            row = std::make_shared<PreviewRow>(shownFrom_, i);
        rows.push_back(row);
    }
    table_->showRows(std::move(rows));
}

// Copies the found placements on the first call after a change and keeps the copy, so repeated
// calls are cheap. The reference holds until showRows resets the copy. Before the table has been
// given rows the result is an empty list.
const ProductPricePlacementList& ProductPriceAdjustmentPreviewPage::shownRows() const
{
    if (!shown_) {
        shown_.emplace();
        if (shownFrom_) {
            shown_->reserve(shownFound_.size());
            for (std::size_t i : shownFound_)
                shown_->push_back((*shownFrom_)[i]);
        }
    }
    return *shown_;
}

} // namespace olp
