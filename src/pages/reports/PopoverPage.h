#pragma once

#include <QWidget>

class QToolButton;

namespace olp {

// A page of a popover: a white bar with the back arrow (when there is a page to go back
// to) and the title, above the body.
class PopoverPage : public QWidget {
    Q_OBJECT
public:
    PopoverPage(const QString& title, QWidget* body, QWidget* parent = nullptr);
    QString title() const { return title_; }
    QWidget* body() const { return body_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString title_;
    QWidget* body_ = nullptr;
    QToolButton* back_ = nullptr;
};

} // namespace olp
