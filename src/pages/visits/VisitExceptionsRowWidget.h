#pragma once

#include <memory>
#include <vector>

#include <QRect>
#include <QStringList>
#include <QWidget>

#include "models/UIVisit.h"

namespace olp {

// One visit of the Exceptions segment.
class VisitExceptionsRowWidget : public QWidget {
    Q_OBJECT
public:
    explicit VisitExceptionsRowWidget(QWidget* parent = nullptr);
    void setVisit(const std::shared_ptr<UIVisit>& visit);
    const QStringList& labels() const { return labels_; }
    static constexpr int kHeight = 64;
    // On phones the text column is this wide and the labels wrap beside it.
    static constexpr int kPhoneTextWidth = 200;
    // The row's height at that width: on phones it grows with the lines of labels.
    static int heightFor(const UIVisit& visit, int width, bool phone);
    // Where the labels are drawn in a row of that size (in the order of labels()).
    static std::vector<QRect> labelRects(const QStringList& labels, const QSize& size, bool phone);
    std::vector<QRect> labelRects() const;

Q_SIGNALS:
    void tapped(const std::shared_ptr<UIVisit>& visit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIVisit> visit_;
    QStringList labels_;
};

} // namespace olp
