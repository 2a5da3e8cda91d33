#pragma once

// LogPage: the application's in-memory log, following each new line, with a copy button
// that puts the whole log on the clipboard ("Log is copied").

#include <QWidget>

#include "core/rx/Subscription.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace olp {

class LogPage : public QWidget {
    Q_OBJECT
public:
    explicit LogPage(QWidget* parent = nullptr);

    QString shownText() const;
    QPushButton* copyButton() const { return copy_; }
    QLabel* notice() const { return notice_; }

private:
    QPlainTextEdit* text_ = nullptr;
    QPushButton* copy_ = nullptr;
    QLabel* notice_ = nullptr;
    // The log's lines, ended with the page's members: the log may write a line while the
    // page's children are taken down.
    rx::Subscription logLines_;
};

} // namespace olp
