#pragma once

#include <memory>

#include <QPushButton>

namespace olp {

class Pinable;
class PinsBloc;

// The page action that pins its entity, or unpins it when it is pinned already. Pressing
// it closes the actions menu that holds it.
class PinButton : public QPushButton {
    Q_OBJECT
public:
    explicit PinButton(std::shared_ptr<Pinable> pinable, QWidget* parent = nullptr);
    PinButton(std::shared_ptr<Pinable> pinable, std::shared_ptr<PinsBloc> bloc, QWidget* parent = nullptr);

    // "Unpin Item" while the entity is pinned, "Pin Item" otherwise.
    void refreshLabel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void toggle();

    std::shared_ptr<Pinable> pinable_;
    std::shared_ptr<PinsBloc> bloc_;
};

} // namespace olp
