/*
 * Lets the user pick a kind of date range in a modal dialog and answers through a future. Rows and
 * clicks beside the panel both end in the onClose callback, which open() supplies. It resolves the
 * promise and then closes the route, whose removal resolves it with "none" for a dialog that went
 * away unanswered.
 */
#include "pages/reports/DateRangePickerDialog.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/reports/ReportsPageRules.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"

namespace olp {

DateRangePickerDialog::DateRangePickerDialog(std::function<void(std::optional<DateRangeType>)> onClose, QWidget* parent)
    : QWidget(parent), onClose_(std::move(onClose))
{
    setObjectName(QStringLiteral("dateRangeKindDialog"));
    // Needed for the half-transparent backdrop: a QWidget subclass leaves its style sheet
    // background unpainted otherwise.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#dateRangeKindDialog { background: rgba(0, 0, 0, 138); }"));
    auto* outer = new QVBoxLayout(this);
    outer->addStretch(1);
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("dateRangeKindPanel"));
    panel_->setAttribute(Qt::WA_StyledBackground);
    panel_->setStyleSheet(QStringLiteral("#dateRangeKindPanel { background: white; border-radius: 16px; }"
                                         "QPushButton { border: none; text-align: left; padding: 16px 32px; font-size: 16px; font-weight: 500; }"
                                         "QPushButton:hover { background: #F5F5F5; }"));
    panel_->setFixedWidth(400);
    auto* rows = new QVBoxLayout(panel_);
    rows->setContentsMargins(0, 8, 0, 8);
    rows->setSpacing(0);
    for (const auto& [kind, label] : reportspage::dateRangeChoices()) {
        auto* row = new QPushButton(label, panel_);
        row->setCursor(Qt::PointingHandCursor);
        // A plain copy, since a structured binding cannot be captured by a lambda before C++20.
        const DateRangeType k = kind;
        connect(row, &QPushButton::clicked, this, [this, k]() {
            // Runs from a copy because closing may delete the dialog, and the member function
            // object with it, during the call.
            auto onClose = onClose_;
            onClose(k);
        });
        rows->addWidget(row);
    }
    outer->addWidget(panel_, 0, Qt::AlignHCenter);
    outer->addStretch(1);
}

void DateRangePickerDialog::mousePressEvent(QMouseEvent* event)
{
    // The event position and the panel's geometry are both in the dialog's coordinates, so they
    // compare directly. A press inside the panel but beside a row goes on to the base class and
    // closes nothing.
    if (!panel_->geometry().contains(event->position().toPoint())) {
        auto onClose = onClose_;
        onClose(std::nullopt);
        return;
    }
    QWidget::mousePressEvent(event);
}

rx::Future<std::optional<DateRangeType>> DateRangePickerDialog::open(QWidget* from)
{
    rx::Promise<std::optional<DateRangeType>> result;
    auto route = std::make_shared<ModalRouteHandle>();
    auto* dialog = new DateRangePickerDialog([result, route](std::optional<DateRangeType> kind) {
        // The answer first: closing answers "none" to whoever has not had one.
        result.resolve(kind);
        route->close();
    });
    *route = showModalRoute(dialog, from);
    // Covers a dialog removed in some other way, so that the caller's future still gets an answer.
    route->removed().then([result](const rx::Unit&) { result.resolve(std::nullopt); });
    return result.future();
}

// Searches the modal routes of the root navigator, and the first button with that label wins.
bool DateRangePickerDialog::tapOpen(QWidget* from, const QString& label)
{
    Navigator* root = Navigator::rootOf(from);
    if (!root)
        return false;
    for (auto* route : root->modalRoutes())
        if (auto* dialog = qobject_cast<DateRangePickerDialog*>(route))
            for (auto* button : dialog->findChildren<QPushButton*>())
                if (button->text() == label) {
                    button->click();
                    // Returns at once, since the click closes the dialog whose buttons and route
                    // are being looped over.
                    return true;
                }
    return false;
}

} // namespace olp
