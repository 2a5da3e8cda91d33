#pragma once

// The filter chips over a market's stock on its details page: the restock level ("Min",
// "Above", "Below"), the product family and the tag. Each shows the location info bloc's
// current filter, opens its picker on a tap and clears its filter with its delete mark.

#include <memory>
#include <functional>

#include <QWidget>

class QHBoxLayout;

namespace olp {

class LocationInfoBloc;

class RequestChip;

class PosInventoryFilters : public QWidget {
    Q_OBJECT
public:
    explicit PosInventoryFilters(std::shared_ptr<LocationInfoBloc> locationInfo, QWidget* parent = nullptr);

    RequestChip* restockChip() const { return restock_; }
    RequestChip* familyChip() const { return family_; }
    RequestChip* tagChip() const { return tag_; }

    void openLevelPicker();
    void openFamilyPicker();
    void openTagPicker();

private:
    // Puts a new chip in the place of the old one.
    RequestChip* replaceChip(RequestChip* old, const QString& label, bool deletable, std::function<void()> onTap,
                             std::function<void()> onDelete, int index);

    std::shared_ptr<LocationInfoBloc> locationInfo_;
    QHBoxLayout* row_ = nullptr;
    RequestChip* restock_ = nullptr;
    RequestChip* family_ = nullptr;
    RequestChip* tag_ = nullptr;
};

} // namespace olp
