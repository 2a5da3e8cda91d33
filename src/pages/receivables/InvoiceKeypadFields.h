#pragma once

#include <functional>

#include <QWidget>

namespace olp {

class UnderlinedInput;

// "Count" and "Price" over the keypad; the selected field starts at "Count".
class InvoiceKeypadFields : public QWidget {
    Q_OBJECT
public:
    using OnKey = std::function<void(int field, const QString& key)>;
    InvoiceKeypadFields(OnKey onKey, QWidget* parent = nullptr);
    // 0 = "Count", 1 = "Price".
    int selectedField() const { return selected_; }
    void select(int field);
    void setValues(const QString& count, const QString& price);
    QString countText() const;
    QString priceText() const;

private:
    OnKey onKey_;
    int selected_ = 0;
    UnderlinedInput* count_ = nullptr;
    UnderlinedInput* price_ = nullptr;
};

} // namespace olp
