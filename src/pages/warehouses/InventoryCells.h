#pragma once

// The cells and small controls the count pages share: the product cell, money over unit
// cost, quantities in the default storage SKU, the amber highlight, the not-present mark,
// the coloured card buttons and the two-view switcher.

#include <functional>
#include <memory>
#include <vector>

#include <QRgb>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/table/AppTableModels.h"

class QLabel;
class QPushButton;

namespace olp {

class UIProduct;

namespace inventorycells {

constexpr QRgb kHighlight = 0xFFFFECB3;
constexpr QRgb kMarkRed = 0xFFDB2800;

// A quantity of base units in whole storage units and eaches ("N/A" without a SKU).
QString quantityText(const std::shared_ptr<UIProduct>& product, int quantity);

// A product's picture in a square of that side, or the placeholder when it has none.
QLabel* productThumbnail(const UIProduct* product, int side);
// Shows the product's picture (or the placeholder) on a label already placed.
void showProductThumbnail(QLabel* image, const UIProduct* product);

// The thumbnail and title; a tap runs onTap.
AppTableItem productItem(const std::shared_ptr<UIProduct>& product, int flex, bool highlighted, std::function<void()> onTap = {});
// A centred text (lines split at line breaks), amber when highlighted.
AppTableItem textItem(const QString& text, int flex, bool highlighted, const QString& tooltip = QString());
// Centred lines, each on one line of its own and cut with an ellipsis where the cell is too
// narrow (names never wrap into the rows around), amber when highlighted.
AppTableItem linesItem(const QStringList& lines, int flex, bool highlighted, const QString& tooltip = QString());
// Whether money cells show their amounts as they are or without a sign: the running count
// and its review show sizes ("of the absolute value"), a finished count's variance keeps its
// minus, so a shortage never reads as a gain.
enum class MoneySign { absolute, kept };
// Money (bold) over the unit cost (10 points).
AppTableItem moneyItem(double total, double unitCost, int flex, bool highlighted, MoneySign sign = MoneySign::absolute);
// The 40 x 40 box with a red check mark when marked.
AppTableItem markItem(bool marked, int flex, std::function<void()> onTap = {});

// A title of a sortable table: the arrow while it is the sort column.
AppTableItem sortTitle(const QString& text, const QString& subtext, int flex, int index, int sortIndex, bool ascending,
                       std::function<void(int)> onSort);

QPushButton* cardButton(const QString& text, QRgb background, int width, int height, const QString& name);

// A row of a count table over its cells; a tap runs onTap.
std::shared_ptr<AppTableGroup> tableRow(std::vector<AppTableItem> items, std::function<void()> onTap = {});
// The "No Data" text a count table shows in its place while it has no rows.
QLabel* noDataLabel();

// Two segments; a tap on the other one calls onChange with its index.
class ViewSwitcher : public QWidget {
    Q_OBJECT
public:
    ViewSwitcher(const QStringList& labels, int current, std::function<void(int)> onChange, QWidget* parent = nullptr);
    int current() const { return current_; }
    void setCurrent(int index);
    QPushButton* segment(int index) const;

private:
    void restyle();
    std::vector<QPushButton*> segments_;
    int current_ = 0;
    std::function<void(int)> onChange_;
};

} // namespace inventorycells
} // namespace olp
