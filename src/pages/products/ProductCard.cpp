/*
 * Builds the card's widgets once in the constructor and afterwards only binds them again:
 * setProduct pushes a product's values into the existing labels, dot, picture and SKU rows. The
 * wording of the family and SKU lines and the picture's address come from the productcard
 * functions, while this code handles layout and reuse. The product bound last is kept, and a left
 * release inside the card hands it to the tap action.
 */
#include "pages/products/ProductCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "models/UIProduct.h"
#include "pages/products/ProductCardRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// The round dot beside the code: green for an active product, red for an archived one.
class ActiveDot : public QWidget {
public:
    using QWidget::QWidget;
    void setActive(bool active)
    {
        // Set before the early return: a new dot already counts as active, so a first
        // setActive(true) would otherwise leave the property unset.
        setProperty("active", active);
        if (active == active_)
            return;
        active_ = active;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(active_ ? ZizidTheme::kGreen : ZizidTheme::kBrand));
        p.drawEllipse(QRectF(rect()));
    }

private:
    bool active_ = true;
};

} // namespace

ProductCard::ProductCard(OnTap onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("productCard"));
    setCursor(Qt::PointingHandCursor);
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);

    auto* top = new QHBoxLayout();
    code_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, Qt::black));
    dot_ = new ActiveDot();
    dot_->setFixedSize(15, 15);
    top->addWidget(code_);
    top->addSpacing(10);
    top->addWidget(dot_);
    top->addStretch(1);
    col->addLayout(top);

    title_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(15, 500, Qt::black));
    title_->setWordWrap(true);
    // Room for two lines of text plus 2 px, so a line spacing of 18 gives 38. A longer title is
    // cut here, and its tooltip carries the full text.
    title_->setMaximumHeight(title_->fontMetrics().lineSpacing() * 2 + 2);
    col->addWidget(title_);
    family_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey700)));
    col->addWidget(family_);
    col->addSpacing(8);
    picture_ = new QLabel();
    picture_->setFixedSize(140, 187); // 0.75 as wide as tall
    picture_->setScaledContents(true);
    col->addWidget(picture_, 0, Qt::AlignHCenter);
    col->addSpacing(8);
    skus_ = new QWidget();
    skuRows_ = new QVBoxLayout(skus_);
    skuRows_->setContentsMargins(0, 0, 0, 0);
    skuRows_->setSpacing(4);
    // At most three lines are shown (more SKUs than that show two).
    for (int i = 0; i < 3; ++i) {
        // Three rows are enough for whatever skuLines returns. They start hidden and setProduct
        // shows the ones it fills.
        SkuRow r;
        r.row = new QWidget();
        auto* h = new QHBoxLayout(r.row);
        h->setContentsMargins(0, 0, 0, 0);
        r.unit = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 500, Qt::black));
        h->addWidget(r.unit, 0, Qt::AlignTop);
        h->addStretch(1);
        r.barcodes = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey700)));
        r.barcodes->setAlignment(Qt::AlignRight | Qt::AlignTop);
        h->addWidget(r.barcodes);
        r.row->hide();
        skuRows_->addWidget(r.row);
        rows_.push_back(r);
    }
    col->addWidget(skus_);
    col->addStretch(1);

    auto* card = new ZizidCard(content, true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

void ProductCard::setProduct(const std::shared_ptr<UIProduct>& product)
{
    product_ = product;
    // With null the old texts stay on the card, but product_ is already null, so a tap does
    // nothing.
    if (!product)
        return;
    code_->setText(product->code);
    // The cast holds because the constructor puts nothing but an ActiveDot into dot_; the member
    // is a plain QWidget since the dot's type is local to this file.
    static_cast<ActiveDot*>(dot_)->setActive(product->active);
    title_->setText(product->title);
    title_->setToolTip(product->title);
    family_->setText(productcard::familyLine(*product));
    // The same picture shown again would only lay the card out anew: a search binds the
    // cards in view after every keystroke.
    const QString address = product->image ? productcard::thumbnailAddress(*product->image) : QString();
    // The address alone is not enough: while the label still has no pixmap, the same address is
    // requested again on the next bind.
    if (pictureAddress_ != address || picture_->pixmap().isNull()) {
        pictureAddress_ = address;
        networkimage::showOn(picture_, address);
    }

    const auto lines = productcard::skuLines(*product);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const SkuRow& r = rows_[i];
        // Rows left over from a product with more lines are cleared as well as hidden, since
        // texts() also reads hidden labels. Going from three lines to one blanks the second and
        // third row.
        if (i >= lines.size()) {
            r.unit->clear();
            r.barcodes->clear();
            r.row->hide();
            continue;
        }
        const auto& line = lines[i];
        r.row->layout()->setContentsMargins(0, 0, 0, line.barcodes.size() > 1 ? 4 : 0);
        r.unit->setText(line.unit);
        r.barcodes->setText(line.barcodes.join(QLatin1Char('\n')));
        r.row->show();
    }
}

// Code, title and family take the first three places even when empty, so their positions are
// fixed; empty SKU labels are left out.
QStringList ProductCard::texts() const
{
    QStringList out{code_->text(), title_->text(), family_->text()};
    for (auto* label : skus_->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            out << label->text();
    return out;
}

void ProductCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that got the press, even when the pointer has left it, so
    // the rect check lets the user cancel a tap by dragging off. An empty onTap_ must not be
    // called, as std::function would throw.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_ && product_)
        onTap_(product_);
}

} // namespace olp
