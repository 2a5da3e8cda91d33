#pragma once

#include <memory>

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

// The route editor: code, truck, warehouse and tags of the routes bloc's edited route,
// with the validation texts under each. It sits in an edit dialog whose Done validates
// and saves.
class RoutesBloc;

class EditRoutePage : public QWidget {
    Q_OBJECT
public:
    explicit EditRoutePage(std::shared_ptr<RoutesBloc> routes, QWidget* parent = nullptr);

    QLineEdit* codeField() const { return code_; }
    QLabel* codeError() const { return codeError_; }
    QLabel* truckError() const { return truckError_; }
    QLabel* warehouseError() const { return warehouseError_; }

private:
    void showRoute();
    void showErrors();

    std::shared_ptr<RoutesBloc> routes_;
    QLineEdit* code_ = nullptr;
    QLabel* codeError_ = nullptr;
    QWidget* truckBox_ = nullptr;
    QLabel* truckError_ = nullptr;
    QWidget* warehouseBox_ = nullptr;
    QLabel* warehouseError_ = nullptr;
    QVBoxLayout* tagsBox_ = nullptr;
};

} // namespace olp
