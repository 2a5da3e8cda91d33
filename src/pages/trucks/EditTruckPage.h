#pragma once

#include <functional>
#include <memory>

#include <QWidget>

namespace olp {

class AppTextField;
class TrucksBloc;

// The truck editor's form over the bloc's edited truck: "Name", "Number" (its error when the
// number is empty or another truck's), "License plate", "GVWR", "Notes". With a header of
// its own ("Create Truck", "Done" running the callback) for the truck picker's page.
class EditTruckPage : public QWidget {
    Q_OBJECT
public:
    EditTruckPage(std::shared_ptr<TrucksBloc> bloc, bool ownHeader = false, std::function<void()> onDone = {}, QWidget* parent = nullptr);

    AppTextField* numberField() const { return number_; }
    AppTextField* nameField() const { return name_; }

private:
    std::shared_ptr<TrucksBloc> bloc_;
    AppTextField* name_ = nullptr;
    AppTextField* number_ = nullptr;
};

} // namespace olp
