#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QWidget>

namespace olp {

class AppTextField;
class TrucksBloc;
class UITruck;

// The truck editor's form over the bloc's edited truck: "Name", "Number" (its error when the
// number is empty or another truck's), "License plate", "GVWR", "Notes". With a header of
// its own (a back arrow, "Create Truck", "Done" running the callback) for the truck picker's
// page; leaving that page with changed fields asks first.
class EditTruckPage : public QWidget {
    Q_OBJECT
public:
    EditTruckPage(std::shared_ptr<TrucksBloc> bloc, bool ownHeader = false, std::function<void()> onDone = {}, QWidget* parent = nullptr);

    AppTextField* numberField() const { return number_; }
    AppTextField* nameField() const { return name_; }
    // Whether a field shows another text than the truck had when the page opened.
    bool hasChanges() const;

private:
    std::shared_ptr<TrucksBloc> bloc_;
    AppTextField* name_ = nullptr;
    AppTextField* number_ = nullptr;
    // Each field with the text it opened with.
    std::vector<std::pair<AppTextField*, QString>> fields_;
};

// The truck editor: a new truck ("Create Truck", 400 wide) or a copy of the given one
// ("Edit Truck", 500 wide). Done validates, saves and closes once the save succeeded.
void openTruckEditor(QWidget* from, std::shared_ptr<TrucksBloc> bloc, const std::shared_ptr<UITruck>& truck);

} // namespace olp
