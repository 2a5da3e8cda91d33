#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "locations.pb.h"
#include "models/UIEnums.h"

class QVBoxLayout;

namespace olp {

class InventoryBloc;
class PlanogramBloc;

class AppTextField;

// One line of the inventory builder: product, price, par or quantity, min or restock, cap
// or max, by the point of sale's kind. It changes the inventory bloc's editing line only.
class InventoryItemEditor : public QWidget {
    Q_OBJECT
public:
    InventoryItemEditor(std::shared_ptr<InventoryBloc> inventory, std::shared_ptr<PlanogramBloc> planogram, locations::InventoryV2 opened, std::optional<PosType> kind, std::vector<int> skuIds, QWidget* parent = nullptr);

    AppTextField* priceField() const { return price_; }
    QStringList fieldLabels() const { return labels_; }

private:
    void rebuild();

    std::shared_ptr<InventoryBloc> inventory_;
    std::shared_ptr<PlanogramBloc> planogram_;
    std::optional<PosType> kind_;
    std::vector<int> skuIds_;
    AppTextField* price_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QStringList labels_;
};

} // namespace olp
