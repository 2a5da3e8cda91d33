#include "pages/money_room/BagCardWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "models/UIVisit.h"
#include "pages/money_room/MoneyRoomPageRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

QString localStamp(const QDateTime& dt, const QString& format)
{
    return QLocale(QLocale::English).toString(dt.toLocalTime(), format);
}

} // namespace

int BagCardWidget::contentWidth(UIDiruvurReportState state)
{
    return static_cast<int>(state) > 1 ? 150 : 310;
}

BagCardWidget::BagCardWidget(std::shared_ptr<UIDiruvurReport> report, OnTap onTap, QWidget* parent)
    : QWidget(parent), report_(std::move(report)), onTap_(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 6);
    col->setSpacing(2);
    const UIDiruvurReport& r = *report_;
    const QString bag = r.bagNumber && !r.bagNumber->isEmpty() ? *r.bagNumber : QStringLiteral("-");
    auto add = [this](QLabel* l) {
        labels_ << l;
        return l;
    };
    auto* header = new QWidget();
    header->setObjectName(QStringLiteral("bagHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setFixedHeight(32);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(8, 4, 8, 4);
    QColor headerColour;
    using namespace ZizidTheme;
    switch (r.state) {
    case UIDiruvurReportState::notAssigned:
        headerColour = QColor(kBrand);
        headerRow->addWidget(add(label(QStringLiteral("Bag ") + bag, bodyText(16, 600, Qt::white))));
        break;
    case UIDiruvurReportState::counted:
        headerColour = QColor(kLimeAccent);
        headerRow->addWidget(add(label(QStringLiteral("Bag ") + bag, bodyText(16, 700, Qt::black))), 1);
        if (r.reportDate)
            headerRow->addWidget(add(label(localStamp(*r.reportDate, QStringLiteral("MMM dd yyyy HH:mm")), bodyText(14, 400, QColor(kGrey600)))));
        break;
    case UIDiruvurReportState::notCounted:
        headerColour = QColor(kCyanBag);
        headerRow->addWidget(add(label(QStringLiteral("Bag  ") + bag, bodyText(16, 700, Qt::black))));
        break;
    }
    header->setStyleSheet(QStringLiteral("#bagHeader { background: %1; border-top-left-radius: 10px; border-top-right-radius: 10px; }")
                              .arg(headerColour.name()));
    col->addWidget(header);

    auto* body = new QVBoxLayout();
    body->setContentsMargins(8, 2, 8, 0);
    col->addLayout(body);
    if (r.state == UIDiruvurReportState::notAssigned) {
        auto* bills = add(label(moneyroompages::billsText(r.bills), bodyText(16, 600, QColor(kBrand))));
        bills->setAlignment(Qt::AlignRight);
        body->addWidget(bills);
        auto* coins = add(label(moneyroompages::coinsText(r.coins), bodyText(16, 600, QColor(kBrand))));
        coins->setAlignment(Qt::AlignRight);
        body->addWidget(coins);
        if (r.reportDate) {
            auto* date = add(label(localStamp(*r.reportDate, QStringLiteral("MMM dd yyyy  HH:mm")), bodyText(12, 400, QColor(kGrey))));
            date->setAlignment(Qt::AlignCenter);
            body->addWidget(date);
        }
    } else if (r.visit) {
        auto row = [&](const QString& left, const QString& right) {
            auto* line = new QHBoxLayout();
            auto* l = add(label(left, bodyText(14, 500, Qt::black)));
            l->setWordWrap(true);
            line->addWidget(l, 1);
            if (!right.isNull())
                line->addWidget(add(label(right, bodyText(14, 600, Qt::black))));
            body->addLayout(line);
        };
        row(r.visit->posCode.value_or(QString()), moneyroompages::billsText(r.bills));
        row(QStringLiteral("▪ ") + r.visit->posTitle.value_or(QString()), moneyroompages::coinsText(r.coins));
        row(QStringLiteral("• ") + r.visit->title.value_or(QString()), QString());
    }
    if (r.uploadPending) {
        // The count is queued: the backend does not have it yet.
        auto* waiting = add(label(QStringLiteral("Waiting for upload"), bodyText(12, 600, QColor(kGrey))));
        waiting->setObjectName(QStringLiteral("bagUploadPending"));
        waiting->setAlignment(Qt::AlignCenter);
        body->addWidget(waiting);
    }
    col->addStretch(1);
    ZizidCardStyle style;
    style.padding = QMargins(0, 0, 0, 0);
    style.shadow = true;
    auto* card = new ZizidCard(content, style, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

QStringList BagCardWidget::texts() const
{
    QStringList out;
    for (auto* l : labels_)
        out << l->text();
    return out;
}

void BagCardWidget::tap()
{
    if (onTap_)
        onTap_(report_);
}

void BagCardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
