#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>


class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class UIVisit;
class VisitItemsTableWidget;
class VisitsBloc;
struct ZizidTableData;

// The read-only page of a visit opened from a product's history: the point of sale, route,
// type of work and point-of-sale type, and the visit's items table; a completed visit has
// "Save to XLS", and a micromarket's also the zero-par switch and the product search. It
// shows every visit the bloc's shown-visit stream delivers after it was made.
class VisitDetailProductHistoryPage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // Exports the items table (table, title line, file title); the workbook writer by
        // default.
        std::function<void(const ZizidTableData&, const QString&, const QString&)> exportXls;
    };
    explicit VisitDetailProductHistoryPage(VisitsBloc& visits, Options options = {}, QWidget* parent = nullptr);
    ~VisitDetailProductHistoryPage() override;

    const std::shared_ptr<UIVisit>& shownVisit() const { return shown_; }
    bool hideZeroPar() const { return hideZeroPar_; }
    QString searchText() const { return search_; }
    void setSearchText(const QString& text);

    // The parts shown (null when absent).
    QWidget* header() const { return header_; }
    QWidget* spinner() const { return spinner_; }
    QCheckBox* zeroParSwitch() const { return zeroPar_; }
    QLineEdit* searchField() const { return searchField_; }
    QPushButton* saveToXlsButton() const { return xls_; }
    QLabel* noItemsLabel() const { return noItems_; }
    VisitItemsTableWidget* itemsList() const { return itemsList_; }
    void saveToXls();

private:
    void rebuild();
    void rebuildBody();

    VisitsBloc& visits_;
    Options options_;
    std::shared_ptr<UIVisit> shown_;
    std::optional<bool> loading_;
    std::optional<bool> hasPosInventory_;
    bool hideZeroPar_ = true;
    QString search_;

    QWidget* content_ = nullptr;
    QWidget* header_ = nullptr;
    QWidget* spinner_ = nullptr;
    QCheckBox* zeroPar_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QPushButton* xls_ = nullptr;
    QWidget* bodyArea_ = nullptr;
    QLabel* noItems_ = nullptr;
    VisitItemsTableWidget* itemsList_ = nullptr;
};

} // namespace olp
