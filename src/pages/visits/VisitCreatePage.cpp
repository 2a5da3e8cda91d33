/*
 * Builds the form for a new visit and keeps it in step with the visit creation state. Edits go
 * from the widgets to that state, its streams call refresh(), and refresh() sets the widgets from
 * the edited visit. A newly made visit also replaces the table model's lines and the focus
 * manager, which is sized to the number of lines. Enter moves through the count fields by two
 * routes, the delegate's close signal and the event filter, and both ask nextField(). Saving needs
 * a route and closes the page on success.
 */
#include "pages/visits/VisitCreatePage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "models/UIRoute.h"
#include "pages/visits/CreateVisitItemsModel.h"
#include "ui/ZizidNotification.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/Logger.h"

namespace olp {

VisitCreatePage::VisitCreatePage(VisitsBloc& visits, const QString& title, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), visits_(visits), onClose_(std::move(onClose))
{
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    // The back button exists just when there is a callback, so its handler can call onClose_
    // without a test.
    if (onClose_) {
        auto* back = new QPushButton(QStringLiteral("\u2190"), this);
        back->setFlat(true);
        connect(back, &QPushButton::clicked, this, [this]() { onClose_(); });
        bar->addWidget(back);
    }
    auto* titleLabel = new QLabel(title, this);
    QFont font = titleLabel->font();
    font.setPixelSize(20);
    font.setBold(true);
    titleLabel->setFont(font);
    bar->addWidget(titleLabel);
    bar->addStretch();
    save_ = new QPushButton(QStringLiteral("Save"), this);
    save_->setFlat(true);
    bar->addWidget(save_);
    layout->addLayout(bar);

    progress_ = new QLabel(QStringLiteral("Loading..."), this);
    layout->addWidget(progress_, 0, Qt::AlignCenter);
    content_ = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content_);
    // The error line belongs to content_, so it is hidden with the form while the page loads.
    error_ = new QLabel(content_);
    error_->setStyleSheet(ZizidTheme::themed(QStringLiteral("color:$brand;")));
    contentLayout->addWidget(error_);
    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("Type of Work"), content_));
    service_ = new QRadioButton(QStringLiteral("Service"), content_);
    collect_ = new QRadioButton(QStringLiteral("Collect"), content_);
    header->addWidget(service_);
    header->addWidget(collect_);
    cashBag_ = new QLineEdit(content_);
    cashBag_->setPlaceholderText(QStringLiteral("Cashbag #"));
    cashBag_->setMaxLength(7);
    cashBag_->setFixedWidth(220);
    header->addWidget(cashBag_);
    header->addStretch();
    route_ = new QPushButton(QStringLiteral("Assign Route"), content_);
    route_->setFlat(true);
    header->addWidget(route_);
    contentLayout->addLayout(header);
    search_ = new QLineEdit(content_);
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setFixedWidth(350);
    contentLayout->addWidget(search_);
    model_ = new CreateVisitItemsModel(this);
    table_ = new QTableView(content_);
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Must follow the general Stretch call, which would otherwise override it. The fixed start
    // width of column 0 works because that column is no longer stretched.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    table_->setColumnWidth(0, 300);
    table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table_->installEventFilter(this);
    contentLayout->addWidget(table_, 1);
    layout->addWidget(content_, 1);

    // The clicked signal comes from the user's action and not from setChecked(), so refresh() can
    // set the buttons without sending the type back as a new change.
    connect(service_, &QRadioButton::clicked, this, [this]() { visits_.visitCreation().changeVisitType(UIVisitType::service); });
    connect(collect_, &QRadioButton::clicked, this, [this]() { visits_.visitCreation().changeVisitType(UIVisitType::collect); });
    connect(cashBag_, &QLineEdit::textEdited, this, [this](const QString& t) { visits_.visitCreation().changeVisitCashbagNumber(t); });
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& t) { model_->setSearch(t); });
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { model_->tapColumn(c); });
    connect(save_, &QPushButton::clicked, this, &VisitCreatePage::save);
    // Enter in a count field commits it and moves on in the fields' Enter order.
    connect(table_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // Qt's delegate gives this hint for Enter. Escape, Tab and loss of focus close the
                // editor with other hints, so they don't move the selection here.
                if (hint != QAbstractItemDelegate::SubmitModelCache)
                    return;
                const QModelIndex next = nextField(table_->currentIndex());
                if (next.isValid()) {
                    table_->setCurrentIndex(next);
                    // The view connected to this signal first, when the delegate was set, so the
                    // old editor has been dealt with before the next one opens.
                    table_->edit(next);
                }
            });
    connect(route_, &QPushButton::clicked, this, [this]() {
        QPointer<VisitCreatePage> self(this);
        // The picker may answer after the page has gone, hence the guarded pointer instead of
        // this.
        auto* picker = RoutesPicker::single([self](const std::shared_ptr<UIRoute>& route) {
            if (!self)
                return;
            self->assignRoute(route);
            // The handle is filled after the picker is made, by the time the user can choose, so
            // the callback can close the dialog through it.
            self->routePicker_.close();
        });
        EditDialogOptions options;
        options.width = 400;
        routePicker_ = showEditDialog(picker, this, options);
    });

    QPointer<VisitCreatePage> self(this);
    visits_.visitCreation().newUIVisit().listen(this, [self](const std::shared_ptr<UIVisit>& v) {
        if (!self)
            return;
        self->model_->setVisit(v);
        // Made again for each new visit because the row count is fixed in the manager. A null
        // visit gives 0 rows.
        self->focus_ = std::make_unique<FocusManager>(v ? static_cast<int>(v->items.size()) : 0);
        self->refresh();
    });
    visits_.days().loading().listen(this, [self](bool) {
        if (self)
            self->refresh();
    });
    // An edit refreshes the form but doesn't hand the visit to the model again, so the list isn't
    // reset while counts are typed.
    visits_.visitCreation().editedNewUIVisit().listen(this, [self](const std::shared_ptr<UIVisit>&) {
        if (self)
            self->refresh();
    });
    // Sets the first state even if none of the streams reports a value on listening.
    refresh();
}

VisitCreatePage::~VisitCreatePage()
{
    // Closes a route dialog that is still open when the page goes.
    routePicker_.close();
}

void VisitCreatePage::refresh()
{
    consolePrint(QStringLiteral("[Build] VisitCreatePage"));
    const auto visit = visits_.visitCreation().editedNewUIVisit().valueOr(nullptr);
    // Until a loading state is known it counts as loading, so the form stays hidden. Both a
    // finished load and a visit are needed.
    const bool ready = visits_.days().loading().valueOr(true) == false && visit;
    progress_->setVisible(!ready);
    content_->setVisible(ready);
    // Set before the early return, so the button follows the state even when there is no visit.
    save_->setEnabled(visits_.visitCreation().canSaveNewVisit());
    if (!visit)
        return;
    const QString error = visits_.visitCreation().newVisitError().valueOr(QString());
    error_->setText(error);
    error_->setVisible(!error.isEmpty());
    const bool collect = visit->type() == UIVisitType::collect;
    service_->setChecked(!collect);
    collect_->setChecked(collect);
    // The cash bag field is for collect visits and disappears when the type is service.
    cashBag_->setVisible(collect);
    route_->setText(assigned_ ? assigned_->code : QStringLiteral("Assign Route"));
}

void VisitCreatePage::assignRoute(const std::shared_ptr<UIRoute>& route)
{
    // Stored before the state is changed, because a refresh() caused by that change reads the
    // button's text from assigned_. A null route brings back "Assign Route".
    assigned_ = route;
    visits_.visitCreation().changeVisitRoute(route);
}

void VisitCreatePage::save()
{
    const auto visit = visits_.visitCreation().editedNewUIVisit().valueOr(nullptr);
    // Checked again here because save() is public and can be called without the button.
    if (!visit || !visits_.visitCreation().canSaveNewVisit())
        return;
    // A routeId of 0 means no route has been set, and the user is told so before anything is sent.
    if (visit->routeId == 0) {
        auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), QStringLiteral("Visit without route cannot be created"),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // open() returns at once, so the box must outlive this method and deletes itself on
        // closing.
        box->open();
        return;
    }
    QPointer<VisitCreatePage> self(this);
    // Stops a second click on the button while the save is running.
    save_->setEnabled(false);
    visits_.visitCreation().save().then([self](bool ok) {
        if (!self)
            return;
        // Brings the button back to what the state allows, after a failed save too, so the user
        // can try again.
        self->refresh();
        if (!ok)
            return; // the page stays with the counts typed; the error was reported
        // Shown over the window, so that it stays after the page has closed.
        static ZizidNotification notification;
        // The static object is made at the first successful save and reused by later ones, so it
        // doesn't depend on this page's lifetime.
        notification.show(
            [](QWidget*) {
                auto* label = new QLabel(QStringLiteral("Visit Created"));
                label->setObjectName(QStringLiteral("visitCreatedNotice"));
                label->setAlignment(Qt::AlignCenter);
                ZizidTheme::textStyle(16, QColor(Qt::black), 600).applyTo(label);
                return label;
            },
            self->window(), 3);
        // Comes last, after window() has been read for the notice, since closing may take the page
        // out of its window.
        if (self->onClose_)
            self->onClose_();
    });
}

QModelIndex VisitCreatePage::nextField(const QModelIndex& current) const
{
    // Table columns of current actual, add actual, spoiled and removed, in Enter order. They must
    // match the order of CreateVisitColumn.
    static const int kFields[] = {3, 5, 6, 7};
    int field = -1;
    for (int f = 0; f < 4; ++f)
        if (kFields[f] == current.column())
            field = f;
    // Other columns have no next field, and neither does an invalid index, whose column is -1.
    if (field < 0 || !focus_)
        return {};
    const auto [row, next] = focus_->moveToNextFocus(current.row(), field);
    // With 5 lines, Enter in row 4, column 3 is field 0 of the last row. The manager answers row
    // 0, field 1, which is column 5.
    return model_->index(row, kFields[next]);
}

bool VisitCreatePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // An Enter that comes up from an open count field is the delegate's: it commits the
        // field and moves on when the field closes. Only an Enter on the table itself moves here.
        const bool fromField = QApplication::focusWidget() && QApplication::focusWidget() != table_;
        if (!fromField && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            const QModelIndex next = nextField(table_->currentIndex());
            if (next.isValid()) {
                table_->setCurrentIndex(next);
                table_->edit(next);
                // Consumes the key, so the table doesn't also act on it. With no next field, the
                // key goes on to the table as usual.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
