#pragma once

// ProductFamilyCard: one row of the families list: name, round amount and the tag chips
// ("Archived" for an archived family, which does not react to taps).

#include <functional>
#include <memory>

#include <QWidget>

namespace olp {

class UIProductFamily;

class ProductFamilyCard : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UIProductFamily>&)>;
    ProductFamilyCard(std::shared_ptr<UIProductFamily> family, OnTap onTap, bool lastRow, QWidget* parent = nullptr);

    QStringList texts() const;
    bool isLastRow() const { return lastRow_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIProductFamily> family_;
    OnTap onTap_;
    bool lastRow_ = false;
};

} // namespace olp
