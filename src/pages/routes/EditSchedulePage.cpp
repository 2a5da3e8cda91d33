/*
 * Edits a rotation schedule: a date range, a number of weeks, a grid with one cell per day of the
 * cycle and a settings panel for the selected days. The state lives in the bloc; clicks call its
 * setters, and six of its streams all lead to rebuild, which reads every value afresh and draws
 * the grid and panel from scratch. The constructor makes the lasting widgets and the two
 * containers that rebuild empties and refills. Dates, weeks and the preview open in dialogs or
 * pages of their own.
 */
#include "pages/routes/EditSchedulePage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/routes/SchedulesBloc.h"
#include "pages/routes/SchedulePreviewPage.h"
#include "pages/routes/WeeksPicker.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

const QColor kAccent(0xFFDB2800);

// A white fill marks a day without work and gets grey text, since white text would vanish on it;
// coloured fills get white text. Selection shows in the border alone, so the type's colour stays
// visible.
QString cellStyle(const QColor& fill, bool selected)
{
    return QStringLiteral("QPushButton { background: %1; border-radius: 16px; border: %2; font-size: 18px; font-weight: 600; color: %3; }")
        .arg(fill.name(), selected ? QStringLiteral("3px solid #DB2800") : QStringLiteral("1px solid #E0E0E0"),
             fill == Qt::white ? QStringLiteral("#9E9E9E") : QStringLiteral("white"));
}

struct TypeLook {
    QColor color;
    QString letter;
};

// A missing item and an item without a type of work look the same: white with the letter N.
TypeLook lookOf(const UIScheduleItem* item)
{
    if (!item || !item->typeOfWork)
        return {Qt::white, QStringLiteral("N")};
    switch (*item->typeOfWork) {
    case ServiceType::collect:
        return {QColor(0xFFA0719B), QStringLiteral("C")};
    case ServiceType::service:
        return {QColor(0xFFF7996E), QStringLiteral("S")};
    case ServiceType::pogVerify:
        return {QColor(0xFF32CD32), QStringLiteral("P")};
    }
    // Reached for a value outside the listed enumerators, so the function returns a look in every
    // case.
    return {Qt::white, QStringLiteral("N")};
}

QPushButton* linkButton(const QString& name)
{
    auto* b = new QPushButton();
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #1565C0; font-size: 18px; text-align: left; }"));
    return b;
}

// Empties a layout but keeps the layout itself for refilling. Widgets are detached at once, so
// name lookups miss them, and deleted later, because the click that led here may come from one of
// them. A nested layout is emptied first and then deleted as the item it is.
void clearLayout(QLayout* layout)
{
    while (auto* item = layout->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        } else if (auto* l = item->layout()) {
            clearLayout(l);
        }
        delete item;
    }
}

// Picks one day; the date as a local midnight.
void pickDate(QWidget* from, const std::optional<QDateTime>& initial, std::function<void(const QDateTime&)> onPicked)
{
    DatePickerDialog::Inputs inputs;
    // The dialog works with UTC midnights and the page with local ones, so the calendar day is
    // carried over, not the instant. The 5th goes in as the 5th at UTC midnight and comes back as
    // the 5th at local midnight; converting the instant in a zone behind UTC would give the 4th.
    inputs.initialStart = initial ? QDateTime(initial->date(), QTime(0, 0), Qt::UTC) : QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC);
    inputs.earliestDate = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    inputs.latestDate = QDateTime(QDate(2099, 12, 31), QTime(0, 0), Qt::UTC);
    // A missing or empty result leaves the date as it was, since onPicked is not called; of
    // several days the first counts.
    DatePickerDialog::open(from, inputs).then([onPicked](const std::optional<std::vector<QDateTime>>& picked) {
        if (picked && !picked->empty())
            onPicked(QDateTime(picked->front().date(), QTime(0, 0), Qt::LocalTime));
    });
}

} // namespace

EditSchedulePage::EditSchedulePage(std::shared_ptr<SchedulesBloc> schedules, QString posTitle, QString routeTitle, QWidget* parent)
    : QWidget(parent), schedules_(std::move(schedules)), posTitle_(std::move(posTitle)), routeTitle_(std::move(routeTitle))
{
    setObjectName(QStringLiteral("editSchedulePage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    body->setObjectName(QStringLiteral("editScheduleBody"));
    body->setStyleSheet(QStringLiteral("#editScheduleBody { background: #EEEEEE; border-radius: 16px; }"));
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(8);
    col->addWidget(ZizidTheme::label(QStringLiteral("POS: ") + posTitle_, ZizidTheme::bodyText(18, 400, Qt::black)));
    col->addWidget(ZizidTheme::label(QStringLiteral("Route: ") + routeTitle_, ZizidTheme::bodyText(18, 400, Qt::black)));

    auto bloc = schedules_;
    QPointer<EditSchedulePage> self(this);
    auto* startRow = new QHBoxLayout();
    startRow->addWidget(ZizidTheme::label(QStringLiteral("Start Date: "), ZizidTheme::bodyText(18, 400, Qt::black)));
    start_ = linkButton(QStringLiteral("scheduleStartDate"));
    startRow->addWidget(start_);
    startRow->addStretch(1);
    col->addLayout(startRow);
    // The current value is read at click time, so the dialog opens on the latest start date, or on
    // the current day when none is set.
    connect(start_, &QPushButton::clicked, this, [this, bloc]() {
        pickDate(this, bloc->rangeStart().valueOr(std::nullopt), [bloc](const QDateTime& d) { bloc->setRangeStart(d); });
    });
    auto* endRow = new QHBoxLayout();
    endRow->addWidget(ZizidTheme::label(QStringLiteral("End Date: "), ZizidTheme::bodyText(18, 400, Qt::black)));
    end_ = linkButton(QStringLiteral("scheduleEndDate"));
    endRow->addWidget(end_);
    endRemove_ = new QPushButton(QStringLiteral("⊖"));
    endRemove_->setObjectName(QStringLiteral("scheduleEndRemove"));
    endRemove_->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #DB2800; font-size: 16px; }"));
    endRow->addWidget(endRemove_);
    endRow->addStretch(1);
    col->addLayout(endRow);
    connect(end_, &QPushButton::clicked, this, [this, bloc]() {
        pickDate(this, bloc->rangeEnd().valueOr(std::nullopt), [bloc](const QDateTime& d) { bloc->setRangeEnd(d); });
    });
    // Setting nullopt removes the end, which rebuild then shows as Infinite.
    connect(endRemove_, &QPushButton::clicked, this, [bloc]() { bloc->setRangeEnd(std::nullopt); });

    weeks_ = new QPushButton();
    weeks_->setObjectName(QStringLiteral("scheduleWeeks"));
    weeks_->setMinimumHeight(45);
    weeks_->setCursor(Qt::PointingHandCursor);
    weeks_->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; font-size: 18px; text-align: left; padding: 0 12px; }"));
    col->addSpacing(8);
    col->addWidget(weeks_);
    connect(weeks_, &QPushButton::clicked, this, [this, bloc]() {
        // Outside a Navigator the click does nothing. The picker starts from one week if the bloc
        // has no number yet.
        if (Navigator* nav = Navigator::of(this))
            nav->push(new WeeksPicker(bloc, bloc->weeksInRotation().valueOr(1)));
    });

    auto* gridBox = new QWidget();
    grid_ = new QGridLayout(gridBox);
    grid_->setHorizontalSpacing(5);
    grid_->setVerticalSpacing(20);
    // Keeps the grid at its natural size in the top left corner; otherwise spare width would
    // spread the fixed-size cells apart.
    grid_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    col->addSpacing(8);
    col->addWidget(gridBox);
    dayError_ = ZizidTheme::label(QStringLiteral("Choose Day in Rotation"), ZizidTheme::bodyText(13, 400, kAccent));
    dayError_->setVisible(false);
    col->addWidget(dayError_);
    // Stays empty until a day is selected; rebuild fills it and clears it.
    settings_ = new QVBoxLayout();
    col->addLayout(settings_);

    auto* preview = new QPushButton(QStringLiteral("Preview   ›"));
    preview->setObjectName(QStringLiteral("schedulePreview"));
    preview->setMinimumHeight(45);
    preview->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; font-size: 18px; text-align: left; padding: 0 12px; }"));
    col->addSpacing(16);
    col->addWidget(preview);
    connect(preview, &QPushButton::clicked, this, [this, bloc]() {
        Navigator* nav = Navigator::of(this);
        if (!nav)
            return;
        // The preview needs two definite dates: a missing start becomes the current moment, and a
        // missing end becomes a fixed day far ahead.
        const QDateTime start = bloc->rangeStart().valueOr(std::nullopt).value_or(QDateTime::currentDateTime());
        const QDateTime end = bloc->rangeEnd().valueOr(std::nullopt).value_or(QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC));
        nav->push(new SchedulePreviewPage(bloc->editingSchedules().valueOr({}), start, end));
    });
    col->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);

    // The parameter is generic because the streams carry different types; its value is ignored, as
    // rebuild reads all of them itself. Any single change therefore redraws the whole page.
    auto refresh = [self](const auto&) {
        if (self)
            self->rebuild();
    };
    bloc->editingSchedules().listen(this, refresh);
    bloc->scheduleErrors().listen(this, refresh);
    bloc->selectedDays().listen(this, refresh);
    bloc->weeksInRotation().listen(this, refresh);
    bloc->rangeStart().listen(this, refresh);
    bloc->rangeEnd().listen(this, refresh);
    // Puts the page in a defined state at once, disabled if the bloc's values are not there yet.
    // It comes last because rebuild uses all the widgets made above.
    rebuild();
}

// Finds the cell by the name rebuild gave it and returns null for a day outside the weeks on show.
// The pointer is good until the next rebuild, which replaces every cell.
QPushButton* EditSchedulePage::dayCell(int day) const
{
    return findChild<QPushButton*>(QStringLiteral("scheduleDay%1").arg(day));
}

void EditSchedulePage::rebuild()
{
    auto bloc = schedules_;
    // Items, selected days and weeks are indispensable; the range and the errors have fallbacks
    // below. When one of the three is missing, whatever was drawn before stays but cannot be used.
    if (!bloc->editingSchedules().hasValue() || !bloc->selectedDays().hasValue() || !bloc->weeksInRotation().hasValue()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // These local lists keep the items alive for the whole function, which the raw item pointers
    // taken below depend on.
    const auto items = bloc->editingSchedules().value();
    const auto days = bloc->selectedDays().value();
    const int weeks = bloc->weeksInRotation().value();
    const auto start = bloc->rangeStart().valueOr(std::nullopt);
    const auto end = bloc->rangeEnd().valueOr(std::nullopt);
    start_->setText((start ? start->date() : QDateTime::currentDateTimeUtc().date()).toString(QStringLiteral("MM/dd/yyyy")));
    // The other branch of the next line dereferences end, so isOpenEnd has to answer true when
    // there is no end.
    const bool open = schedulerules::isOpenEnd(end);
    end_->setText(open ? QStringLiteral("Infinite") : end->date().toString(QStringLiteral("MM/dd/yyyy")));
    endRemove_->setVisible(!open);
    weeks_->setText(QStringLiteral("Weeks in Rotation        %1  ›").arg(weeks));

    clearLayout(grid_);
    // Eight headings: a blank one above the week numbers, then the seven days starting on Sunday.
    const QStringList heads = {QString(), QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("W"),
                               QStringLiteral("T"), QStringLiteral("F"), QStringLiteral("S")};
    for (int c = 0; c < heads.size(); ++c) {
        auto* head = ZizidTheme::label(heads[c], ZizidTheme::bodyText(16, 500, Qt::black));
        head->setAlignment(Qt::AlignCenter);
        grid_->addWidget(head, 0, c);
    }
    // An item without a day never matches, since an empty optional does not equal a number. If two
    // items share a day, the first in the list is shown.
    auto itemOn = [&items](int day) -> UIScheduleItem* {
        for (const auto& i : items)
            if (i->dayInCycle == day)
                return i.get();
        return nullptr;
    };
    auto isSelected = [&days](int day) { return std::find(days.begin(), days.end(), day) != days.end(); };
    for (int w = 0; w < weeks; ++w) {
        auto* number = ZizidTheme::label(QString::number(w + 1), ZizidTheme::bodyText(16, 400, Qt::black));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->addWidget(number, w + 1, 0);
        for (int k = 0; k < 7; ++k) {
            // Days count from zero through the whole cycle: in the second week (w = 1) Tuesday (k
            // = 2) is day 9, drawn in row 2, column 3, and named scheduleDay9.
            const int day = w * 7 + k;
            const auto* item = itemOn(day);
            const auto look = lookOf(item);
            QString text = look.letter;
            // A number appears from two visits up, on a line above the letter: three collect
            // visits with inventory read 3, then C ! below.
            if (item && item->numberOfVisits > 1)
                text = QString::number(item->numberOfVisits) + QLatin1Char('\n') + text;
            if (item && item->inventory)
                text += QStringLiteral(" !");
            auto* cell = new QPushButton(text);
            cell->setObjectName(QStringLiteral("scheduleDay%1").arg(day));
            cell->setFixedSize(44, 44);
            cell->setCursor(Qt::PointingHandCursor);
            cell->setStyleSheet(cellStyle(look.color, isSelected(day)));
            // The handler copies the day number and the bloc, not the item, so it does not depend
            // on this function's lists.
            QObject::connect(cell, &QPushButton::clicked, cell, [bloc, day]() { bloc->switchDay(day); });
            grid_->addWidget(cell, w + 1, k + 1);
        }
    }
    const auto errors = bloc->scheduleErrors().valueOr(std::nullopt);
    // Any schedule error brings up the same fixed message; the kind of error makes no difference
    // here.
    dayError_->setVisible(errors && !errors->empty());

    clearLayout(settings_);
    // With nothing selected the panel stays empty, and the rest of the function may assume at
    // least one selected day.
    if (days.empty())
        return;
    auto* clear = new QPushButton(QStringLiteral("Clear Selection"));
    clear->setObjectName(QStringLiteral("scheduleClearSelection"));
    clear->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #DB2800; font-size: 16px; }"));
    QObject::connect(clear, &QPushButton::clicked, clear, [bloc]() { bloc->clearSelectedDays(); });
    settings_->addWidget(clear);
    // One item speaks for the whole selection: the first in the list whose day is selected. With
    // days 1 and 9 selected and an item on 9 alone, the panel shows the values of day 9. It stays
    // null when no selected day has an item.
    const UIScheduleItem* item = nullptr;
    for (const auto& i : items)
        if (i->dayInCycle && isSelected(*i->dayInCycle)) {
            item = i.get();
            break;
        }
    // The label is also the value passed to setTypeOfWork, so changing the wording changes what
    // the bloc receives.
    for (const QString& type : {QStringLiteral("Collect"), QStringLiteral("Service"), QStringLiteral("None")}) {
        auto* row = new QPushButton(type);
        row->setObjectName(QStringLiteral("scheduleType") + type);
        row->setMinimumHeight(45);
        row->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; border-bottom: 1px solid #E0E0E0; font-size: 18px; "
                                          "text-align: left; padding: 0 12px; }"));
        QObject::connect(row, &QPushButton::clicked, row, [bloc, type]() { bloc->setTypeOfWork(type); });
        settings_->addWidget(row);
    }
    auto* inventoryRow = new QWidget();
    inventoryRow->setStyleSheet(QStringLiteral("background: white;"));
    auto* inv = new QHBoxLayout(inventoryRow);
    // Inventory can be switched only on an item with a type of work other than pogVerify;
    // otherwise the label is grey and the button disabled.
    const bool usable = item && item->typeOfWork && *item->typeOfWork != ServiceType::pogVerify;
    inv->addWidget(ZizidTheme::label(QStringLiteral("Inventory"), ZizidTheme::bodyText(18, 400, usable ? QColor(Qt::black) : QColor(ZizidTheme::kGrey))));
    auto* toggle = new QPushButton(item && item->inventory ? QStringLiteral("On") : QStringLiteral("Off"));
    toggle->setObjectName(QStringLiteral("scheduleInventory"));
    toggle->setCheckable(true);
    toggle->setChecked(item && item->inventory);
    toggle->setEnabled(usable);
    // The value to send is fixed while drawing, as the opposite of what the button shows: On sends
    // false, Off or no item sends true.
    const bool next = !(item && item->inventory);
    QObject::connect(toggle, &QPushButton::clicked, toggle, [bloc, next]() { bloc->setInventoryJobForScheduleItem(next); });
    inv->addWidget(toggle);
    inv->addStretch(1);
    // The visit counter needs an item to count for, so days without one get no plus and minus.
    if (item) {
        auto round = [](const QString& text, const QString& name) {
            auto* b = new QPushButton(text);
            b->setObjectName(name);
            b->setFixedSize(32, 32);
            b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #9E9E9E; border-radius: 16px; font-family: monospace; font-size: 24px; }"));
            return b;
        };
        auto* minus = round(QStringLiteral("–"), QStringLiteral("scheduleVisitsMinus"));
        auto* plus = round(QStringLiteral("+"), QStringLiteral("scheduleVisitsPlus"));
        // Just the direction is sent; the page does no arithmetic and shows the new number when it
        // is rebuilt.
        QObject::connect(minus, &QPushButton::clicked, minus, [bloc]() { bloc->changeNumberOfVisitsPerDay(false); });
        QObject::connect(plus, &QPushButton::clicked, plus, [bloc]() { bloc->changeNumberOfVisitsPerDay(true); });
        // A stored count below one is displayed as 1; the stored value itself is not changed.
        auto* count = ZizidTheme::label(QString::number(std::max(1, item->numberOfVisits)), ZizidTheme::bodyText(18, 500, Qt::black));
        count->setObjectName(QStringLiteral("scheduleVisits"));
        inv->addWidget(minus);
        inv->addWidget(count);
        inv->addWidget(plus);
    }
    settings_->addWidget(inventoryRow);
}

} // namespace olp
