#pragma once

#include <memory>

#include <QWidget>

namespace olp {

class AppTextField;
class WarehousesBloc;

// The auto-par range dialog's form: one number field "Auto Par Range" starting with the
// row's range, "Wrong Auto Par Range" while the text is no whole number.
class EditAutoParRangeDialog : public QWidget {
    Q_OBJECT
public:
    EditAutoParRangeDialog(std::shared_ptr<WarehousesBloc> bloc, int initialRange, QWidget* parent = nullptr);

    AppTextField* rangeField() const { return range_; }

private:
    std::shared_ptr<WarehousesBloc> bloc_;
    AppTextField* range_ = nullptr;
};

} // namespace olp
