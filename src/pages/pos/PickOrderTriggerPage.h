#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QWidget>

namespace olp {

class PointOfSalesBloc;

class AppTextField;

// The edited point of sale's pick-order trigger, pushed by the point-of-sale editor inside its
// dialog and closed with its back arrow: every change goes straight into the copy the
// point-of-sale bloc edits; an out-of-range value shows its error and leaves the last
// accepted one in place.
class PickOrderTriggerPage : public QWidget {
    Q_OBJECT
public:
    PickOrderTriggerPage(std::shared_ptr<PointOfSalesBloc> poses, std::optional<QString> text, QWidget* parent = nullptr);
    AppTextField* field() const { return field_; }

private:
    AppTextField* field_ = nullptr;
};

} // namespace olp
