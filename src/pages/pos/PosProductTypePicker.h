#pragma once

#include <memory>
#include <QStringList>
#include <QWidget>

namespace olp {

class PointOfSalesBloc;

// The product types the edited point of sale sells, pushed by the point-of-sale editor inside
// its dialog and closed with its back arrow: a tap toggles one; the picker stays open.
class PosProductTypePicker : public QWidget {
    Q_OBJECT
public:
    explicit PosProductTypePicker(std::shared_ptr<PointOfSalesBloc> poses, QWidget* parent = nullptr);
    // The rows shown, with " \u2713" after the chosen ones (tests).
    QStringList rowTexts() const;

private:
    void rebuild();
    std::shared_ptr<PointOfSalesBloc> poses_;
    QWidget* rows_ = nullptr;
};

} // namespace olp
