#pragma once

#include <QScrollArea>

namespace olp {

class VisitsTotalsWidget;

// The totals band as the page places it: laid out in place, or on phones wider than the
// window in an area that scrolls sideways.
class VisitsTotalsBandWidget : public QScrollArea {
    Q_OBJECT
public:
    // The width of the tiles on phones.
    static constexpr int kPhoneWidth = 900;
    explicit VisitsTotalsBandWidget(QWidget* parent = nullptr);
    VisitsTotalsWidget* totals() const { return totals_; }
    void setPhone(bool phone);
    bool isPhone() const { return phone_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    VisitsTotalsWidget* totals_ = nullptr;
    bool phone_ = false;
};

} // namespace olp
