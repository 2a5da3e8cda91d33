#pragma once

#include <QWidget>

namespace olp {

// Wraps the home page of the root route and reacts when the application returns to the
// foreground. It lives only as long as the root route, so after the first sidebar
// navigation or a sign-out a resume triggers nothing.
class AppStateTracking : public QWidget {
    Q_OBJECT
public:
    explicit AppStateTracking(QWidget* child, QWidget* parent = nullptr);

    QWidget* child() const { return child_; }
    // The printed name of an application state ("resumed", "inactive", "paused", "hidden").
    static QString stateName(Qt::ApplicationState state);
    // Reacts as the platform's lifecycle change would.
    void handleStateChange(Qt::ApplicationState state);

Q_SIGNALS:
    // The application came back to the foreground.
    void resumed();

private:
    QWidget* child_;
};

} // namespace olp
