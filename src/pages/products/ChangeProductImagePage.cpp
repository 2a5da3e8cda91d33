/*
 * Shows the product images the bloc offers in a two-column grid and passes the chosen one to the
 * callback. Typing does not filter anything here: the text goes to the bloc's pickers state, and
 * each list that its image stream emits replaces the whole grid. A click on a cell and a call to
 * pick() both end in the same callback, and neither closes the page.
 */
#include "pages/products/ChangeProductImagePage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/products/ProductPickersState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIProduct.h"
#include "pages/products/ProductCardRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

ChangeProductImagePage::ChangeProductImagePage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<UIProduct> product, OnPicked onPicked,
                                               QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("changeProductImagePage"));
    // The search text lives in the bloc, so it is cleared first; otherwise an earlier search could
    // still narrow the images while the new field is empty.
    bloc_->pickers().productImageSearchString(QString());
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 16, 8, 8);
    auto* title = ZizidTheme::label(product ? product->title : QString(), ZizidTheme::bodyText(20, 500, Qt::black));
    col->addWidget(title);
    col->addSpacing(16);
    search_ = new QLineEdit();
    search_->setObjectName(QStringLiteral("imageSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #BDBDBD; border-radius: 15px; padding: 6px 12px; }"));
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { bloc_->pickers().productImageSearchString(text); });
    col->addWidget(search_);
    // Stands in for the grid until the first list arrives.
    waiting_ = ZizidTheme::label(QStringLiteral("No products found"), ZizidTheme::bodyText(16, 400, Qt::black));
    waiting_->setAlignment(Qt::AlignCenter);
    col->addSpacing(20);
    col->addWidget(waiting_);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* host = new QWidget();
    grid_ = new QGridLayout(host);
    grid_->setContentsMargins(8, 16, 8, 8);
    grid_->setSpacing(4);
    scroll->setWidget(host);
    col->addWidget(scroll, 1);
    setMinimumHeight(420);

    bloc_->pickers().productImagesStream().listen(this, [this](const ProductImageList& images) {
        waiting_->hide();
        while (auto* item = grid_->takeAt(0)) {
            if (auto* w = item->widget()) {
                // Detaching removes the old cell from the page immediately, while deleteLater()
                // frees it once control is back in the event loop.
                w->setParent(nullptr);
                w->deleteLater();
            }
            delete item;
        }
        // Both lists are emptied together with the grid and filled in the same loop, so an index
        // means the same image in the grid, in shownNames() and in pick().
        shown_.clear();
        shownNames_.clear();
        const int columns = 2;
        int i = 0;
        for (const auto& image : images) {
            auto* cell = new QPushButton();
            cell->setObjectName(QStringLiteral("imageCell"));
            cell->setFlat(true);
            cell->setFixedSize(136, 170);
            cell->setCursor(Qt::PointingHandCursor);
            auto* v = new QVBoxLayout(cell);
            auto* picture = new QLabel();
            picture->setFixedSize(90, 120);
            // The picture is stretched to fill 90x120, whatever its proportions.
            picture->setScaledContents(true);
            networkimage::showOn(picture, productcard::thumbnailAddress(*image));
            v->addWidget(picture, 0, Qt::AlignHCenter);
            auto* name = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, Qt::black));
            // The label is created empty because its own font metrics are needed to cut the name
            // to 120 pixels; the tooltip keeps the full name.
            name->setText(name->fontMetrics().elidedText(qs(image->name()), Qt::ElideRight, 120));
            name->setToolTip(qs(image->name()));
            v->addWidget(name, 0, Qt::AlignHCenter);
            // The click may come long after this emission, so the handler keeps its own copy of
            // the image and not a reference into the list.
            const products::ProductImage picked = *image;
            connect(cell, &QPushButton::clicked, this, [this, picked]() {
                if (onPicked_)
                    onPicked_(picked);
            });
            // Cells fill row by row: the image at index 3 goes to row 1, column 1.
            grid_->addWidget(cell, i / columns, i % columns);
            shown_.push_back(*image);
            shownNames_ << qs(image->name());
            ++i;
        }
        // An empty row below the last cell takes the spare height and keeps the cells at the top.
        // With 5 images, rows 0 to 2 are used and row 3 stretches.
        grid_->setRowStretch(i / columns + 1, 1);
    });
}

// An index outside the shown images, or a missing callback, is ignored.
void ChangeProductImagePage::pick(int index)
{
    if (index >= 0 && index < static_cast<int>(shown_.size()) && onPicked_)
        onPicked_(shown_[static_cast<std::size_t>(index)]);
}

} // namespace olp
