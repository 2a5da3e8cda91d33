#pragma once

// The naming step of a new prekit zone: "Select N products", the zone field (with the
// focus as soon as the page shows) and "Save"; an empty name is refused ("Prekit Zone
// cannot be empty") and a refused zone keeps the page open with its text.

#include <functional>
#include <memory>

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace olp {

class ProductsBloc;

class PrekitZoneNamePage : public QWidget {
    Q_OBJECT
public:
    PrekitZoneNamePage(std::shared_ptr<ProductsBloc> bloc, std::function<void()> onSaved, QWidget* parent = nullptr);
    QLineEdit* field() const { return field_; }
    QPushButton* saveButton() const { return save_; }
    QString heading() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void save();

    std::shared_ptr<ProductsBloc> bloc_;
    std::function<void()> onSaved_;
    QLineEdit* field_ = nullptr;
    QPushButton* save_ = nullptr;
    QString heading_;
    bool saving_ = false;
};

} // namespace olp
