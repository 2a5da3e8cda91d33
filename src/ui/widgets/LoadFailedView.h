#pragma once

#include <functional>

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace olp {

// What a page shows where a list would be when its load failed: "Could not load <what>."
// and "Try Again", which asks for the load once more. A failed load never reads as an empty
// one, nor as one still running.
class LoadFailedView : public QWidget {
    Q_OBJECT
public:
    LoadFailedView(const QString& what, std::function<void()> tryAgain, QWidget* parent = nullptr);

    static QString textFor(const QString& what) { return QStringLiteral("Could not load ") + what + QLatin1Char('.'); }
    QLabel* message() const { return message_; }
    QPushButton* tryAgainButton() const { return tryAgain_; }

private:
    QLabel* message_ = nullptr;
    QPushButton* tryAgain_ = nullptr;
};

} // namespace olp
