/*
 * Shows the planogram recorded at one visit as a grid of product cells, with a menu to switch
 * highlights and export a PDF. Four bloc streams feed it: products, planogram data and the two
 * highlight flags. Their listeners store the value and call rebuildGrid(), which picks the
 * spinner, the empty text or a newly built grid from what is stored. A toggled switch does not
 * change the stored flag itself: it goes to the bloc, and the new value comes back through the
 * listener. The header shares are worked out once in the constructor.
 */
#include "pages/visits/VisitPlanogramPage.h"

#include <algorithm>
#include <map>

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "blocs/pos/PlanogramBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "documents/VisitPlanogramPdf.h"
#include "documents/pdf/Document.h"
#include "documents/pdf/PdfPainter.h"
#include "models/Timestamps.h"
#include "models/UIProduct.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/product_card/AppProductCard.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/ScrollContent.h"
#include "ui/widgets/SwitchButton.h"
#include "utils/DateText.h"
#include "utils/FileUtils.h"

namespace olp {

namespace visitplanogrampage {

// The red disc with three white dots that opens the page's menu.
class PlanogramMenuButton : public QWidget {
public:
    explicit PlanogramMenuButton(std::function<void()> onTap, QWidget* parent = nullptr)
        : QWidget(parent), onTap_(std::move(onTap))
    {
        setFixedSize(40, 40);
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("planogramMenuButton"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c = rect().center();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(ZizidTheme::kBrand));
        p.drawEllipse(c, 12, 12);
        p.setBrush(Qt::white);
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(QPointF(c.x() + i * 6, c.y()), 1.8, 1.8);
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

// The label takes the spare width through its stretch of 1, which pushes the switch to the right
// edge; the switch itself has no text.
QCheckBox* planogramSwitchRow(const QString& text, QWidget* parent, QVBoxLayout* into)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(text, parent);
    ZizidTheme::textStyle(16, Qt::black).applyTo(label);
    // The shared switch: a track with a visible thumb, brand-coloured when on.
    auto* box = new SwitchButton(QString(), parent);
    row->addWidget(label, 1);
    row->addWidget(box);
    into->addLayout(row);
    return box;
}

} // namespace visitplanogrampage

// The visit and options are moved into the members first, so the body must read `visit_` and
// `options_`, not the parameters.
VisitPlanogramPage::VisitPlanogramPage(VisitsBloc& visits, PlanogramBloc& planogram, UIVisit visit, Options options,
                                       QWidget* parent)
    : QWidget(parent), visits_(visits), visit_(std::move(visit)), options_(std::move(options))
{
    using namespace visitplanogrampage;
    if (!options_.savePdf)
        options_.savePdf = [](const QString& fileName, const QByteArray& bytes) { FileUtils::instance().savePdf(fileName, bytes); };
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.backgroundColor = Qt::white;
    auto* title = new QLabel(QStringLiteral("Planogram"));
    title->setObjectName(QStringLiteral("planogramTitle"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    bar.title = title;
    menuButton_ = new PlanogramMenuButton([this]() { openMenu(); });
    bar.notCombinedActions = {menuButton_};
    col->addWidget(new ZizidAppBar(bar, this));

    // Header: the visit at the left, the shares at the right.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 12);
    auto* left = new QVBoxLayout;
    auto* place = new QLabel(visit_.title.value_or(QString()), this);
    ZizidTheme::appText(18, Qt::black, 700).applyTo(place);
    auto* pos = new QLabel(visit_.posTitle.value_or(QString()), this);
    ZizidTheme::appText(16, Qt::black, 700).applyTo(pos);
    auto* when = new QLabel(formatDatePattern(localFromSeconds(visit_.createdAt.value_or(0)), QStringLiteral("MMMM  dd, yyyy HH:mm")),
                            this);
    when->setObjectName(QStringLiteral("planogramCreated"));
    ZizidTheme::textStyle(16, Qt::gray).applyTo(when);
    left->addWidget(place);
    left->addWidget(pos);
    left->addWidget(when);
    header->addLayout(left);
    header->addStretch(1);
    // The shares come from the visit's own labels, not from the planogram stream that fills the
    // grid.
    const PlanogramCounts counts = countLabels(visit_.actualPlanogram);
    auto* right = new QVBoxLayout;
    stockoutLine_ = new QLabel(stockoutLine(counts), this);
    mismatchLine_ = new QLabel(mismatchLine(counts), this);
    for (QLabel* l : {stockoutLine_, mismatchLine_}) {
        ZizidTheme::appText(18, Qt::black, 700).applyTo(l);
        l->setAlignment(Qt::AlignRight);
        right->addWidget(l);
    }
    header->addLayout(right);
    col->addLayout(header);

    // The grid, or its spinner, or the empty text.
    auto* holder = new QWidget(this);
    stack_ = new QStackedLayout(holder);
    auto* spinnerBox = new QWidget(holder);
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    spinner_ = new CircularProgressIndicator(spinnerBox);
    spinnerLayout->addWidget(spinner_, 0, Qt::AlignCenter);
    empty_ = new QLabel(QStringLiteral("No inventory for this POS"), holder);
    empty_->setAlignment(Qt::AlignCenter);
    ZizidTheme::textStyle(24, Qt::gray).applyTo(empty_);
    scroll_ = new QScrollArea(holder);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The order of these three calls fixes the indexes that rebuildGrid() uses: 0 spinner, 1 empty
    // text, 2 grid.
    stack_->addWidget(spinnerBox);
    stack_->addWidget(empty_);
    stack_->addWidget(scroll_);
    col->addWidget(holder, 1);

    // The guard turns null when the page is destroyed, so a callback that arrives later returns
    // before it touches a member.
    QPointer<VisitPlanogramPage> self(this);
    visits_.caches().uiProductsBySkuId().listen(this, [self](const UIProductsBySkuId& products) {
        if (!self)
            return;
        self->products_ = products;
        // A null product map would look the same as nothing delivered yet, so arrival has its own
        // flag.
        self->productsIn_ = true;
        self->rebuildGrid();
    });
    planogram.visitPlanogram().listen(this, [self](const PlanogramData& data) {
        if (!self)
            return;
        self->data_ = data;
        self->rebuildGrid();
    });
    visits_.details().highlightStockoutPlanogramItems().listen(this, [self](bool on) {
        if (!self)
            return;
        // The flag is stored before the switch is moved: setChecked() can emit toggled(), whose
        // handler compares with the stored flag and, finding them equal, sends nothing back. In
        // the other order the handler would see the old flag and write to the bloc again. The
        // mismatch listener keeps the same order.
        self->stockoutOn_ = on;
        if (self->stockoutSwitch_)
            self->stockoutSwitch_->setChecked(on);
        self->rebuildGrid();
    });
    visits_.details().highlightMissmatchPlanogramItems().listen(this, [self](bool on) {
        if (!self)
            return;
        self->mismatchOn_ = on;
        if (self->mismatchSwitch_)
            self->mismatchSwitch_->setChecked(on);
        self->rebuildGrid();
    });
    rebuildGrid();
}

VisitPlanogramPage::~VisitPlanogramPage() = default;

// Data that has arrived without a planogram counts as loaded, so the page can then show the empty
// text. The highlight flags are not waited for, since both read as true until the bloc sends a
// value.
bool VisitPlanogramPage::isLoading() const
{
    return !productsIn_ || !data_;
}

void VisitPlanogramPage::openMenu()
{
    using namespace visitplanogrampage;
    if (!menu_) {
        // Built on the first opening and then reused. Qt::Popup makes it close on a click outside,
        // and the page owns it as its parent.
        auto* menu = new QFrame(this, Qt::Popup);
        menu->setObjectName(QStringLiteral("planogramMenu"));
        menu->setFixedSize(180, 250);
        menu->setStyleSheet(ZizidTheme::themed(
            QStringLiteral("QFrame#planogramMenu { background: white; border: 1px solid $grey300; border-radius: 8px; }")));
        auto* rows = new QVBoxLayout(menu);
        rows->setContentsMargins(12, 12, 12, 12);
        stockoutSwitch_ = planogramSwitchRow(QStringLiteral("Stockout"), menu, rows);
        mismatchSwitch_ = planogramSwitchRow(QStringLiteral("Mismatch"), menu, rows);
        // Set before the signals are connected, so the starting state does not go to the bloc as a
        // user's change.
        stockoutSwitch_->setChecked(stockoutFlag());
        mismatchSwitch_->setChecked(mismatchFlag());
        connect(stockoutSwitch_, &QCheckBox::toggled, this, [this](bool on) {
            // Only a real change passes: when the listener moves the switch to match the flag it
            // stops here, while a tap that differs from the flag reaches the bloc.
            if (on != stockoutFlag())
                visits_.details().setHighlightStockoutPlanogramItems(on);
        });
        connect(mismatchSwitch_, &QCheckBox::toggled, this, [this](bool on) {
            if (on != mismatchFlag())
                visits_.details().setHighlightMissmatchPlanogramItems(on);
        });
        exportButton_ = new QPushButton(QStringLiteral("Export to PDF  \u2197"), menu);
        exportButton_->setFlat(true);
        exportButton_->setCursor(Qt::PointingHandCursor);
        exportButton_->setStyleSheet(ZizidTheme::themed(
            QStringLiteral("QPushButton { color: $brand; text-align: left; font-size: 16px; border: none; }")));
        connect(exportButton_, &QPushButton::clicked, this, [this]() {
            if (menu_)
                menu_->hide();
            exportPdf();
        });
        rows->addWidget(exportButton_);
        rows->addStretch(1);
        menu_ = menu;
    }
    // The menu hangs from the button's lower right corner with the right edges in line: from a
    // corner at (400, 96) the 180 px wide menu goes to (220, 96).
    const QPoint anchor = menuButton_->mapToGlobal(QPoint(menuButton_->width(), menuButton_->height()));
    menu_->move(anchor.x() - menu_->width(), anchor.y());
    menu_->show();
}

void VisitPlanogramPage::exportPdf()
{
    // Both the products and the planogram are needed; before they are in there is nothing
    // to write.
    if (isLoading())
        return;
    // Without a product map this stays empty and the export still goes on.
    std::map<int, std::shared_ptr<UIProduct>> products;
    if (products_)
        for (const auto& [id, product] : *products_)
            products.emplace(id, product);
    const QString fileName = visitplanogrampage::exportFileName(visit_.title.value_or(QString()),
                                                                 localFromSeconds(visit_.createdAt.value_or(0)));
    // The callback takes copies of the saver and the file name and no `this`, so it does not
    // depend on the page still being there when the document is ready.
    auto save = options_.savePdf;
    // data_ holds a value here because isLoading() has returned false. The flags are read at the
    // time of the call, so the PDF is given the highlighting then in force on the page.
    createPlanogramPdf(visit_, *data_, products, stockoutFlag(), mismatchFlag())
        .then([save, fileName](const std::shared_ptr<pdf::PdfDocument>& doc) {
            if (doc && save)
                save(fileName, pdf::renderPdf(doc->layout()));
        });
}

void VisitPlanogramPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // builtWidth_ stays at -1 until a grid is built, so a resize before that does nothing. A
    // change of height alone is ignored too, because the frame is sized from the page's width.
    if (builtWidth_ >= 0 && builtWidth_ != width())
        rebuildGrid();
}

void VisitPlanogramPage::rebuildGrid()
{
    using namespace visitplanogrampage;
    // The pointers are dropped first, since the cells belong to the old frame, which goes when the
    // new one takes its place.
    cells_.clear();
    if (isLoading()) {
        stack_->setCurrentIndex(0);
        return;
    }
    if (!data_->planogram) {
        stack_->setCurrentIndex(1);
        return;
    }
    const PlanogramRows& rows = *data_->planogram;
    int widest = 0;
    for (const QStringList& r : rows)
        widest = std::max(widest, static_cast<int>(r.size()));
    const bool mobile = isMobile(this);
    const QScreen* screen = this->screen();
    const QSize screenSize = screen ? screen->size() : QSize(1440, 900);
    // The longer side is used, so turning the screen does not change the row height. With the 1440
    // by 900 fallback the base is 1440 / 8 + 20 = 200.
    const double base = baseRowHeight(std::max(screenSize.width(), screenSize.height()), 0);
    builtWidth_ = width();
    const double frameW = frameWidth(widest, mobile, width());

    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("planogramFrame"));
    frame->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QFrame#planogramFrame { border: 1px solid $grey300; border-radius: 64px; }")));
    frame->setFixedWidth(static_cast<int>(frameW));
    auto* list = new QVBoxLayout(frame);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    // Gives the reference below an empty list to bind to when there is no inventory; being static,
    // it outlives the call.
    static const std::vector<locations::InventoryV2> noLines;
    const std::vector<locations::InventoryV2>& inventory = data_->inventory ? *data_->inventory : noLines;
    for (const QStringList& r : rows) {
        std::vector<PlanogramItem*> rowCells;
        auto* rowWidget = new QWidget(frame);
        rowWidget->setFixedHeight(static_cast<int>(rowHeight(base, static_cast<int>(r.size()))));
        auto* line = new QHBoxLayout(rowWidget);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        for (const QString& label : r) {
            PlanogramItem::Inputs in;
            in.posType = visit_.posType;
            const QString position = labelPosition(label);
            in.positionLabel = position;
            if (position != QLatin1String("-")) {
                const auto found = std::find_if(inventory.begin(), inventory.end(), [&position](const locations::InventoryV2& item) {
                    return QString::fromStdString(item.position()) == position;
                });
                // A slot whose position has no inventory line keeps just its label and
                // point-of-sale type, like a "-" slot: no product, status or highlighting.
                if (found != inventory.end()) {
                    // An unknown SKU leaves the product unset, yet the inventory line and the
                    // status still reach the cell.
                    if (products_)
                        if (const auto* product = products_->find(found->sku_id()))
                            in.product = *product;
                    in.inventoryItem = *found;
                    in.status = labelStatus(label);
                    in.hightlightStockouts = stockoutFlag();
                    in.hightlightMissmatch = mismatchFlag();
                }
            }
            auto* cell = AppProductCard::planogramItem(std::move(in), rowWidget);
            // No minimum size, an ignored width hint and equal stretch make the cells share the
            // row evenly whatever they contain: in a frame 1000 wide, a row of 4 gets 250 each and
            // a row of 10 gets 100.
            cell->setMinimumSize(0, 0);
            cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            line->addWidget(cell, 1);
            rowCells.push_back(cell);
        }
        list->addWidget(rowWidget);
        cells_.push_back(std::move(rowCells));
    }
    // Takes up the spare height so the fixed-height rows stay together at the top.
    list->addStretch(1);
    replaceScrollContent(scroll_, frame);
    frame_ = frame;
    stack_->setCurrentIndex(2);
}

} // namespace olp
