#pragma once

#include <QWidget>

namespace olp {

// The logo on white, shown while the session state is not known yet.
class SplashView : public QWidget {
    Q_OBJECT
public:
    explicit SplashView(QWidget* parent = nullptr);
};

} // namespace olp
