#pragma once

#include <QPointer>
#include <QWidget>

#include "clients/GrpcError.h"

class QLabel;
class QPushButton;

namespace olp {

class ZizidCard;

// The full text of an error behind an "Error Info" button; once expanded, tapping the
// text copies it to the clipboard.
class CollapsedMessage : public QWidget {
    Q_OBJECT
public:
    explicit CollapsedMessage(const QString& fullText, QWidget* parent = nullptr, const QString& buttonText = QStringLiteral("Error Info"));

    bool isCollapsed() const { return collapsed_; }
    bool isCopied() const { return copied_; }
    void expand();
    void copy();

    QPushButton* infoButton() const { return infoButton_; }
    QWidget* textCard() const;
    QLabel* hint() const { return hint_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString fullText_;
    bool collapsed_ = true;
    bool copied_ = false;
    QPushButton* infoButton_ = nullptr;
    ZizidCard* card_ = nullptr;
    QLabel* hint_ = nullptr;
};

// Shows failed uploads in the collapsible "Uploading Error" dialog, over the root window.
class ErrorHandler {
public:
    explicit ErrorHandler(QWidget* context) : context_(context) {}
    void showCollapsedError(const GrpcError& error);

private:
    QPointer<QWidget> context_;
};

} // namespace olp
