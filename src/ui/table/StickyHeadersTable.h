#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

class QPropertyAnimation;

namespace olp {

class LinkedScrollController;
class LinkedScrollControllerGroup;
class LinkedScrollView;
class StickyRowsArea;
class StickyDividerOverlay;
class UiTimer;

// The sizes of the sticky-header table: one column's width, one row's height, the legend
// width (not used by the table) and the header row's height.
struct CellDimensions {
    double contentWidth = 36;
    double rowExtent = 73;
    double legendWidth = 220;
    double headerExtent = 50;
};

// How a column title sits in its header cell: at its own size, centred, or filling it.
enum class HeaderCellFit { none, fill };

struct StickyHeadersTableInputs {
    int rowCount = 0;
    int columnCount = 0;
    std::function<QWidget*(int column)> columnTitleBuilder;
    std::function<QWidget*(int row)> rowTitleBuilder;
    // One strip as wide as all columns.
    std::function<QWidget*(int row)> rowContentBuilder;
    CellDimensions tableDimensions;
    HeaderCellFit headerCellFit = HeaderCellFit::none;
    LinkedScrollControllerGroup* horizontalGroup = nullptr;
    // The header row's member, taken by the owner from horizontalGroup.
    LinkedScrollController* headerController = nullptr;
    // Columns whose header cell gets a dashed divider line down the table.
    std::vector<int> dividerColumns;
    // Shown instead of the rows (no rows and no divider lines then).
    std::function<QWidget*()> replacementBody;
};

// A grid for wide, long data: the header row stays on top while the rows scroll up and
// down; each row's title sits above its strip of cells; the header row and every strip on
// screen scroll sideways together (one horizontal offset, shared through the group). Rows
// have a fixed height and exist only while on screen: a row that leaves the screen is
// deleted and its strip leaves the group; one that comes into view starts at the group's
// offset.
class StickyHeadersTable : public QWidget {
    Q_OBJECT
public:
    explicit StickyHeadersTable(StickyHeadersTableInputs inputs, QWidget* parent = nullptr);
    ~StickyHeadersTable() override;

    // The owner's rebuild: the header and the rows on screen are built again.
    void setInputs(StickyHeadersTableInputs inputs);
    // Glides the rows back to the top (300 ms); the header and the sideways offset stay.
    void scrollToTop();

    int verticalOffset() const;
    void setVerticalOffset(int offset);
    // The rows that exist now, in order.
    std::vector<int> builtRows() const;
    QWidget* rowWidget(int row) const;
    LinkedScrollView* rowStrip(int row) const;
    LinkedScrollView* headerRow() const { return header_; }
    // Where the divider lines are drawn (x within the table).
    std::vector<int> dividerLines() const;
    // Recomputes the divider lines now (also done 50 ms after the table is first shown,
    // at each sideways scroll and at each rebuild).
    void updateDividerLines();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildHeader();
    void buildBody();
    void layoutParts();
    int bodyWidth() const;

    StickyHeadersTableInputs inputs_;
    LinkedScrollView* header_ = nullptr;
    QWidget* headerCells_ = nullptr;
    std::vector<QPointer<QWidget>> markedHeaderCells_;
    StickyRowsArea* rows_ = nullptr;
    QWidget* replacement_ = nullptr;
    StickyDividerOverlay* overlay_ = nullptr;
    std::unique_ptr<UiTimer> firstLines_;
    bool shownOnce_ = false;
    QPropertyAnimation* toTop_ = nullptr;
};

} // namespace olp
