#pragma once

// VisitPicker: the completed collect visits of the money room's range as counter reports,
// uncounted bags first; a tap hands the visit over and closes the picker.

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "models/UIDiruvurReport.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class BorderedLabel;
class PickerItemsView;
class ShrinkToFitLabel;
class UIVisit;
template <class T>
class CategorySearchBuilder;

// The reports not counted first (stable).
void sortReportsNotCountedFirst(UIDiruvurReportList& reports);

// A completion time (seconds since the epoch) in local time, "March 14, 2024 02:05".
QString visitPickerCompletedText(std::int64_t seconds);

// A counter report: the point of sale, route, visit title, completion time, bag and, when
// not counted, the label "Not Counted".
class VisitPickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit VisitPickerCard(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UIDiruvurReport>& report);
    const std::shared_ptr<UIDiruvurReport>& report() const { return report_; }
    bool showsNotCounted() const;

private:
    std::shared_ptr<UIDiruvurReport> report_;
    ShrinkToFitLabel* code_ = nullptr;
    ShrinkToFitLabel* route_ = nullptr;
    ShrinkToFitLabel* title_ = nullptr;
    ShrinkToFitLabel* posTitle_ = nullptr;
    QLabel* completed_ = nullptr;
    QLabel* bag_ = nullptr;
    BorderedLabel* notCounted_ = nullptr;
};

class VisitPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const std::shared_ptr<UIVisit>&)>;
    explicit VisitPicker(OnPicked onPicked, std::optional<MoneyRoomPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    const UIDiruvurReportList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }
    CategorySearchBuilder<UIDiruvurReport>* search() const { return search_; }

private:
    OnPicked onPicked_;
    UIDiruvurReportList shown_;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UIDiruvurReport>* search_ = nullptr;
};

} // namespace olp
