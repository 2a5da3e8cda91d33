/*
 * Shows the recalculation form as a column of tappable rows and rebuilds that column whenever the
 * bloc reports a new mode, error list or start date. The bloc holds the choices: the pickers and
 * clear buttons write to it, and the rows are redrawn from its current values. The page itself
 * copies only the mode and the errors. The mode decides whether the customer row, the
 * point-of-sale row or both are offered. Callbacks hold weak references, since a picker can
 * outlast the page or the bloc.
 */
#include "pages/commissions/RecalculationCreationPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/commissions/RecalculateBloc.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/pickers/CustomerPicker.h"
#include "ui/pickers/PosesPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// A field row: label, value, and a cancel icon while it holds a value; a tap opens its
// picker.
class FieldRow : public QWidget {
public:
    // onTap must be callable, because the mouse handler invokes it unchecked. onClear may be
    // empty, in which case no clear button appears even with a value chosen; the date row uses
    // this.
    FieldRow(const QString& label, const QString& value, bool chosen, std::function<void()> onTap, std::function<void()> onClear)
        : onTap_(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("recalculationField"));
        auto* content = new QWidget();
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(15, 600, Qt::black)));
        row->addStretch();
        value_ = ZizidTheme::label(value, ZizidTheme::bodyText(15, 500, chosen ? QColor(Qt::black) : QColor(ZizidTheme::kLinkBlue)));
        value_->setObjectName(QStringLiteral("recalculationFieldValue"));
        row->addWidget(value_);
        if (chosen && onClear) {
            auto* clear = new QPushButton(QStringLiteral("\u2715"));
            clear->setObjectName(QStringLiteral("recalculationFieldClear"));
            clear->setFlat(true);
            clear->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { color: $brand; border: none; }")));
            // The button handles its own mouse clicks, so clearing a value doesn't also open the
            // row's picker. The callback is moved into the connection and goes away with the
            // button.
            QObject::connect(clear, &QPushButton::clicked, clear, [onClear = std::move(onClear)]() { onClear(); });
            row->addWidget(clear);
        }
        row->addWidget(ZizidTheme::label(QStringLiteral("\u203A"), ZizidTheme::bodyText(18, 500, QColor(ZizidTheme::kGrey))));
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(new ZizidCard(content, true));
    }
    QLabel* value() const { return value_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A press that is dragged off the row and released outside doesn't count as a tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_();
    }

private:
    std::function<void()> onTap_;
    QLabel* value_ = nullptr;
};

bool hasRecalculateError(const RecalculateErrorList& errors, RecalculateErrors e)
{
    return std::find(errors.begin(), errors.end(), e) != errors.end();
}

} // namespace

RecalculationCreationPage::RecalculationCreationPage(std::shared_ptr<RecalculateBloc> bloc, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("recalculationCreationPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    // rows_ has to exist before the listeners are added, because rebuild uses it unchecked. The
    // constructor adds no rows itself; they appear with the first event a listener receives.
    rows_ = new QVBoxLayout();
    rows_->setSpacing(8);
    col->addLayout(rows_);
    col->addStretch(1);
    bloc_->reacalculationMode().listen(this, [this](ReacalculationMode mode) {
        mode_ = mode;
        hasMode_ = true;
        rebuild();
    });
    bloc_->errors().listen(this, [this](const RecalculateErrorList& errors) {
        errors_ = errors;
        rebuild();
    });
    // The date argument is ignored because rebuild reads the current one from the bloc. Customer
    // and points of sale have no listener here, so a changed choice is drawn on the next mode,
    // error or date event.
    bloc_->startDate().listen(this, [this](const std::optional<QDate>&) { rebuild(); });
}

void RecalculationCreationPage::rebuild()
{
    // takeAt hands over the layout item but not its widget, so both are disposed of separately.
    // The widget must go through deleteLater: a clear button can trigger this rebuild from inside
    // its own click, and deleting it at once would destroy the object still running its handler.
    while (auto* item = rows_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    // These pointers refer to the widgets just scheduled for deletion, so they're reset before
    // anything can read them. dateValue_ is replaced further down on every pass.
    errorLabels_.clear();
    customerRow_ = nullptr;
    posRow_ = nullptr;
    const auto bloc = bloc_;
    // Adds the message at the current end of the column, so each call has to come before the row
    // it belongs to.
    auto error = [this](bool shown, const char* text) {
        if (!shown)
            return;
        auto* l = ZizidTheme::label(QString::fromUtf8(text), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kBrand)));
        errorLabels_ << l;
        rows_->addWidget(l);
    };
    QPointer<RecalculationCreationPage> self(this);
    const auto date = bloc->startDate().valueOr(std::nullopt);
    error(hasRecalculateError(errors_, RecalculateErrors::noDate), "Select Date");
    auto* dateRow = new FieldRow(QStringLiteral("Date"), date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("Select"),
                                 date.has_value(), [self]() { if (self) self->pickDate(); }, {});
    dateValue_ = dateRow->value();
    rows_->addWidget(dateRow);
    // Until a mode has arrived, mode_ holds only its default, none, which would offer both
    // choices. The form therefore stops after the date row.
    if (!hasMode_)
        return;
    // The clear callbacks take this weak pointer so that a row waiting for deletion doesn't keep
    // the bloc alive.
    std::weak_ptr<RecalculateBloc> weak = bloc;
    // With mode none both rows appear, separated by "Or"; with customer or pos only the matching
    // row remains.
    if (mode_ == ReacalculationMode::none || mode_ == ReacalculationMode::customer) {
        error(hasRecalculateError(errors_, RecalculateErrors::noCustomer), "Select Customer");
        const auto customer = bloc->selectedCustomer().valueOr(nullptr);
        auto* row = new FieldRow(QStringLiteral("Customer"), customer ? customer->code : QStringLiteral("Select"), customer != nullptr,
                                 [self]() { if (self) self->pickCustomer(); },
                                 [weak]() {
                                     if (auto b = weak.lock()) {
                                         b->clearErrors();
                                         b->selectCustomer(nullptr);
                                     }
                                 });
        customerRow_ = row;
        rows_->addWidget(row);
    }
    if (mode_ == ReacalculationMode::none)
        rows_->addWidget(ZizidTheme::label(QStringLiteral("Or"), ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGrey))), 0, Qt::AlignCenter);
    if (mode_ == ReacalculationMode::none || mode_ == ReacalculationMode::pos) {
        error(hasRecalculateError(errors_, RecalculateErrors::noPos), "Select POS");
        const auto poses = bloc->selectedPoses().valueOr(std::nullopt);
        QString value = QStringLiteral("Select");
        if (poses && !poses->empty()) {
            // Shows the first code and the number of further ones: three points of sale starting
            // with "A1" read "A1  +2", and a single one reads just "A1".
            value = poses->front()->code;
            if (poses->size() >= 2)
                value += QStringLiteral("  +%1").arg(poses->size() - 1);
        }
        // An empty list counts as no choice, just like an absent one: the row reads "Select" and
        // has no clear button.
        auto* row = new FieldRow(QStringLiteral("POS"), value, poses && !poses->empty(), [self]() { if (self) self->pickPoses(); },
                                 [weak]() {
                                     if (auto b = weak.lock()) {
                                         b->clearErrors();
                                         b->selectPoses(std::nullopt);
                                     }
                                 });
        posRow_ = row;
        rows_->addWidget(row);
    }
}

QString RecalculationCreationPage::dateText() const
{
    // Empty before the first rebuild; afterwards it is the date as yyyy-MM-dd, or "Select" while
    // none is chosen.
    return dateValue_ ? dateValue_->text() : QString();
}

QStringList RecalculationCreationPage::errorLines() const
{
    QStringList out;
    for (auto* l : errorLabels_)
        out << l->text();
    return out;
}

bool RecalculationCreationPage::customerShown() const
{
    // The row pointers are nulled at the start of each rebuild, so they tell which rows the latest
    // one added.
    return customerRow_ != nullptr;
}

bool RecalculationCreationPage::posShown() const
{
    return posRow_ != nullptr;
}

void RecalculationCreationPage::pickDate()
{
    // Single-date mode on today; the shared picker keeps "Done" usable from the start
    // (without an end chosen the dialog's "Done" would never enable).
    const QDateTime today(Platform::instance().clock().now().date(), QTime(0, 0));
    std::weak_ptr<RecalculateBloc> weak = bloc_;
    // On 2024-03-10 the dates passed are 2022-09-10, 2024-03-10 and 2025-03-10. The result arrives
    // later, and if the bloc is gone by then it is dropped.
    showDatePicker(this, today.addMonths(-18), today, today.addDays(365)).then([weak](const std::optional<QDateTime>& picked) {
        auto b = weak.lock();
        if (!b)
            return;
        b->clearErrors();
        // Cancel leaves the form without a date.
        b->selectStartDate(picked ? std::optional<QDate>(picked->date()) : std::nullopt);
    });
}

void RecalculationCreationPage::pickCustomer()
{
    std::weak_ptr<RecalculateBloc> weak = bloc_;
    QPointer<RecalculationCreationPage> self(this);
    // The bloc and the page are checked separately, since either may be gone when the choice is
    // made. The choice is stored first, then the picker is popped through the navigator looked up
    // at that moment.
    auto* picker = new CustomerPicker([weak, self](const std::shared_ptr<UICustomer>& customer) {
        if (auto b = weak.lock()) {
            b->clearErrors();
            b->selectCustomer(customer);
        }
        if (self)
            if (auto* nav = Navigator::of(self))
                nav->pop();
    });
    if (auto* nav = Navigator::of(this))
        nav->push(picker);
}

void RecalculationCreationPage::pickPoses()
{
    const auto bloc = bloc_;
    std::weak_ptr<RecalculateBloc> weak = bloc;
    QPointer<RecalculationCreationPage> self(this);
    // The picker starts from the current selection, or from an empty list when there is none, and
    // the list it returns is passed on whole.
    auto* picker = new PosesPicker(bloc->selectedPoses().valueOr(std::nullopt).value_or(UIPosList()), [weak, self](const UIPosList& poses) {
        if (auto b = weak.lock()) {
            b->clearErrors();
            b->selectPoses(poses);
        }
        if (self)
            if (auto* nav = Navigator::of(self))
                nav->pop();
    },
                                   true);
    if (auto* nav = Navigator::of(this))
        nav->push(picker);
}

} // namespace olp
