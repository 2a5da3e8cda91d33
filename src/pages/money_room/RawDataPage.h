#pragma once

// "Log Data": the counter link's whole log, newest lines in view, "No Data" while there
// is none.

#include <QWidget>

#include "core/rx/Stream.h"

class QLabel;
class QScrollArea;

namespace olp {

class RawDataPage : public QWidget {
    Q_OBJECT
public:
    explicit RawDataPage(rx::Stream<QString> log, QWidget* parent = nullptr);

    QString shownText() const;
    QScrollArea* scroll() const { return scroll_; }

private:
    void showLog(const QString& log);

    QLabel* empty_ = nullptr;
    QLabel* text_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

} // namespace olp
