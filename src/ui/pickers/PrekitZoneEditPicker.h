#pragma once

// PrekitZoneEditPicker: a new prekit zone for the product the product editor edits; "Done"
// writes it into that product and closes this page and the zone picker. Left with a typed
// zone other than by "Cencel", it asks first.

#include <QPointer>
#include <QWidget>

#include "ui/pickers/PickerFeeds.h"

class QLineEdit;
class QPushButton;

namespace olp {

class PrekitZoneEditPicker : public QWidget {
    Q_OBJECT
public:
    // `zonePicker` is the page that pushed this one, closed with it after "Done".
    PrekitZoneEditPicker(QWidget* zonePicker, ProductsPickerFeed feed, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    QPushButton* doneButton() const { return done_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void done();

    QPointer<QWidget> zonePicker_;
    ProductsPickerFeed feed_;
    QLineEdit* field_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace olp
