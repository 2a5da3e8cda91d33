#pragma once

#include <functional>

#include <QCheckBox>

namespace olp {

// The checkbox of a detail page's line table (a line's box or the select-all box above the
// lines): 20 by 20, brand-coloured when checked. The page sets the state it shows; a click
// only reports the wish, so the state always follows the bloc.
class DetailsPageCheckbox : public QCheckBox {
    Q_OBJECT
public:
    explicit DetailsPageCheckbox(bool checked, std::function<void()> onToggle, QWidget* parent = nullptr);

protected:
    void nextCheckState() override;

private:
    std::function<void()> onToggle_;
};

} // namespace olp
