#pragma once

// The pieces of the operations page's visits view: the stop tiles of the grid and list
// views, the exceptions row, the totals band and the visits table.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QWidget>

#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "pages/visits/VisitHighlighting.h"

class QHeaderView;
class QLabel;
class QPushButton;

namespace olp {

// The name a visit card shows: the warehouse's code at a warehouse, else the POS title.
QString visitCardName(const UIVisit& visit);
// The second line of a table row's point-of-sale card: the customer's and the location's
// titles around " - ", a missing one left out.
QString visitPosCardSubtitle(const UIVisit& visit);
// "12 min 34 sec".
QString stopDurationText(std::int64_t seconds);
// The labels of an exceptions row: the exception texts, "Stockouts" (with the count when
// above 0), "Missing DEX", "DEX Price Mismatch".
QStringList exceptionRowLabels(const UIVisit& visit);
// The visits of a stop card in the order shown: by POS title unless the day is today.
UIVisitList stopCardOrder(const UIVisitList& visits, bool isToday);

// One stop: a card of visit cards (grid) or of visit rows (list). Painted; a tap on a
// visit reports it.
class VisitStopTile : public QWidget {
    Q_OBJECT
public:
    enum class Mode { grid, list };
    explicit VisitStopTile(QWidget* parent = nullptr);

    void setStop(const UIVisitStop& stop, Mode mode, bool isToday);
    static int heightFor(const UIVisitStop& stop, Mode mode, int width);
    // Where the visit at that place of the card is drawn.
    QRect visitRect(int index) const;
    const UIVisitList& shownVisits() const { return visits_; }

Q_SIGNALS:
    void visitTapped(const std::shared_ptr<UIVisit>& visit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintVisitCard(QPainter& p, const QRect& r, const UIVisit& v) const;
    void paintVisitRow(QPainter& p, const QRect& r, const UIVisit& v) const;

    UIVisitStop stop_;
    UIVisitList visits_;
    Mode mode_ = Mode::grid;
};

// One visit of the Exceptions segment.
class VisitExceptionsRow : public QWidget {
    Q_OBJECT
public:
    explicit VisitExceptionsRow(QWidget* parent = nullptr);
    void setVisit(const std::shared_ptr<UIVisit>& visit);
    const QStringList& labels() const { return labels_; }
    static constexpr int kHeight = 64;
    // On phones the text column is this wide and the labels wrap beside it.
    static constexpr int kPhoneTextWidth = 200;
    // The row's height at that width: on phones it grows with the lines of labels.
    static int heightFor(const UIVisit& visit, int width, bool phone);
    // Where the labels are drawn in a row of that size (in the order of labels()).
    static std::vector<QRect> labelRects(const QStringList& labels, const QSize& size, bool phone);
    std::vector<QRect> labelRects() const;

Q_SIGNALS:
    void tapped(const std::shared_ptr<UIVisit>& visit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIVisit> visit_;
    QStringList labels_;
};

// The totals band: a spinner until there are totals, then two rows of tiles.
class VisitsTotalsView : public QWidget {
    Q_OBJECT
public:
    explicit VisitsTotalsView(QWidget* parent = nullptr);
    void setTotals(const std::optional<VisitsTotal>& totals);
    // The value text of a tile ("Visit Progress", "Avg. Visit Time", ...), for checks.
    QString valueOf(const QString& caption) const;
    bool hasTotals() const { return totals_.has_value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::pair<QString, QString>> tiles() const;
    std::optional<VisitsTotal> totals_;
};

// The totals band as the page places it: laid out in place, or on phones wider than the
// window in an area that scrolls sideways.
class VisitsTotalsBand : public QScrollArea {
    Q_OBJECT
public:
    // The width of the tiles on phones.
    static constexpr int kPhoneWidth = 900;
    explicit VisitsTotalsBand(QWidget* parent = nullptr);
    VisitsTotalsView* totals() const { return totals_; }
    void setPhone(bool phone);
    bool isPhone() const { return phone_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    VisitsTotalsView* totals_ = nullptr;
    bool phone_ = false;
};

// The rows of the visits table: the point-of-sale card, a gap and the 15 columns.
class VisitsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPosColumn = 0;
    static constexpr int kGapColumn = 1;
    static constexpr int kFirstValueColumn = 2;

    explicit VisitsTableModel(QObject* parent = nullptr);
    void setVisits(UIVisitList visits);
    const UIVisitList& visits() const { return visits_; }
    std::shared_ptr<UIVisit> visitAt(int row) const;
    // The highlighting rules (the first rule of a column colours its cells).
    void setTags(TagModels tags);
    const TagModels& tags() const { return tags_; }
    // Whether the cell of the row and value column (0 to 14) is coloured by a rule.
    bool isHighlighted(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    UIVisitList visits_;
    TagModels tags_;
};

// The visits table: the header sorts (one direction flag for every column, flipped by
// each sort); a tap on the point-of-sale card opens the visit, on its filter mark asks
// for the code.
class VisitsTableView : public QTableView {
    Q_OBJECT
public:
    explicit VisitsTableView(QWidget* parent = nullptr);
    VisitsTableModel* visitsModel() const { return model_; }
    void setVisits(UIVisitList visits);
    // Sorts by the column (0 to 14) and flips the flag to the other direction.
    void onSort(int column, bool ascending);
    bool sortAscending() const { return sortAscending_; }
    void setSortAscending(bool ascending) { sortAscending_ = ascending; }
    int contentHeight() const;
    void setTags(TagModels tags) { model_->setTags(std::move(tags)); }
    // Whether the direction flag was set for the table as it is shown now.
    bool hasSortFlag() const { return hasSortFlag_; }
    void markSortFlag() { hasSortFlag_ = true; }

Q_SIGNALS:
    void visitTapped(const std::shared_ptr<UIVisit>& visit);
    void codeTapped(const QString& code);

private:
    VisitsTableModel* model_ = nullptr;
    bool sortAscending_ = false;
    bool hasSortFlag_ = false;
};

// The visits table's header row as a widget of its own, which the page pins above the
// scrolling rows: the 15 titled cells, lined up with the table's columns. A tap reports
// the cell's column (0 to 14); the page decides the direction.
class VisitsTableHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 42;
    // The space at the left and right of the cells (the table's own inset in the page).
    static constexpr int kInset = 8;
    explicit VisitsTableHeader(QWidget* parent = nullptr);
    // Follows the columns of that table header (none: the table's sizing rule).
    void alignTo(const QHeaderView* header);
    QPushButton* cell(int column) const;

Q_SIGNALS:
    void sortTapped(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCells();
    void placeCell(int column, const QRect& r);

    std::vector<QPushButton*> cells_;
    QPointer<const QHeaderView> header_;
};

} // namespace olp
