#pragma once

// Where one piece of equipment has stood: the equipment bloc's current piece, one row per
// placement, newest first ("Date", "Located").

#include <memory>

#include <QWidget>

class QTableWidget;

namespace olp {

class EquipmentBloc;

class PlacementHistoryPage : public QWidget {
    Q_OBJECT
public:
    explicit PlacementHistoryPage(std::shared_ptr<EquipmentBloc> equipment, QWidget* parent = nullptr);
    QTableWidget* table() const { return table_; }
    QString titleText() const { return title_; }

private:
    QTableWidget* table_ = nullptr;
    QString title_;
};

} // namespace olp
