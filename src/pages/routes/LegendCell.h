#pragma once

// The month-label strip above the calendar's day titles: the window start's month, the month
// after and the one after that ("MMMM yyyy"), sliding sideways with the day titles.

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "ui/table/LinkedScroll.h"

class QLabel;

namespace olp {


class LegendCell : public QWidget {
    Q_OBJECT
public:
    explicit LegendCell(LinkedScrollController* follows, QWidget* parent = nullptr);

    // The three labels from the window's start (none: the current local month).
    static QStringList monthLabels(const QDateTime& windowStart);
    void setWindowStart(const QDateTime& windowStart);
    QStringList labels() const;
    // The strip's sideways offset, the day titles' own.
    int offset() const;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void follow(double offset);

    QPointer<LinkedScrollController> follows_;
    QWidget* content_ = nullptr;
    QLabel* labels_[3] = {nullptr, nullptr, nullptr};
    int offset_ = 0;
};

} // namespace olp
