#include "pages/maintenance/MaintenanceCard.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "models/ProtoStrings.h"
#include "models/UIServiceCall.h"
#include "pages/maintenance/MaintenanceRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

namespace {

QLabel* tag(const QString& text, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("tag"));
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 12px; font-weight: 600; background: %1; border-radius: 8px;"
                                    " padding: 2px 8px; }")
                         .arg(color.name()));
    return l;
}

QLabel* line(const QString& text, double size, int weight, QColor color, QWidget* parent)
{
    auto* l = ZizidTheme::label(text, ZizidTheme::bodyText(size, weight, color), parent);
    l->setObjectName(QStringLiteral("line"));
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

} // namespace

MaintenanceCard::MaintenanceCard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("maintenanceCard"));
    setCursor(Qt::PointingHandCursor);
    frame_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    frame_->setContentsMargins(0, 0, 0, 0);
    frame_->setSpacing(0);
}

void MaintenanceCard::bind(const std::shared_ptr<UIMaintenance>& entry, bool phone)
{
    entry_ = entry;
    while (QLayoutItem* item = frame_->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    picture_ = nullptr;
    texts_ = nullptr;
    address_.clear();
    if (!entry)
        return;
    frame_->setDirection(phone ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);

    const auto& call = entry->type == UIMaintenanceType::SERVICECALL ? entry->serviceCall : nullptr;
    const locations::PointOfSale* pos = nullptr;
    if (call && call->pos)
        pos = &*call->pos;
    else if (!call && entry->equipment && entry->equipment->location && entry->equipment->location->has_point_of_sale())
        pos = &entry->equipment->location->point_of_sale();
    const QString reference = pos ? qs(pos->reference_image_url()) : QString();

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setStyleSheet(QStringLiteral("QLabel#picture { background: #F5F5F5; border-top-left-radius: 12px; border-top-right-radius: 12px;"
                                           " color: #9E9E9E; font-size: 16px; font-weight: 500; }"));
    picture_->setScaledContents(true);
    if (phone)
        picture_->setFixedWidth(qMax(120, window() ? window()->width() / 2 - 16 : 160));
    else
        picture_->setFixedHeight(call ? 180 : 260);
    if (reference.isEmpty()) {
        picture_->setScaledContents(false);
        picture_->setText(QStringLiteral("No Photo"));
    } else {
        address_ = call ? maintenancerules::sizedImageAddress(reference, QStringLiteral("small")) : reference;
        networkimage::showOn(picture_, address_);
    }
    frame_->addWidget(picture_);

    texts_ = new QWidget(this);
    auto* col = new QVBoxLayout(texts_);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(2);
    const QColor grey(ZizidTheme::kGrey);
    col->addWidget(line(pos ? qs(pos->code()) : QString(), 16, 600, Qt::black, texts_));
    if (call) {
        if (call->equipment)
            col->addWidget(line(QStringLiteral("VEQ: ") + qs(call->equipment->code()), 14, 500, grey, texts_));
        col->addWidget(line(call->customerTitle, 14, 300, grey, texts_));
        auto* tags = new QHBoxLayout;
        tags->setContentsMargins(0, 8, 0, 0);
        tags->setSpacing(8);
        if (call->isHighPriority())
            tags->addWidget(tag(QStringLiteral("High"), QColor(ZizidTheme::kBrand), texts_));
        const auto status = maintenancerules::statusLabel(*call, maintenancerules::StatusDecider::assignee);
        tags->addWidget(tag(status.text, status.color, texts_));
        tags->addStretch();
        col->addLayout(tags);
        if (call->dispatchedTo) {
            col->addSpacing(4);
            col->addWidget(line(qs(call->dispatchedTo->name()), 12, 600, QColor(0xFFBDBDBD), texts_));
        }
        col->addSpacing(4);
        auto* problem = line(call->problem.value_or(QString()), 14, 600, QColor(ZizidTheme::kBrand), texts_);
        problem->setWordWrap(true);
        problem->setMaximumHeight(problem->fontMetrics().lineSpacing() * 4 + 2);
        col->addWidget(problem);
        col->addStretch();
        const QDateTime now = QDateTime::currentDateTime();
        col->addWidget(line(maintenancerules::relativeTime(call->openedAt, now, maintenancerules::cardCreated()), 14, 600,
                            QColor(0xFFBDBDBD), texts_));
        if (call->closedAt)
            col->addWidget(line(maintenancerules::relativeTime(call->closedAt, now, maintenancerules::cardClosed()), 14, 600,
                                QColor(0xFFBDBDBD), texts_));
    } else {
        const auto& e = entry->equipment;
        col->addWidget(line(QStringLiteral("VEQ: ") + (e && e->code ? *e->code : QString()), 14, 500, grey, texts_));
        col->addWidget(line(pos ? qs(pos->title()) : QString(), 14, 500, grey, texts_));
        col->addStretch();
    }
    frame_->addWidget(texts_, 1);
}

QStringList MaintenanceCard::texts() const
{
    QStringList out;
    if (!texts_)
        return out;
    for (auto* l : texts_->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (!l->text().isEmpty())
            out << l->text();
    return out;
}

void MaintenanceCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    p.fillPath(path.translated(1, 1), QColor(0, 0, 0, 0x25));
    p.fillPath(path, Qt::white);
}

void MaintenanceCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_ && entry_)
        onTap_(entry_);
}

} // namespace olp
