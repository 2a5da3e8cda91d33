#pragma once

// A card of the maintenance page: a service call (its point of sale's thumbnail, code,
// "VEQ: ", customer, priority and status tags, assignee, problem and relative times) or a
// piece of equipment (its point of sale's picture, code, "VEQ: " and title). The whole card
// reacts to a tap.

#include <functional>
#include <memory>

#include <QWidget>

class QLabel;
class QBoxLayout;
class QHBoxLayout;

namespace olp {

class UIMaintenance;

class MaintenanceCard : public QWidget {
    Q_OBJECT
public:
    explicit MaintenanceCard(QWidget* parent = nullptr);

    // The picture beside the texts (phones) or above them.
    void bind(const std::shared_ptr<UIMaintenance>& entry, bool phone);
    const std::shared_ptr<UIMaintenance>& entry() const { return entry_; }
    void setOnTap(std::function<void(const std::shared_ptr<UIMaintenance>&)> onTap) { onTap_ = std::move(onTap); }

    // The texts shown, top to bottom (for tests).
    QStringList texts() const;
    // The address the picture loads ("" for "No Photo").
    QString pictureAddress() const { return address_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QBoxLayout* frame_ = nullptr;
    QLabel* picture_ = nullptr;
    QWidget* texts_ = nullptr;
    std::shared_ptr<UIMaintenance> entry_;
    std::function<void(const std::shared_ptr<UIMaintenance>&)> onTap_;
    QString address_;
};

} // namespace olp
