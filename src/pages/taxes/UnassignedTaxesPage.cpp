/*
 * Shows the taxes of a bloc stream as a grid of tappable cards. Each value of the stream is copied
 * into a shared list, from which the grid's binder fills its tiles by index. Until the first value
 * arrives only the progress indicator is visible. A tap selects the tax in the bloc and then
 * pushes its details page onto the surrounding Navigator.
 */
#include "pages/taxes/UnassignedTaxesPage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "blocs/taxes/TaxesBloc.h"
#include "pages/taxes/TaxDetailsPage.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// A tax: its code and description; a tap opens its details.
class TaxTile : public QWidget {
public:
    // A new tile has empty labels and no tax; it ignores taps until bind() has run.
    TaxTile(std::shared_ptr<TaxesBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
    {
        setObjectName(QStringLiteral("unassignedTaxCard"));
        setCursor(Qt::PointingHandCursor);
        auto* content = new QWidget();
        auto* col = new QVBoxLayout(content);
        col->setContentsMargins(0, 0, 0, 0);
        code_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, Qt::black));
        description_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, Qt::black));
        description_->setWordWrap(true);
        col->addWidget(code_);
        col->addWidget(description_);
        col->addStretch(1);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(new ZizidCard(content, true));
    }
    // Needs a non-null tax. It replaces everything the tile shows, so one tile can be bound again
    // to another tax.
    void bind(const UITaxPtr& tax)
    {
        tax_ = tax;
        code_->setText(tax->code);
        description_->setText(tax->description);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The release must lie inside the tile, so dragging off it before letting go cancels the
        // tap.
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !tax_)
            return;
        bloc_->selectUnassignedTax(tax_);
        if (auto* nav = Navigator::of(this))
            nav->push(new TaxDetailsPage(bloc_, tax_));
    }

private:
    std::shared_ptr<TaxesBloc> bloc_;
    UITaxPtr tax_;
    QLabel* code_ = nullptr;
    QLabel* description_ = nullptr;
};

} // namespace

// The list exists from the start, so shown() can be dereferenced before the stream has delivered
// anything.
UnassignedTaxesPage::UnassignedTaxesPage(std::shared_ptr<TaxesBloc> bloc, QWidget* parent) : QWidget(parent), shown_(std::make_shared<UITaxList>())
{
    setObjectName(QStringLiteral("unassignedTaxesPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#unassignedTaxesPage { background: #EEEEEE; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    progress_ = new CircularProgressIndicator();
    col->addWidget(progress_, 1, Qt::AlignCenter);
    grid_ = new LazyGridView();
    grid_->setObjectName(QStringLiteral("unassignedTaxesGrid"));
    grid_->setLayoutFunction([](int width) {
        LazyGridLayout l;
        l.padding = QMargins(8, 8, 8, 8);
        l.horizontalSpacing = 8;
        l.verticalSpacing = 8;
        const int inner = std::max(1, width - 16);
        // Rounds inner / 308 up. A width of 1000 leaves inner = 984, and (984 + 307) / 308 gives 4
        // columns; each tile is then (984 - 24) / 4 = 240 wide and 160 high.
        l.columns = std::max(1, (inner + 8 + 299) / 308);
        l.itemWidth = (inner - (l.columns - 1) * 8) / l.columns;
        l.itemHeight = static_cast<int>(l.itemWidth / 1.5);
        return l;
    });
    // The binder keeps this very list, so new taxes must be written into it; pointing shown_ at
    // another list would leave the tiles reading the old one.
    auto shown = shown_;
    grid_->setFactory([bloc](QWidget* p) { return new TaxTile(bloc, p); });
    grid_->setBinder([shown](QWidget* w, int index) { static_cast<TaxTile*>(w)->bind((*shown)[static_cast<std::size_t>(index)]); });
    grid_->setVisible(false);
    col->addWidget(grid_, 1);
    bloc->unassignedUITaxes().listen(this, [this](const UITaxList& taxes) {
        *shown_ = taxes;
        progress_->setVisible(false);
        grid_->setVisible(true);
        grid_->setItemCount(static_cast<int>(taxes.size()));
        // The count alone may stay the same while the taxes differ, so the tiles are bound again
        // after each update.
        grid_->rebind();
    });
}

} // namespace olp
