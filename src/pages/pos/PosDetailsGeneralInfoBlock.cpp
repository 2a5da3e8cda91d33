/*
 * Shows the facts of a point of sale as labelled cells in two groups on a card, some of them links
 * to other pages. The last visit and the number of its media arrive from the blocs after
 * construction; each arrival is stored and the whole card is built again. On a phone the cells are
 * stacked, otherwise InfoStrip fits each group on one line. A tap goes to follow, which reads the
 * current data and calls the matching page opener.
 */
#include "pages/pos/PosDetailsGeneralInfoBlock.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "models/UICommissionSubsidy.h"
#include "models/UITax.h"
#include "models/UIVisit.h"
#include "models/UIWarehouse.h"
#include "pages/pos/PosDetailsRules.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

PosDetailsGeneralInfoBlock::PosDetailsGeneralInfoBlock(PosPageBlocs blocs, UIPosPtr pos, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), pos_(std::move(pos))
{
    setObjectName(QStringLiteral("posGeneralInfo"));
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins(8, 8, 8, 8);
    QPointer<PosDetailsGeneralInfoBlock> self(this);
    blocs_.poses->lastVisit().listen(this, [self](const std::shared_ptr<UIVisit>& v) {
        if (self) {
            self->lastVisit_ = v;
            self->rebuild();
        }
    });
    blocs_.visits->details().outMediaFromUIVisit().listen(this, [self](const MediaList& media) {
        if (self) {
            self->mediaCount_ = static_cast<int>(media.size());
            self->rebuild();
        }
    });
    // Draws the card without waiting for a visit or media, so the facts held by pos_ are there
    // from the start.
    rebuild();
}

namespace {

constexpr int kCellGap = 16;

// Decides whether a cell becomes a link: a row whose opener is not set is shown as plain text.
// follow has a matching case for each link, so a new kind of link has to be added to both.
bool linkOpens(PosInfoLink link)
{
    const auto& o = pageOpeners();
    switch (link) {
    case PosInfoLink::none: return false;
    case PosInfoLink::account: return static_cast<bool>(o.openCustomer);
    case PosInfoLink::route: return static_cast<bool>(o.openRoute);
    case PosInfoLink::warehouse: return static_cast<bool>(o.openWarehouse);
    case PosInfoLink::equipment: return static_cast<bool>(o.openManageEquipment);
    case PosInfoLink::taxArea: return static_cast<bool>(o.openTaxArea);
    case PosInfoLink::commission: return static_cast<bool>(o.openCommissionRule);
    case PosInfoLink::lastVisit: return static_cast<bool>(o.openVisit);
    case PosInfoLink::media: return static_cast<bool>(o.openMedia);
    case PosInfoLink::remoteDex: return static_cast<bool>(o.openPosDex);
    }
    return false;
}

QWidget* infoCell(const PosInfoRow& row, std::function<void()> onTap, QWidget* parent)
{
    auto* cell = new QWidget(parent);
    // The name is the label without its spaces, so a label "Tax Area" gives "infoTaxArea".
    cell->setObjectName(QStringLiteral("info") + QString(row.label).remove(QLatin1Char(' ')));
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, kCellGap, 0);
    column->setSpacing(4);
    column->addWidget(ZizidTheme::label(row.label, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), cell));
    // Read before onTap is moved into the LinkText below, after which it could no longer be relied
    // on.
    const bool tappable = static_cast<bool>(onTap);
    auto style = ZizidTheme::bodyText(16, 600, tappable ? QColor(ZizidTheme::kLinkBlue) : QColor(Qt::black));
    auto* value = new LinkText(row.value, style, std::move(onTap), cell);
    value->setElided(true);
    // Plain values stand as high as links with their chevron, so the labels line up.
    value->setFixedHeight(24);
    column->addWidget(value);
    column->addStretch();
    return cell;
}

// One group of rows side by side on one line. While they are wider than the line, the
// widest values are cut to a shared width (with an ellipsis), never a label, so every row
// stays in view without sideways scrolling.
class InfoStrip : public QWidget {
public:
    explicit InfoStrip(QWidget* parent) : QWidget(parent)
    {
        setFixedHeight(70);
        // Together with the minimum width of 0 this lets the layout make the strip narrower than
        // its cells; place then shares out the width there is.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    // Only records the cell. Its position is set by place when the strip is resized or shown.
    void addCell(QWidget* cell) { cells_.push_back(cell); }

    QSize sizeHint() const override
    {
        int width = 0;
        for (auto* cell : cells_)
            width += cell->sizeHint().width();
        return QSize(width, 70);
    }
    QSize minimumSizeHint() const override { return QSize(0, 70); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        place();
    }
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        place();
    }

private:
    // Measures the cells anew on each call and sets them from left to right. The first direct
    // QLabel child is the caption, which infoCell creates before the value; its width plus the gap
    // is the least a cell may get, so a caption of 50 gives 66.
    void place()
    {
        std::vector<int> natural;
        std::vector<int> minimum;
        for (auto* cell : cells_) {
            natural.push_back(cell->sizeHint().width());
            auto* label = cell->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            minimum.push_back((label ? label->sizeHint().width() : 0) + kCellGap);
        }
        const auto widths = fittedCellWidths(natural, minimum, width());
        int x = 0;
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            // Fitted widths of 120, 80 and 100 put the cells at x 0, 120 and 200. The loop relies
            // on one width for each cell, in the same order.
            cells_[i]->setGeometry(x, 0, widths[i], height());
            x += widths[i];
        }
    }

    std::vector<QWidget*> cells_;
};

} // namespace

void PosDetailsGeneralInfoBlock::rebuild()
{
    // deleteLater frees the old card only back in the event loop, so it is hidden now to keep it
    // from showing beside the new one.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    auto* inner = new QWidget;
    const bool phone = isMobile(this);
    auto* column = new QVBoxLayout(inner);
    QPointer<PosDetailsGeneralInfoBlock> self(this);
    auto group = [&](const std::vector<PosInfoRow>& rows) {
        QWidget* strip = nullptr;
        QVBoxLayout* rowsColumn = nullptr;
        InfoStrip* line = nullptr;
        if (phone) {
            strip = new QWidget(inner);
            rowsColumn = new QVBoxLayout(strip);
            rowsColumn->setContentsMargins(0, 0, 0, 0);
        } else {
            line = new InfoStrip(inner);
            strip = line;
        }
        for (const auto& row : rows) {
            std::function<void()> tap;
            if (linkOpens(row.link)) {
                // The link is copied as a number because the row belongs to a temporary list that
                // is gone by the time of a tap.
                const int link = static_cast<int>(row.link);
                tap = [self, link]() {
                    if (self)
                        self->follow(link);
                };
            }
            auto* cell = infoCell(row, std::move(tap), strip);
            if (rowsColumn)
                rowsColumn->addWidget(cell);
            else
                line->addCell(cell);
        }
        return strip;
    };
    // Without a point of sale the card is still made, but with no rows.
    if (pos_) {
        column->addWidget(group(posInfoFirstGroup(*pos_)));
        if (phone) {
            auto* rule = new QFrame(inner);
            rule->setFrameShape(QFrame::HLine);
            column->addWidget(rule);
        } else {
            column->addSpacing(16);
        }
        column->addWidget(group(posInfoSecondGroup(*pos_, lastVisit_, mediaCount_)));
    }
    content_ = new ZizidCard(inner, true, this);
    layout()->addWidget(content_);
}

// Checks the opener and the pointers it needs again at the time of the tap, and does nothing when
// one is absent. The link comes as the number stored by rebuild and is turned back into the enum.
void PosDetailsGeneralInfoBlock::follow(int linkValue)
{
    if (!pos_)
        return;
    const auto link = static_cast<PosInfoLink>(linkValue);
    const auto& o = pageOpeners();
    switch (link) {
    case PosInfoLink::none: break;
    case PosInfoLink::account:
        if (pos_->customer && o.openCustomer)
            o.openCustomer(this, pos_->customer->id());
        break;
    case PosInfoLink::route:
        if (o.openRoute)
            o.openRoute(this, pos_->scheduleRouteId);
        break;
    case PosInfoLink::warehouse:
        if (pos_->warehouse && o.openWarehouse)
            o.openWarehouse(this, pos_->warehouse->id);
        break;
    case PosInfoLink::equipment:
        if (o.openManageEquipment)
            o.openManageEquipment(this, pos_);
        break;
    case PosInfoLink::taxArea:
        if (o.openTaxArea)
            o.openTaxArea(this, pos_->taxArea);
        break;
    case PosInfoLink::commission:
        if (o.openCommissionRule)
            o.openCommissionRule(this, pos_->commissionSubsidyId);
        break;
    case PosInfoLink::lastVisit:
        if (lastVisit_ && o.openVisit) {
            // The visit is handed to the details bloc first, then its pick order is loaded if
            // there is a loader, and only then is the page opened.
            blocs_.visits->details().inCurrentUIVisit(lastVisit_);
            if (o.loadVisitPickOrder)
                o.loadVisitPickOrder(lastVisit_);
            o.openVisit(this, lastVisit_);
        }
        break;
    case PosInfoLink::media:
        if (o.openMedia)
            o.openMedia(this, visitMediaSubtitle(lastVisit_));
        break;
    case PosInfoLink::remoteDex:
        if (o.openPosDex) {
            // A point of sale without a remote read passes 0 as the id, both to the selection and
            // to the opened page.
            const int dexId = pos_->lastRemoteDexId.value_or(0);
            blocs_.poses->inSelectedDexId(dexId);
            o.openPosDex(this, dexId, pos_->lastRemoteDexAt);
        }
        break;
    }
}

} // namespace olp
