#pragma once

#include <functional>
#include <memory>

#include <QPushButton>

namespace olp {

class Pinable;

// What a pin button reads and calls of the user's pins (the pins bloc's members of those
// names). A default-made feed is unconnected: the button reads "Pin Item" and does nothing.
struct PinsFeed {
    std::function<bool(const Pinable&)> isPinExisting;
    std::function<void(const Pinable&)> addPin;
    std::function<void(const Pinable&)> removePin;

    bool connected() const { return isPinExisting && addPin && removePin; }
};

// The application's feed over the registry's pins as they are when asked; unconnected until
// the application installs its source.
PinsFeed pinsFeed();
void setPinsFeedSource(std::function<PinsFeed()> source);

// The page action that pins its entity, or unpins it when it is pinned already. Pressing
// it closes the actions menu that holds it.
class PinButton : public QPushButton {
    Q_OBJECT
public:
    explicit PinButton(std::shared_ptr<Pinable> pinable, QWidget* parent = nullptr);
    PinButton(std::shared_ptr<Pinable> pinable, PinsFeed feed, QWidget* parent = nullptr);

    // "Unpin Item" while the entity is pinned, "Pin Item" otherwise.
    void refreshLabel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void toggle();

    std::shared_ptr<Pinable> pinable_;
    PinsFeed feed_;
};

} // namespace olp
