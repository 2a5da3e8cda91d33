#pragma once

// Where one piece of equipment has stood: the equipment bloc's current piece, one row per
// placement, newest first ("Date", "Located").

#include <vector>

#include <QWidget>

#include "models/UIEquipment.h"

class QTableWidget;

namespace olp {

// The placements newest first (equal dates keep their order).
std::vector<UIEquipmentPlacementHistory> placementsNewestFirst(const std::vector<UIEquipmentPlacementHistory>& placements);

class PlacementHistoryPage : public QWidget {
    Q_OBJECT
public:
    explicit PlacementHistoryPage(QWidget* parent = nullptr);
    QTableWidget* table() const { return table_; }
    QString titleText() const { return title_; }

private:
    QTableWidget* table_ = nullptr;
    QString title_;
};

} // namespace olp
