#pragma once

#include <memory>

#include <QWidget>

class QLabel;

namespace olp {

class AppTextField;
class WarehousesBloc;

// The warehouse editor's form: "Code" (with "Enter Code" for an empty code) and
// "Description", over the bloc's edited warehouse; a failed save's text below them.
class EditWarehousePage : public QWidget {
    Q_OBJECT
public:
    explicit EditWarehousePage(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent = nullptr);

    AppTextField* codeField() const { return code_; }
    AppTextField* descriptionField() const { return description_; }
    QLabel* saveError() const { return saveError_; }

private:
    std::shared_ptr<WarehousesBloc> bloc_;
    AppTextField* code_ = nullptr;
    AppTextField* description_ = nullptr;
    QLabel* saveError_ = nullptr;
};

} // namespace olp
