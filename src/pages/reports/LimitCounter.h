#pragma once

#include <memory>

#include <QWidget>

class QLineEdit;

namespace olp {

class ReportsBloc;

// The row limit: a number field with up and down arrows, bound to the reports bloc.
class LimitCounter : public QWidget {
    Q_OBJECT
public:
    explicit LimitCounter(std::shared_ptr<ReportsBloc> bloc, QWidget* parent = nullptr);
    QLineEdit* field() const { return field_; }
    void up();
    void down();

private:
    std::shared_ptr<ReportsBloc> bloc_;
    QLineEdit* field_ = nullptr;
};

} // namespace olp
