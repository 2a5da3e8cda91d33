#pragma once

// "Remote DEX": the DEX records that the machines sent on one day, with their point of
// sale, route and provider, the providers' freshness, a search, a type and a provider
// filter and a sortable table. A row's arrow opens its point of sale.

#include <memory>
#include <optional>

#include "blocs/money_room/RemoteDexBloc.h"
#include "pages/money_room/RemoteDexPageRules.h"
#include "ui/shell/ShellPage.h"

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableView;

namespace olp {

class AppDatePicker;
class RemoteDexRowsModel;

class RemoteDexPage : public ShellPage {
    Q_OBJECT
public:
    explicit RemoteDexPage(std::shared_ptr<RemoteDexBloc> bloc, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    QTableView* table() const { return table_; }
    // The rows the table lists, and the text of one of its cells.
    int rowCount() const { return static_cast<int>(shown_.size()); }
    QString cellText(int row, int column) const;
    AppDatePicker* dayPicker() const { return dayPicker_; }
    bool isWaiting() const;
    QString noticeText() const;
    QStringList providerSegments() const;
    void sortBy(remotedexpage::Column column);
    void chooseType(int segment);
    void chooseProvider(int segment);
    // The row's arrow: its point of sale, when the row has one.
    void openRow(int row);
    const std::vector<UIRemoteDex>& shown() const { return shown_; }

private:
    void showState(const SharedRemoteDexState& state);
    // The rows again after a new day or sort: sorted once, then filtered.
    void resort();
    void refresh();

    std::shared_ptr<RemoteDexBloc> bloc_;
    SharedRemoteDexState state_;
    remotedexpage::SortedRows sorted_;
    std::vector<UIRemoteDex> shown_;
    remotedexpage::Column sortColumn_ = remotedexpage::Column::time;
    bool sortAscending_ = false;
    int providerSegment_ = 0;
    std::optional<QString> provider_;
    int typeSegment_ = 0;
    QLineEdit* search_ = nullptr;
    AppDatePicker* dayPicker_ = nullptr;
    QWidget* waiting_ = nullptr;
    QWidget* ring_ = nullptr;
    QWidget* failed_ = nullptr; // "Could not load …", in place of the ring after a failed load
    QWidget* content_ = nullptr;
    QLabel* notice_ = nullptr;
    QWidget* providers_ = nullptr;
    QHBoxLayout* providersRow_ = nullptr;
    QStringList providerNames_;
    RemoteDexRowsModel* rows_ = nullptr;
    QTableView* table_ = nullptr;
};

} // namespace olp
