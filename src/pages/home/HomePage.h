#pragma once

#include <QWidget>

class QStackedLayout;

namespace olp {

// The page of the root route: it follows the session and shows the splash until the
// session state is known.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(QWidget* parent = nullptr);

    QWidget* currentView() const;

private:
    QStackedLayout* views_ = nullptr;
};

} // namespace olp
