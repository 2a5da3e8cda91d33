#pragma once

// The cards of one commission or subsidy rule and of one of its lines. The rule card shows
// the rule's name and, when given, its number of points of sale ("3 POS"); the line card
// "Rate: ", "Sale type: " and "Rate type: " with grey captions. A tap calls the given
// function with the record.

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "models/UICommissionSubsidy.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class CommissionSubsidyCard : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UICommissionSubsidy>&)>;
    explicit CommissionSubsidyCard(OnTap onTap, QWidget* parent = nullptr);
    // Without a count the card shows none (the entity pickers).
    void bind(std::shared_ptr<UICommissionSubsidy> rule, std::optional<int> posCount);

    QString nameText() const;
    QString countText() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    OnTap onTap_;
    std::shared_ptr<UICommissionSubsidy> rule_;
    QLabel* name_ = nullptr;
    QLabel* count_ = nullptr;
};

class CommissionSubsidyItemCard : public PickerCard {
    Q_OBJECT
public:
    using OnTap = std::function<void(const UICommissionSubsidyItemPtr&)>;
    // The rate as the rule's pages write it.
    CommissionSubsidyItemCard(UICommissionSubsidyItemPtr item, const QString& rateText, OnTap onTap = {}, QWidget* parent = nullptr);
    QStringList shownValues() const;

private:
    UICommissionSubsidyItemPtr item_;
    QLabel* rate_ = nullptr;
    QLabel* saleType_ = nullptr;
    QLabel* rateType_ = nullptr;
};

} // namespace olp
