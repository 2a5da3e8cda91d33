#include "pages/money_room/BagDetailsWidget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "models/Money.h"
#include "models/UIVisit.h"
#include "pages/money_room/MoneyRoomPageRules.h"
#include "ui/Alerts.h"
#include "ui/pickers/VisitPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NumberPad.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/UnderlinedInput.h"

namespace olp {

namespace {

// The sheet's route: a dimmed cover of the window, the editor along its bottom edge. A
// tap on the cover closes it.
class BagSheetRoute : public QWidget {
public:
    explicit BagSheetRoute(std::function<void()> onOutside) : onOutside_(std::move(onOutside))
    {
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("BagSheetRoute { background: rgba(0, 0, 0, 80); }"));
        col_ = new QVBoxLayout(this);
        col_->setContentsMargins(0, 0, 0, 0);
        col_->addStretch(1);
    }
    void setSheet(QWidget* sheet)
    {
        sheet->setFixedHeight(BagDetailsWidget::kSheetHeight);
        col_->addWidget(sheet);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->position().y() < height() - BagDetailsWidget::kSheetHeight && onOutside_)
            onOutside_();
    }

private:
    QVBoxLayout* col_ = nullptr;
    std::function<void()> onOutside_;
};

QString outlinedButtonStyle()
{
    return ZizidTheme::themed(QStringLiteral("QPushButton { background: white; color: $brand; border: 1px solid $brand; "
                                             "border-radius: 10px; font-size: 14px; }"));
}

// The header bar closes the sheet when tapped outside its link.
class BagHeaderBar : public QWidget {
public:
    explicit BagHeaderBar(std::function<void()> onTap) : onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("bagDetailsHeader"));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#bagDetailsHeader { background: %1; border-top-left-radius: 16px; border-top-right-radius: 16px; }")
                          .arg(QColor(ZizidTheme::kBrand).name()));
        setFixedHeight(70);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

// One field of the editor, its label above its input: a tap anywhere on it selects it.
class BagFieldColumn : public QWidget {
public:
    BagFieldColumn(std::function<void()> onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

} // namespace

ModalRouteHandle BagDetailsWidget::openSheet(const std::shared_ptr<MoneyRoomBloc>& bloc, const std::shared_ptr<VisitsBloc>& visits,
                                             QWidget* from)
{
    auto handle = std::make_shared<ModalRouteHandle>();
    auto close = [handle]() { handle->close(); };
    auto* route = new BagSheetRoute(close);
    route->setSheet(new BagDetailsWidget(bloc, visits, close));
    *handle = showModalRoute(route, from);
    return *handle;
}

BagDetailsWidget::BagDetailsWidget(std::shared_ptr<MoneyRoomBloc> bloc, std::shared_ptr<VisitsBloc> visits, std::function<void()> close,
                                   QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), visits_(std::move(visits)), close_(std::move(close))
{
    setObjectName(QStringLiteral("bagDetails"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#bagDetails { background: white; border-top-left-radius: 16px; border-top-right-radius: 16px; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* bar = new BagHeaderBar([this]() {
        if (close_)
            close_();
    });
    auto* barCol = new QVBoxLayout(bar);
    barCol->setAlignment(Qt::AlignCenter);
    header_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(22, 500, Qt::white), bar);
    header_->setAlignment(Qt::AlignCenter);
    barCol->addWidget(header_);
    fieldsHost_ = new QVBoxLayout();
    barCol->addLayout(fieldsHost_);
    col->addWidget(bar);

    noBag_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 400, Qt::black), this);
    col->addWidget(noBag_);
    content_ = new QWidget(this);
    col->addWidget(content_, 1);
    auto* row = new QHBoxLayout(content_);
    row->setContentsMargins(8, 8, 8, 8);
    auto* left = new QVBoxLayout();
    row->addLayout(left, 2);

    unassignedBar_ = new QWidget(content_);
    unassignedBar_->setFixedHeight(70);
    auto* unRow = new QHBoxLayout(unassignedBar_);
    auto* del = new QPushButton(QStringLiteral("Delete Bag"), unassignedBar_);
    del->setObjectName(QStringLiteral("deleteBag"));
    del->setFixedSize(120, 30);
    del->setStyleSheet(outlinedButtonStyle());
    connect(del, &QPushButton::clicked, this, [this]() { deleteBag(); });
    unRow->addWidget(del);
    auto* middle = new QVBoxLayout();
    auto* noVisit = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 600, QColor(ZizidTheme::kBrand)), unassignedBar_);
    noVisit->setObjectName(QStringLiteral("noVisit"));
    noVisit->setAlignment(Qt::AlignCenter);
    middle->addWidget(noVisit);
    note_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(12, 400, Qt::black), unassignedBar_);
    note_->setAlignment(Qt::AlignCenter);
    middle->addWidget(note_);
    unRow->addLayout(middle, 1);
    auto* assign = new QPushButton(QStringLiteral("Assign Visit"), unassignedBar_);
    assign->setObjectName(QStringLiteral("assignVisit"));
    assign->setFixedSize(120, 30);
    assign->setStyleSheet(outlinedButtonStyle());
    connect(assign, &QPushButton::clicked, this, [this]() { assignVisit(); });
    unRow->addWidget(assign);
    left->addWidget(unassignedBar_);

    auto* fields = new QHBoxLayout();
    fields->setSpacing(24);
    const QString labels[3] = {QStringLiteral("Bag Number"), QStringLiteral("Coins"), QStringLiteral("Bills")};
    for (int i = 0; i < 3; ++i) {
        auto* field = new BagFieldColumn([this, i]() { selectField(i); }, content_);
        auto* fieldCol = new QVBoxLayout(field);
        fieldCol->setContentsMargins(0, 0, 0, 0);
        labels_[i] = ZizidTheme::label(labels[i], ZizidTheme::bodyText(20, 600, Qt::black), field);
        fieldCol->addWidget(labels_[i]);
        fieldCol->addSpacing(20);
        inputs_[i] = new UnderlinedInput(QColor(ZizidTheme::kBagInput), [this, i]() { selectField(i); }, i == 0, QString(), 120, field);
        fieldCol->addWidget(inputs_[i]);
        fields->addWidget(field);
    }
    left->addLayout(fields);
    changeRow_ = new QWidget(content_);
    auto* changeLayout = new QHBoxLayout(changeRow_);
    change_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 500, QColor(ZizidTheme::kGrey)), changeRow_);
    changeLayout->addWidget(change_, 0, Qt::AlignCenter);
    left->addWidget(changeRow_);
    left->addSpacing(50);
    auto* confirmButton = new QPushButton(QStringLiteral("Confirm"), content_);
    confirmButton->setObjectName(QStringLiteral("confirmBag"));
    confirmButton->setFixedSize(200, 50);
    confirmButton->setStyleSheet(
        ZizidTheme::themed(QStringLiteral("QPushButton { background: $brand; color: white; border-radius: 25px; font-size: 18px; }")));
    connect(confirmButton, &QPushButton::clicked, this, [this]() { confirm(); });
    left->addWidget(confirmButton, 0, Qt::AlignCenter);
    left->addStretch(1);

    pad_ = new NumberPad([this](const QString& key) { pressKey(key); }, 220, 290, QMargins(0, 8, 0, 0), true, content_);
    row->addWidget(pad_, 1, Qt::AlignCenter);

    // The desktop keyboard types into the selected field as the pad does.
    setFocusPolicy(Qt::StrongFocus);
    bloc_->bags().userSelectedUIReport().listen(this, [this](const moneyroom::ReportPtr& r) {
        report_ = r;
        rebuild();
    });
    rebuild();
}

void BagDetailsWidget::rebuild()
{
    const bool has = static_cast<bool>(report_);
    content_->setVisible(has);
    if (!has) {
        header_->setText(QString());
        return;
    }
    const UIDiruvurReport& r = *report_;
    const QString bag = r.bagNumber.value_or(QString());
    header_->setText(bag.isEmpty() ? QStringLiteral("Unknown Bag Number") : QStringLiteral("Bag #") + bag);
    if (link_) {
        delete link_;
        link_ = nullptr;
    }
    if (r.visit) {
        link_ = new LinkText(moneyroompages::visitLinkText(*r.visit), ZizidTheme::bodyText(14, 600, Qt::white), [this]() { openVisit(); });
        link_->setObjectName(QStringLiteral("bagVisitLink"));
        fieldsHost_->addWidget(link_, 0, Qt::AlignCenter);
    }
    const bool unassigned = r.state == UIDiruvurReportState::notAssigned;
    unassignedBar_->setVisible(unassigned);
    if (auto* noVisit = unassignedBar_->findChild<QLabel*>(QStringLiteral("noVisit")))
        noVisit->setText(QStringLiteral("Bag ") + bag + QStringLiteral(" has no Visit"));
    note_->setText(r.note.value_or(QString()));
    note_->setVisible(r.note && !r.note->isEmpty());
    const QString values[3] = {r.bagNumber ? *r.bagNumber : QStringLiteral("-"),
                               r.coins ? currencyText(*r.coins / 100.0) : QStringLiteral("0"),
                               r.bills ? currencyText(*r.bills / 100.0) : QStringLiteral("0")};
    const int width = std::max(90, (window() ? window()->width() : 900) / 9);
    for (int i = 0; i < 3; ++i) {
        inputs_[i]->setValue(values[i]);
        inputs_[i]->setSelected(i == selectedField_);
        inputs_[i]->setFixedWidth(width);
    }
    changeRow_->setVisible(static_cast<bool>(r.visit));
    if (r.visit)
        change_->setText(QStringLiteral("Change: ") + currencyText(r.visit->change.value_or(0)) + QStringLiteral("    Refund: ") +
                         currencyText(r.visit->refunds.value_or(0)));
}

void BagDetailsWidget::selectField(int field)
{
    selectedField_ = field;
    for (int i = 0; i < 3; ++i)
        inputs_[i]->setSelected(i == selectedField_);
    setFocus(Qt::MouseFocusReason);
}

void BagDetailsWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void BagDetailsWidget::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() == 1 && text.front().isDigit() && text.front().unicode() < 128) {
        pressKey(text);
    } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        pressKey(QStringLiteral("\u2190"));
    } else if (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma) {
        pressKey(QStringLiteral("."));
    } else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
        selectField((selectedField_ + (event->key() == Qt::Key_Right ? 1 : 2)) % 3);
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BagDetailsWidget::pressKey(const QString& key)
{
    if (!report_)
        return;
    auto next = moneyroompages::applyKey(*report_, selectedField_, key);
    if (!next)
        return;
    bloc_->bags().selectUIReport(std::make_shared<UIDiruvurReport>(*next));
}

void BagDetailsWidget::confirm()
{
    if (report_)
        bloc_->bags().uploadCashBag(*report_);
    if (close_)
        close_();
}

void BagDetailsWidget::deleteBag()
{
    if (!report_)
        return;
    auto* alert = new CupertinoAlert(this);
    alert->setMessage(QStringLiteral("Are you sure that you want to delete cash bag. This operation cannot be undone"));
    alert->addAction(QStringLiteral("Cancel"), {}, QColor(ZizidTheme::kDialogBlue));
    QPointer<BagDetailsWidget> self(this);
    auto report = report_;
    auto bloc = bloc_;
    auto close = close_;
    alert->addAction(
        QStringLiteral("Confirm"),
        [bloc, report, close]() {
            (void)bloc->bags().deleteCurrentUIReportToUIVisitAndUpload(report);
            if (close)
                close();
        },
        QColor(ZizidTheme::kBrand));
    (void)alert->present();
}

void BagDetailsWidget::assignVisit()
{
    if (!report_)
        return;
    auto* sheet = new CupertinoAlert(this);
    auto bloc = bloc_;
    auto close = close_;
    QPointer<BagDetailsWidget> self(this);
    sheet->addAction(QStringLiteral("Override Existing Visit"), [bloc, close, self]() {
        if (!self)
            return;
        bloc->bags().openPicker();
        auto handle = std::make_shared<EditDialogHandle>();
        auto* picker = new VisitPicker([bloc, close, handle](const std::shared_ptr<UIVisit>& visit) {
            bloc->bags().assignCurrentUIReportToUIVisitAndUpload(visit);
            handle->close();
            if (close)
                close();
        });
        EditDialogOptions options;
        options.titleText = QStringLiteral("Select Visit");
        *handle = showEditDialog(picker, self, options);
    });
    sheet->addAction(QStringLiteral("Cancel"));
    (void)sheet->present();
}

void BagDetailsWidget::openVisit()
{
    if (!report_ || !report_->visit)
        return;
    auto visit = report_->visit;
    if (visits_)
        visits_->details().inCurrentUIVisit(visit);
    const auto& openers = pageOpeners();
    if (openers.loadVisitPickOrder)
        openers.loadVisitPickOrder(visit);
    if (openers.openVisit)
        openers.openVisit(this, visit);
}

QString BagDetailsWidget::headerText() const
{
    return header_->text();
}

QStringList BagDetailsWidget::fieldTexts() const
{
    return {inputs_[0]->value(), inputs_[1]->value(), inputs_[2]->value()};
}

bool BagDetailsWidget::offersUnassignedActions() const
{
    return content_->isVisibleTo(this) && unassignedBar_->isVisibleTo(this);
}

QString BagDetailsWidget::noteText() const
{
    return note_->isVisibleTo(this) ? note_->text() : QString();
}

bool BagDetailsWidget::showsVisitLine() const
{
    return link_ != nullptr && changeRow_->isVisibleTo(this);
}

} // namespace olp
