#include "pages/trucks/TrucksGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/trucks/TrucksBloc.h"
#include "models/UITruck.h"
#include "pages/trucks/TruckDetailsPage.h"
#include "pages/trucks/TrucksGridRules.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/WrappedRowCells.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

constexpr int kTruckRowHeight = 44;

// Four texts and the arrow, each a fifth of the row; the card's margin and padding around.
const WrappedRowShape& truckRowShape()
{
    static const WrappedRowShape shape{{1, 1, 1, 1, 1}, QMargins(13, 10, 13, 10), 6, kTruckRowHeight};
    return shape;
}

QWidget* truckRowCard(const QStringList& texts, const std::vector<QColor>& colors, const TextStyle& style, bool arrow, CornerRadii radii)
{
    auto* content = new QWidget();
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(truckRowShape().spacing);
    for (int i = 0; i < texts.size(); ++i) {
        TextStyle s = style;
        if (static_cast<std::size_t>(i) < colors.size() && colors[static_cast<std::size_t>(i)].isValid())
            s.color = colors[static_cast<std::size_t>(i)];
        // A long text wraps in its column and the row grows to hold it.
        auto* label = wrappedRowCell(texts[i], s);
        label->setObjectName(QStringLiteral("truckCell%1").arg(i));
        row->addWidget(label, 1);
    }
    row->addWidget(ZizidTheme::label(arrow ? QStringLiteral("›") : QString(), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey))), 1,
                   Qt::AlignRight);
    ZizidCardStyle s;
    s.margin = QMargins(1, 0, 1, 0);
    s.padding = QMargins(12, 10, 12, 10);
    s.borderRadius = radii;
    return new ZizidCard(content, s);
}

class TruckRow : public QWidget {
public:
    explicit TruckRow(QWidget* parent) : QWidget(parent)
    {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(0);
        setCursor(Qt::PointingHandCursor);
    }
    void show(const std::vector<QWidget*>& content, std::shared_ptr<UITruck> truck, TrucksGrid::OnTap onTap, const TrucksBlocs& blocs)
    {
        blocs_ = blocs;
        truck_ = std::move(truck);
        onTap_ = std::move(onTap);
        header_ = content.size() > 1;
        while (auto* item = layout_->takeAt(0)) {
            if (auto* w = item->widget()) {
                w->setParent(nullptr);
                w->deleteLater();
            }
            delete item;
        }
        for (auto* w : content)
            layout_->addWidget(w);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QWidget::mouseReleaseEvent(event);
        // The header above the first truck does not open it.
        if (event->button() != Qt::LeftButton || !truck_ || (header_ && event->position().y() < kTruckRowHeight))
            return;
        if (onTap_)
            onTap_(truck_);
        else
            openTruckDetails(this, blocs_, truck_);
    }

private:
    QVBoxLayout* layout_;
    std::shared_ptr<UITruck> truck_;
    TrucksGrid::OnTap onTap_;
    TrucksBlocs blocs_;
    bool header_ = false;
};

} // namespace

void openTruckDetails(QWidget* from, const TrucksBlocs& blocs, const std::shared_ptr<UITruck>& truck)
{
    Navigator* nav = from ? Navigator::of(from) : nullptr;
    if (!nav || !truck || !truck->id)
        return;
    blocs.trucks->selectTruck(*truck->id);
    if (const auto& locationInfo = blocs.locationInfo) {
        locationInfo->setCurrentLocationId(std::nullopt);
        if (truck->skuLocationId)
            locationInfo->setCurrentLocationId(*truck->skuLocationId);
    }
    nav->push(new TruckDetailsPage(blocs.trucks, truck));
}

TrucksGrid::TrucksGrid(TrucksBlocs blocs, OnTap onTap, QWidget* parent) : QWidget(parent), shown_(std::make_shared<std::vector<std::shared_ptr<UITruck>>>())
{
    setObjectName(QStringLiteral("trucksGrid"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    list_ = new LazyListView();
    list_->setObjectName(QStringLiteral("trucksList"));
    list_->setPadding(isMobile(this) ? QMargins() : QMargins(8, 8, 8, 8));
    auto shown = shown_;
    // A row is as tall as its most wrapped text; the first one carries the column titles.
    list_->setRowHeightFunction([shown](int index, int width) {
        const auto i = static_cast<std::size_t>(index);
        const int rowHeight = i < shown->size() && (*shown)[i]
                                  ? wrappedRowHeight(truckRowTexts(*(*shown)[i]), ZizidTheme::bodyText(14, 600, Qt::black).font, truckRowShape(), width)
                                  : kTruckRowHeight;
        return index == 0 ? kTruckRowHeight + rowHeight : rowHeight;
    });
    list_->setFactory([](QWidget* parent) { return new TruckRow(parent); });
    list_->setBinder([shown, onTap, blocs](QWidget* widget, int index) {
        auto* row = static_cast<TruckRow*>(widget);
        const auto i = static_cast<std::size_t>(index);
        const auto& truck = (*shown)[i];
        const bool last = i > 0 && i + 1 == shown->size();
        const bool noDriver = truck->driverName.isEmpty();
        auto* card = truckRowCard(truckRowTexts(*truck), {QColor(), QColor(), noDriver ? QColor(ZizidTheme::kGrey) : QColor()},
                                  ZizidTheme::bodyText(14, 600, Qt::black), true, last ? CornerRadii{0, 0, 10, 10} : CornerRadii::all(0));
        if (index == 0) {
            auto* header = truckRowCard({QStringLiteral("Truck"), QStringLiteral("Route"), QStringLiteral("Driver"), QStringLiteral("License plate")}, {},
                                        ZizidTheme::bodyText(14, 600, QColor(ZizidTheme::kGrey700)), false, CornerRadii{10, 10, 0, 0});
            header->setFixedHeight(kTruckRowHeight);
            row->show({header, card}, truck, onTap, blocs);
        } else
            row->show({card}, truck, onTap, blocs);
    });
    auto* empty = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13));
    empty->setAlignment(Qt::AlignCenter);
    empty->setObjectName(QStringLiteral("trucksNoData"));
    empty->setVisible(false);
    CategorySearchBody<UITruck> body;
    body.view = list_;
    auto* list = list_;
    body.setItems = [shown, list, empty](const UITruckList& trucks) {
        *shown = trucks;
        list->setItemCount(static_cast<int>(shown->size()));
        empty->setVisible(shown->empty());
    };
    auto* search = new CategorySearchBuilder<UITruck>(body, blocs.trucks->allTrucks(), {}, this);
    col->addWidget(search, 1);
    col->addWidget(empty);
}

} // namespace olp
